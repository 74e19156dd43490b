#include "engine/render/RenderTexture.h"

#include <system_error>

#include "engine/core/DrawList.h"
#include "engine/core/ReleasePool.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/PngWriter.h"
#include "engine/render/cairo/CairoCanvas.h"
#include "engine/render/cairo/TurnedStampEraser.h"
#include "engine/render/gles/GlesCanvas.h"

namespace engine {
namespace {

bool isBareFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find("..") != std::string::npos) return false;
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// What nodes draw into while the texture is drawing: the cairo canvas, except that turned erasing
// stamps (a stroke draws one per design unit) go through the stamp eraser's cached masks.
class DrawingCanvas : public Canvas {
 public:
  DrawingCanvas(CairoCanvas& canvas, TurnedStampEraser& stamps, Texture& target)
      : canvas_(canvas), stamps_(stamps), target_(target) {}

  void drawTexture(const TextureDraw& draw, const AffineTransform& world) override {
    if (draw.blend == BlendMode::Erase) {
      canvas_.flush();  // cairo's drawing so far is in the pixels before they are changed here
      if (stamps_.erase(target_, draw, world)) return;
    }
    canvas_.drawTexture(draw, world);
  }
  void clear(Color4F color) override { canvas_.clear(color); }
  const Texture* target() const override { return canvas_.target(); }

 private:
  CairoCanvas& canvas_;
  TurnedStampEraser& stamps_;
  Texture& target_;
};

}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : backend_(currentRenderBackend()),
      texture_(std::make_shared<Texture>("RenderTexture", width, height)) {
  setAnchorPoint({0.5f, 0.5f});
  setContentSize({static_cast<float>(width), static_cast<float>(height)});
}

RenderTexture::~RenderTexture() = default;

RenderTexture* RenderTexture::create(int width, int height) {
  if (width < 1 || height < 1 || width > Texture::kMaxSide || height > Texture::kMaxSide) {
    logf("render texture of %dx%d refused: sides must be 1..%d", width, height, Texture::kMaxSide);
    return nullptr;
  }
  return make<RenderTexture>(width, height);
}

void RenderTexture::begin() {
  if (canvas_ || gles_) return;  // already drawing: begin twice is the same as once
  if (backend_ == RenderBackend::Gles)
    gles_ = std::make_unique<GlesCanvas>(*texture_, 1.0f, 1.0f, true);
  else
    canvas_ = std::make_unique<CairoCanvas>(*texture_, 1.0f, 1.0f);
}

void RenderTexture::beginWithClear(Color4F color) {
  begin();
  clear(color);
}

void RenderTexture::end() {
  canvas_.reset();  // flushes
  if (gles_) gles_->submit();
  gles_.reset();
}

void RenderTexture::clear(Color4F color) {
  if (backend_ == RenderBackend::Gles) {
    GlesCanvas(*texture_, 1.0f, 1.0f).clear(color);
    return;
  }
  if (canvas_) {
    canvas_->clear(color);
    return;
  }
  CairoCanvas(*texture_, 1.0f, 1.0f).clear(color);
}

void RenderTexture::drawNode(Node* node) {
  if (node == nullptr) return;
  if (gles_) {
    drawInto(*gles_, node);
    return;
  }
  if (!canvas_) {
    log("RenderTexture::drawNode outside begin/end: nothing drawn");
    return;
  }
  if (!stamps_) stamps_ = std::make_unique<TurnedStampEraser>();
  DrawingCanvas canvas(*canvas_, *stamps_, *texture_);
  drawInto(canvas, node);
}

void RenderTexture::drawInto(Canvas& canvas, Node* node) {
  if (node->getChildrenCount() == 0) {
    // A lone node (a stroke's stamp, drawn once per design unit): its own draw, without building a
    // draw list for it.
    if (!node->isVisible()) return;
    const Node* parent = node->getParent();
    const AffineTransform parentWorld =
        parent != nullptr ? parent->nodeToWorldTransform() : AffineTransform::identity();
    node->draw(canvas, parentWorld * node->nodeToParentTransform());
    return;
  }
  for (const DrawItem& item : buildDrawList(node)) item.node->draw(canvas, item.world);
}

void RenderTexture::flush() {
  if (backend_ == RenderBackend::Gles) {
    // What the device drew is read back when next read; the revision moved with each draw.
    if (gles_) gles_->flush();
    return;
  }
  if (canvas_)
    canvas_->flush();
  else
    texture_->markModified();
}

bool RenderTexture::saveToFile(const std::string& name) {
  if (!isBareFileName(name)) {
    log("RenderTexture::saveToFile refused \"" + name + "\": not a bare file name");
    return false;
  }
  flush();
  const std::filesystem::path folder = Platform::instance().writableFolder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Written beside the target and renamed over it, so a reader (the share sheet) never sees half a
  // picture and a failed write keeps the previous file.
  const std::filesystem::path target = folder / name;
  const std::filesystem::path partial = folder / (name + ".partial");
  if (!writePng(*texture_, partial)) {
    std::filesystem::remove(partial, error);
    log("RenderTexture::saveToFile cannot write " + name);
    return false;
  }
  std::filesystem::rename(partial, target, error);
  if (error) {
    std::filesystem::remove(partial, error);
    log("RenderTexture::saveToFile cannot write " + name);
    return false;
  }
  return true;
}

Color4B RenderTexture::pixel(int x, int y) const {
  return texture_->pixel(x, texture_->height() - 1 - y);
}

void RenderTexture::draw(Canvas& canvas, const AffineTransform& world) {
  canvas.drawTexture(TextureDraw::ofNode(*this, *texture_), world);
}

}  // namespace engine
