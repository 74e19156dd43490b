#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace desktop {

// Writes a file whole or not at all: `write` fills a partial file beside the target, which is
// then renamed over it. A write that fails (a full disk, a folder that refuses it) leaves neither
// a partial file nor an empty or half-written target: an earlier file of that name stays as it
// was. False with `error` saying what failed and why: "cannot write <what> shot.png: No space left
// on device", `what` ("the shot") left out when empty.
//
// A symbolic link stays: the file it leads to is the one replaced. A device or a pipe (/dev/null,
// a terminal, a FIFO) is written as it is, since a file renamed over it would take its place.
bool replaceFile(const std::filesystem::path& file, std::string_view what,
                 const std::function<bool(const std::filesystem::path& partial)>& write,
                 std::string& error);

// The same in steps, for a file written over a whole run (a recording): fill
// WriteTarget::of(file).written, then hand it to putInPlace(), which renames it over the file
// when it was written (`written`) and removes it otherwise; `why` is the errno of the failed
// write, 0 when unknown. False with `error` as replaceFile() gives it.
struct WriteTarget {
  std::filesystem::path file;     // the file the name leads to, links followed
  std::filesystem::path written;  // what to fill: a partial file beside it, or the file itself
  bool inPlace = false;           // a device or a pipe, written as it is

  static WriteTarget of(const std::filesystem::path& file);
};
bool putInPlace(const WriteTarget& target, const std::filesystem::path& shownAs,
                std::string_view what, bool written, int why, std::string& error);
// A folder of that name takes no file: false with `error` as above.
bool canReplace(const std::filesystem::path& file, std::string_view what, std::string& error);

}  // namespace desktop
