#pragma once

#include <string_view>

#include "tools/assets/Synth.h"

namespace assets {

// The synthesised sounds of the pack: short effects, three loops and the background tune.
// Throws std::invalid_argument for a name that has no recipe (the praise voices are spoken).
Pcm synthesizeSound(std::string_view name);

}  // namespace assets
