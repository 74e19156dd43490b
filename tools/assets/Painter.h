#pragma once

#include "tools/assets/Canvas.h"
#include "tools/assets/Catalogue.h"

namespace assets {

// Draws the picture of `asset` (a .png or .jpg entry) at its catalogue size. The result depends
// only on the entry, so every run draws the same pixels.
Canvas paintPicture(const Asset& asset);

}  // namespace assets
