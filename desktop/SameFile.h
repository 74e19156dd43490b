#pragma once

#include <filesystem>

namespace desktop {

// True when `a` and `b` name one file, however they are spelt: for files that exist, the same
// device and inode (through symbolic and hard links, "./x" or "../dir/x"); for a file that is not
// there yet, the same name in the same folder, after following symbolic links to where it would
// be made.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace desktop
