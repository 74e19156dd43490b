/*
 * Turns a voice's name into its words, and words into samples: speak() runs espeak-ng as a child
 * process, collects its standard output through a pipe and passes the bytes to decodeWav(). The
 * pipe is read to its end before the child is waited for, and the exit status is checked before
 * the bytes are decoded.
 */
#include "tools/assets/Speech.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace assets {
namespace {

// Little-endian whatever the host's byte order: 44 AC 00 00 (hex) gives 44100. Going through
// unsigned char keeps bytes from 80 (hex) up from being sign-extended over the higher ones. The
// caller makes sure that at + 3 lies within the string.
std::uint32_t le32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t le16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                    static_cast<unsigned char>(b[at + 1]) << 8);
}

// Closes a file descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() { reset(); }
  int get() const { return fd_; }
  // The -1 makes a second call, or the destructor after it, do nothing; a number closed twice
  // might by then belong to another file.
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

}  // namespace

std::string praiseText(std::string_view name) {
  if (name == "awsome.mp3") return "Awesome!";
  if (name == "excellent.mp3") return "Excellent!";
  if (name == "goodjob.mp3") return "Good job!";
  if (name == "nice.mp3") return "Nice!";
  if (name == "perfect.mp3") return "Perfect!";
  if (name == "weldone.mp3") return "Well done!";
  if (name == "wow.mp3") return "Wow!";
  return {};
}

Pcm decodeWav(const std::string& bytes) {
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    throw std::runtime_error("espeak-ng did not produce a WAV stream");
  }
  std::size_t at = 12;
  int rate = 0;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = le32(bytes, at + 4);
    if (id == "fmt ") {
      // Offsets count from the chunk's start: format tag at 8 (1 is PCM), channels at 10, rate at
      // 12, bits a sample at 22. The length test comes first, so the reads stay inside.
      if (at + 24 > bytes.size() || le16(bytes, at + 8) != 1 || le16(bytes, at + 10) != 1 ||
          le16(bytes, at + 22) != 16) {
        throw std::runtime_error("espeak-ng WAV is not 16-bit mono PCM");
      }
      rate = static_cast<int>(le32(bytes, at + 12));
    } else if (id == "data") {
      if (rate <= 0) throw std::runtime_error("WAV data before its format");
      Pcm pcm;
      pcm.sampleRate = rate;
      for (std::size_t i = at + 8; i + 1 < bytes.size(); i += 2) {
        // -32768 becomes -1 and 16384 becomes 0.5; 32767 stays just below 1.
        pcm.samples.push_back(static_cast<float>(static_cast<std::int16_t>(le16(bytes, i))) /
                              32768.0f);
      }
      return pcm;
    }
    at += 8 + size + (size & 1u);
  }
  throw std::runtime_error("WAV stream without data");
}

Pcm speak(const std::string& text) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("cannot open a pipe to espeak-ng");
  Fd readEnd(fds[0]), writeEnd(fds[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, writeEnd.get(), STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, readEnd.get());
  // A child's voice: a little faster and higher than the default.
  std::array<std::string, 9> args = {"espeak-ng", "--stdout", "-v", "en-us", "-s",
                                     "150",       "-p",       "70", text};
  // These pointers lead into the strings of args, which must stay unchanged until the spawn; a
  // null pointer ends the list.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "espeak-ng", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While the parent holds a write end the pipe never reports its end, and the read loop below
  // would hang.
  writeEnd.reset();
  if (rc != 0) {
    throw std::runtime_error("cannot run espeak-ng (" + std::string(std::strerror(rc)) +
                             "); install the espeak-ng package");
  }
  std::string wav;
  std::array<char, 65536> buffer{};
  // A child with more output than the pipe holds blocks until someone reads, so waiting for its
  // exit before this loop could hang both. An interrupted read is tried again.
  for (;;) {
    const ssize_t got = ::read(readEnd.get(), buffer.data(), buffer.size());
    if (got > 0) {
      wav.append(buffer.data(), static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("espeak-ng failed while speaking \"" + text + "\"");
  }
  return decodeWav(wav);
}

}  // namespace assets
