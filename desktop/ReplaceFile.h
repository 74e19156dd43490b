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
bool replaceFile(const std::filesystem::path& file, std::string_view what,
                 const std::function<bool(const std::filesystem::path& partial)>& write,
                 std::string& error);

// The same in two steps, for a file written over a whole run (a recording): fill
// partialFileFor(file), then hand it to putInPlace(), which renames it over `file` when it was
// written (`written`) and removes it otherwise; `why` is the errno of the failed write, 0 when
// unknown. False with `error` as replaceFile() gives it.
std::filesystem::path partialFileFor(const std::filesystem::path& file);
bool putInPlace(const std::filesystem::path& partial, const std::filesystem::path& file,
                std::string_view what, bool written, int why, std::string& error);
// A folder of that name takes no file: false with `error` as above.
bool canReplace(const std::filesystem::path& file, std::string_view what, std::string& error);

}  // namespace desktop
