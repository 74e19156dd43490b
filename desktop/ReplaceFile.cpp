#include "desktop/ReplaceFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "desktop/QuotedText.h"

namespace desktop {

namespace {

std::string describe(const std::filesystem::path& file, std::string_view what) {
  return (what.empty() ? std::string() : std::string(what) + " ") + printable(file.string());
}

}  // namespace

std::filesystem::path partialFileFor(const std::filesystem::path& file) {
  // The process id keeps two runs writing the same name out of each other's partial file.
  return file.native() + ".partial-" + std::to_string(::getpid());
}

bool canReplace(const std::filesystem::path& file, std::string_view what, std::string& error) {
  std::error_code status;
  if (!std::filesystem::is_directory(file, status)) return true;
  error = "cannot write " + describe(file, what) + ": it is a folder";
  return false;
}

bool putInPlace(const std::filesystem::path& partial, const std::filesystem::path& file,
                std::string_view what, bool written, int why, std::string& error) {
  std::error_code status;
  if (!written) {
    std::filesystem::remove(partial, status);
    error = "cannot write " + describe(file, what) +
            (why != 0 ? std::string(": ") + std::strerror(why) : "");
    return false;
  }
  std::filesystem::rename(partial, file, status);
  if (status) {
    error = "cannot write " + describe(file, what) + ": " + status.message();
    std::filesystem::remove(partial, status);
    return false;
  }
  return true;
}

bool replaceFile(const std::filesystem::path& file, std::string_view what,
                 const std::function<bool(const std::filesystem::path& partial)>& write,
                 std::string& error) {
  if (!canReplace(file, what, error)) return false;
  const std::filesystem::path partial = partialFileFor(file);
  errno = 0;
  const bool written = write(partial);
  const int why = errno;
  return putInPlace(partial, file, what, written, why, error);
}

}  // namespace desktop
