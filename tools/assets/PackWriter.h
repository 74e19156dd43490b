#pragma once

#include <filesystem>
#include <ostream>

namespace assets {

// Generates the whole pack into `root` (the fifteen folders are created), using up to `threads`
// threads, and prints one line per folder with its counts per family. Files of the pack's kinds
// that the catalogue no longer names are removed from those folders, so a renamed resource can
// not linger and shadow another. Throws on the first failure.
void writePack(const std::filesystem::path& root, int threads, std::ostream& progress);

}  // namespace assets
