/*
 * Starts a program in a child process with its output sent to files, waits for it up to a deadline
 * and returns its exit status or ending signal with the captured text. The constructor forks and
 * execs, finish() polls until the child is gone, and the destructor kills a child nobody waited
 * for. The three share pid_ and reaped_: a signal goes out only while the child has not been
 * reaped, since afterwards its pid may belong to another process. The remaining functions give
 * tests a folder of their own and read or write whole files.
 */
#include "tests/e2e/ProgramRun.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

namespace e2e {

namespace {

// The folder of this process's test folders. It goes when the process ends with every test
// passed; after a failure it stays, so that what the runs left can be looked at.
class ProcessFolder {
 public:
  ProcessFolder() {
    const char* tmp = std::getenv("TIDYBURG_TEST_TMP");
    const std::filesystem::path base =
        tmp != nullptr ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path();
    // The process id keeps test programs that run side by side out of each other's folders.
    path_ = base / ("e2e-" + std::to_string(::getpid()));
  }
  ProcessFolder(const ProcessFolder&) = delete;
  ProcessFolder& operator=(const ProcessFolder&) = delete;
  ~ProcessFolder() {
    if (::testing::UnitTest::GetInstance()->Passed()) {
      // With an error_code, remove_all reports a failed removal instead of throwing out of the
      // destructor.
      std::error_code ignored;
      std::filesystem::remove_all(path_, ignored);
    }
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::filesystem::path freshFolder(const std::string& name) {
  // Built on the first call and destroyed at process exit, when the outcome of the tests is known.
  static const ProcessFolder processFolder;
  const std::filesystem::path folder = processFolder.path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  // A missing file and an empty one both come back as an empty string.
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

StartedProgram::StartedProgram(const std::filesystem::path& program,
                               const std::vector<std::string>& args,
                               const std::filesystem::path& workDir,
                               const std::vector<std::string>& environment)
    : outFile_(workDir / ".stdout"), errFile_(workDir / ".stderr") {
  std::vector<std::string> argvText{program.string()};
  argvText.insert(argvText.end(), args.begin(), args.end());

  // Everything exec needs is built before the fork: the child only redirects and execs.
  // The given variables replace inherited ones of the same name: with a duplicate, a shell such
  // as xvfb-run keeps the last one, so both must never be passed.
  std::vector<std::string> envText(environment.begin(), environment.end());
  // Compares whole names up to the '=': a given "PATH=/x" drops the inherited "PATH=/bin" but
  // leaves "PATHEXT=1".
  const auto overridden = [&](std::string_view inherited) {
    const std::string_view name = inherited.substr(0, inherited.find('='));
    for (const std::string& given : environment)
      if (std::string_view(given).substr(0, given.find('=')) == name) return true;
    return false;
  };
  for (char** e = environ; *e != nullptr; ++e)
    if (!overridden(*e)) envText.emplace_back(*e);
  // argv and envp point into the strings of argvText and envText, so neither vector may change
  // from here on.
  std::vector<char*> argv;
  for (std::string& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  pid_ = ::fork();
  if (pid_ == 0) {
    // In the child: only async-signal-safe calls.
    const int out = ::open(outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The output files are opened before chdir, so a relative workDir still finds them; a relative
    // program path is looked up from workDir. Status 127 stands for any failure up to and
    // including exec.
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
        ::chdir(workDir.c_str()) != 0)
      ::_exit(127);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
}

StartedProgram::~StartedProgram() {
  if (pid_ > 0 && !reaped_) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

void StartedProgram::sendSignal(int signal) const {
  if (pid_ > 0 && !reaped_) ::kill(pid_, signal);
}

ProgramResult StartedProgram::finish(double seconds) {
  ProgramResult result;
  if (pid_ <= 0 || reaped_) return result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  pid_t done = 0;
  // With WNOHANG, 0 means still running; the child's pid or -1 ends the loop.
  while ((done = ::waitpid(pid_, &status, WNOHANG)) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid_, SIGKILL);
      // This wait may block, as SIGKILL cannot be caught. A program that ended just before the
      // kill still reports its own status.
      done = ::waitpid(pid_, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  reaped_ = true;
  if (done == pid_ && WIFEXITED(status)) result.status = WEXITSTATUS(status);
  if (done == pid_ && WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.out = readFile(outFile_);
  result.err = readFile(errFile_);
  return result;
}

ProgramResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workDir,
                         const std::vector<std::string>& environment) {
  return StartedProgram(program, args, workDir, environment).finish();
}

}  // namespace e2e
