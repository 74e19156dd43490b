/*
 * Lets the caller's writer fill a temporary file in the target's own folder, then renames it into
 * place, which keeps the rename within one folder. A failed write or rename removes the temporary
 * file.
 */
#include "desktop/ReplaceFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "desktop/QuotedText.h"

namespace desktop {

bool replaceFile(const std::filesystem::path& file, std::string_view what,
                 const std::function<bool(const std::filesystem::path& partial)>& write,
                 std::string& error) {
  const std::string name =
      (what.empty() ? std::string() : std::string(what) + " ") + printable(file.string());
  std::error_code status;
  if (std::filesystem::is_directory(file, status)) {
    error = "cannot write " + name + ": it is a folder";
    return false;
  }
  // The process id keeps two runs writing the same name out of each other's partial file.
  const std::filesystem::path partial(file.native() + ".partial-" + std::to_string(::getpid()));
  // A writer may fail without setting errno; starting from 0 keeps a stale reason out of the
  // message.
  errno = 0;
  const bool written = write(partial);
  // Saved at once, because the remove below may change errno.
  const int why = errno;
  if (!written) {
    std::filesystem::remove(partial, status);
    error = "cannot write " + name + (why != 0 ? std::string(": ") + std::strerror(why) : "");
    return false;
  }
  std::filesystem::rename(partial, file, status);
  if (status) {
    std::filesystem::remove(partial, status);
    error = "cannot write " + name + ": " + status.message();
    return false;
  }
  return true;
}

}  // namespace desktop
