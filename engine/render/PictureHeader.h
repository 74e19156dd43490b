#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// What a picture file tells before its pixels are decoded.
struct PictureHeader {
  int width = 0;
  int height = 0;
};

// The size of a PNG or JPEG file that looks whole: a header the decoders accept, a size within
// Texture's limits, and for a PNG every chunk present with a matching checksum up to the end chunk,
// for a JPEG the end-of-image marker at its end. Anything else gives nothing, and the caller
// decodes the file at once for the decoder's own verdict: a truncated, damaged or oversized file is
// still refused when it is first asked for, and only damage that keeps a file's structure intact
// (a wrong byte of compressed pixels behind a correct checksum) is found when it is drawn.
std::optional<PictureHeader> readWholePictureHeader(std::span<const std::uint8_t> file);

}  // namespace engine
