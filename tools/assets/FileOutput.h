#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace assets {

// Writes the bytes to `path` through a temporary file and a rename, so a run that is stopped
// half-way never leaves a truncated resource behind. Throws std::runtime_error on failure.
void writeFileAtomically(const std::filesystem::path& path,
                         const std::vector<unsigned char>& bytes);

std::vector<unsigned char> readFile(const std::filesystem::path& path);

}  // namespace assets
