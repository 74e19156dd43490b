#include "engine/render/FrameAnimation.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/StandInPicture.h"
#include "engine/render/TextureCache.h"

namespace engine {

Animate::Animate(std::vector<std::string> files, float delayPerFrame, bool restoreOriginalFrame)
    : ActionInterval(delayPerFrame > 0 ? delayPerFrame * static_cast<float>(files.size()) : 0.0f),
      files_(std::move(files)),
      delay_(delayPerFrame > 0 ? delayPerFrame : 0.0f),
      restoreOriginal_(restoreOriginalFrame) {}

std::shared_ptr<Animate> Animate::create(std::vector<std::string> files, float delayPerFrame,
                                         bool restoreOriginalFrame) {
  return std::make_shared<Animate>(std::move(files), delayPerFrame, restoreOriginalFrame);
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  shown_ = static_cast<std::size_t>(-1);
  finished_ = false;
  if (sprite_ == nullptr) return;
  originalFile_ = sprite_->getFileName();
  originalTexture_ = sprite_->getTexture();
  originalRect_ = sprite_->getTextureRect();
  if (frames_.empty()) {
    frames_.reserve(files_.size());
    for (const std::string& file : files_) frames_.push_back(TextureCache::instance().get(file));
  }
}

std::size_t Animate::frameAt(float t) const {
  if (files_.empty()) return 0;
  const std::size_t n = files_.size();
  // Progress arrives as a float fraction of n frames; a little slack keeps a step that lands on a
  // frame boundary (0.2 s into 0.2 s frames) from showing the previous frame for one more tick.
  const double position = static_cast<double>(t) * static_cast<double>(n) + 1e-4;
  if (position <= 0) return 0;
  const auto index = static_cast<std::size_t>(std::floor(position));
  return index < n ? index : n - 1;
}

void Animate::show(std::size_t index) {
  if (index == shown_ || sprite_ == nullptr || index >= files_.size()) return;
  shown_ = index;
  // The cache holds the frame (frames_ keeps it alive), so this decodes nothing; a missing frame
  // shows the stand-in picture and was logged once when the animation started.
  sprite_->setTexture(files_[index]);
}

void Animate::restoreOriginal() {
  if (originalTexture_ && !isStandIn(originalTexture_.get()) &&
      originalTexture_->name() != originalFile_) {
    sprite_->setTexture(originalTexture_);  // a picture that did not come from a file
  } else {
    sprite_->setTexture(originalFile_);
  }
  sprite_->setTextureRect(originalRect_);
}

void Animate::update(float t) {
  if (sprite_ == nullptr || files_.empty() || finished_) return;
  if (t >= 1.0f) {
    finished_ = true;
    if (restoreOriginal_) {
      restoreOriginal();
      return;
    }
    show(files_.size() - 1);
    return;
  }
  show(frameAt(t));
}

void Animate::stop() {
  if (sprite_ != nullptr && restoreOriginal_ && !finished_) restoreOriginal();
  sprite_ = nullptr;
  ActionInterval::stop();
}

}  // namespace engine
