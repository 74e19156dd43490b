#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// What a picture node shows when its picture is missing or cannot be decoded: a box of
// kStandInSide pixels, a faint magenta fill inside a magenta outline and cross. A button whose
// picture is lost is then still there to be seen and tapped (a game never gets stuck with nothing
// to press), and the fault shows on the screen as well as in the log, which names the picture once.
inline constexpr int kStandInSide = 128;

// One shared picture for the whole process; its name is empty (nodes keep the name they asked for).
const std::shared_ptr<Texture>& standInPicture();
bool isStandIn(const Texture* texture);

}  // namespace engine
