/*
 * Gathers the textures that visible sprites under the given nodes would draw and hands them over
 * in one batch.
 */
#include "engine/render/PictureDecoding.h"

#include <vector>

#include "engine/core/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

void decodePicturesOf(std::initializer_list<Node*> nodes) {
  // Plain pointers: the sprites own the textures. A picture shared by two sprites is listed twice.
  std::vector<const Texture*> pictures;
  for (Node* node : nodes) {
    if (node == nullptr) continue;
    for (const DrawItem& item : buildDrawList(node))
      if (const auto* sprite = dynamic_cast<const Sprite*>(item.node);
          sprite && sprite->getOpacity() > 0)
        if (sprite->getTexture()) pictures.push_back(sprite->getTexture().get());
  }
  Texture::decodeTogether(pictures);
}

}  // namespace engine
