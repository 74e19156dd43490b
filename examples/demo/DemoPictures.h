#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace engine {
class Texture;
}

namespace demo {

// Pictures the demo draws itself when the resource pack does not have them, so that the window
// and the headless run show something sensible on a bare checkout.
std::shared_ptr<engine::Texture> pictureOrNull(const std::string& file);
// A rounded, bordered rectangle (the buttons).
std::shared_ptr<engine::Texture> makeButtonPicture(const std::string& name, int width, int height,
                                                   engine::Color4B fill);
// A top-to-bottom gradient (the background).
std::shared_ptr<engine::Texture> makeGradientPicture(const std::string& name, int width, int height,
                                                     engine::Color4B top, engine::Color4B bottom);
// A soft round brush, opaque in the middle and fading out to the rim (the erasing stamp).
std::shared_ptr<engine::Texture> makeBrushPicture(const std::string& name, int diameter);

}  // namespace demo
