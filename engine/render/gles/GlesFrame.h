#pragma once

namespace engine {

// The OpenGL ES side of a frame renderer (filled in with the canvas).
class GlesFrame {};

}  // namespace engine
