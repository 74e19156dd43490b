#pragma once

#include <vector>

#include "tools/assets/Synth.h"

namespace assets {

// Encodes mono PCM as a constant-bit-rate MPEG audio layer III stream with LAME. No ID3 tag and
// no VBR header: the bytes depend on the samples alone. Throws std::runtime_error on failure.
std::vector<unsigned char> encodeMp3(const Pcm& pcm, int kilobitsPerSecond);

}  // namespace assets
