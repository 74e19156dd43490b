#pragma once

#include <initializer_list>

namespace engine {

class Node;

// Decodes the pictures of these nodes' sprites, and of their visible subtrees', side by side on the
// machine's cores (Texture::decodeTogether), ahead of drawing them: pictures are otherwise decoded
// one after another as each is first drawn, and a screen that draws a dozen window-sized layers
// into a render texture while it is built would wait for all of them in turn.
void decodePicturesOf(std::initializer_list<Node*> nodes);

}  // namespace engine
