#pragma once

#include <filesystem>
#include <string>

namespace assets {

// Draws every picture of the catalogue whose name or family contains one of the comma-separated
// words of `filter` (all pictures when it is empty)
// as a labelled thumbnail, grouped by family, and writes the sheet as a PNG. Returns the number
// of pictures on it; throws std::invalid_argument when the filter matches none.
int writeContactSheet(const std::filesystem::path& file, const std::string& filter, int threads);

}  // namespace assets
