#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite;

// Flips a sprite through picture files: frame i shows during [i·delay, (i+1)·delay). At the end the
// last frame stays, or the picture the sprite had before the animation comes back when
// `restoreOriginalFrame` is set (also when the animation is stopped early). On a node that is not a
// Sprite it does nothing. Frames are looked up once, when the animation starts; a missing frame
// shows as an empty picture like any missing file.
class Animate : public ActionInterval {
 public:
  Animate(std::vector<std::string> files, float delayPerFrame, bool restoreOriginalFrame);
  static std::shared_ptr<Animate> create(std::vector<std::string> files, float delayPerFrame,
                                         bool restoreOriginalFrame = false);

  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

  const std::vector<std::string>& files() const { return files_; }
  float delayPerFrame() const { return delay_; }
  // The frame shown at progress t (for t in [0,1]).
  std::size_t frameAt(float t) const;

 private:
  void show(std::size_t index);
  void restoreOriginal();

  std::vector<std::string> files_;
  float delay_;
  bool restoreOriginal_;
  Sprite* sprite_ = nullptr;
  std::vector<std::shared_ptr<Texture>> frames_;  // holds the pictures for the animation's length
  std::string originalFile_;
  std::shared_ptr<Texture> originalTexture_;
  Rect originalRect_;
  std::size_t shown_ = static_cast<std::size_t>(-1);
  bool finished_ = false;
};

}  // namespace engine
