/*
 * Replaces files through a partial file renamed over the target. replaceFile() runs the steps in
 * order: canReplace() turns folders away, WriteTarget::of() picks the path to fill, the caller's
 * function writes it, and putInPlace() renames or removes the result. Callers that write over a
 * longer time take the same steps themselves.
 */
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

WriteTarget WriteTarget::of(const std::filesystem::path& file) {
  WriteTarget target{file, file, false};
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  // A folder would also pass this test and be marked in place, so canReplace() has to come first.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    target.inPlace = true;
    return target;
  }
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
    const std::filesystem::path followed = std::filesystem::weakly_canonical(file, error);
    if (!error) target.file = followed;
  }
  // The process id keeps two runs writing the same name out of each other's partial file.
  target.written = target.file.native() + ".partial-" + std::to_string(::getpid());
  return target;
}

bool canReplace(const std::filesystem::path& file, std::string_view what, std::string& error) {
  std::error_code status;
  if (!std::filesystem::is_directory(file, status)) return true;
  error = "cannot write " + describe(file, what) + ": it is a folder";
  return false;
}

bool putInPlace(const WriteTarget& target, const std::filesystem::path& shownAs,
                std::string_view what, bool written, int why, std::string& error) {
  std::error_code status;
  if (!written) {
    // With inPlace, `written` is the device or pipe itself, so removing it would delete the
    // target.
    if (!target.inPlace) std::filesystem::remove(target.written, status);
    error = "cannot write " + describe(shownAs, what) +
            (why != 0 ? std::string(": ") + std::strerror(why) : "");
    return false;
  }
  if (target.inPlace) return true;
  // The partial file sits in the target's own folder, which keeps the rename within one directory.
  std::filesystem::rename(target.written, target.file, status);
  if (status) {
    // The message is built first because remove() overwrites `status`.
    error = "cannot write " + describe(shownAs, what) + ": " + status.message();
    std::filesystem::remove(target.written, status);
    return false;
  }
  return true;
}

bool replaceFile(const std::filesystem::path& file, std::string_view what,
                 const std::function<bool(const std::filesystem::path& partial)>& write,
                 std::string& error) {
  if (!canReplace(file, what, error)) return false;
  const WriteTarget target = WriteTarget::of(file);
  // Cleared so that an older errno is not reported as the cause, and read straight after the write
  // before another call changes it.
  errno = 0;
  const bool written = write(target.written);
  const int why = errno;
  return putInPlace(target, file, what, written, why, error);
}

}  // namespace desktop
