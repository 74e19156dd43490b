#pragma once

#include <string>
#include <string_view>

#include "tools/assets/Synth.h"

namespace assets {

// The words spoken in a praise voice ("weldone.mp3" says "Well done!"); empty if `name` is not
// one of the seven voices.
std::string praiseText(std::string_view name);

// Speaks `text` with espeak-ng (run directly, no shell) and returns its samples.
// Throws std::runtime_error when espeak-ng is missing or fails.
Pcm speak(const std::string& text);

// Reads a 16-bit PCM WAV as espeak-ng writes it to a pipe (its size fields are placeholders, so
// the data runs to the end of the bytes). Throws std::runtime_error on anything else.
Pcm decodeWav(const std::string& bytes);

}  // namespace assets
