#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

// The picture node. Its content size is the picture's pixel size (or the texture rectangle's size),
// its anchor the centre. Opacity, tint and flips come from Node. A sprite whose picture is missing
// or broken keeps the name it was asked for (dumps show it) and shows the stand-in picture
// (StandInPicture.h) at its size; the fault is logged once by the texture cache. A sprite made
// without a picture has content size 0 and draws nothing.
class Sprite : public Node {
 public:
  Sprite();

  static Sprite* create();
  static Sprite* create(const std::string& file);

  const char* className() const override { return "Sprite"; }
  const std::string& pictureName() const override { return fileName_; }

  // Shows another picture file; the texture rectangle becomes the whole picture and the content
  // size follows it.
  void setTexture(const std::string& file);
  // Shows a picture that did not come from a file (a render texture's copy, a test image).
  void setTexture(std::shared_ptr<Texture> texture);
  const std::shared_ptr<Texture>& getTexture() const { return texture_; }
  const std::string& getFileName() const { return fileName_; }

  // The region of the picture shown, in the picture's pixel coordinates with y measured from the
  // TOP of the picture (as image files are stored): {0, 0, w, h} is the whole picture. The content
  // size becomes r.size. A rectangle reaching past the picture's edges repeats the edge pixels
  // there (a background widened over the screen margins stays filled).
  void setTextureRect(const Rect& r);
  const Rect& getTextureRect() const { return rect_; }

  // Erasing sprites are sampled with the nearest filter: a stamp is drawn once per design unit of
  // a stroke and bilinear filtering would make each one several times dearer with no visible gain
  // on a soft brush. Every other sprite is bilinear.
  void setBlendMode(BlendMode mode) { blend_ = mode; }

  void draw(Canvas& canvas, const AffineTransform& world) override;

 private:
  std::shared_ptr<Texture> texture_;
  std::string fileName_;
  Rect rect_;
  BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
