#include "engine/render/RenderTexture.h"

#include <system_error>

#include "engine/core/DrawList.h"
#include "engine/core/ReleasePool.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/PngWriter.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {

bool isBareFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  if (name.find("..") != std::string::npos) return false;
  return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : texture_(std::make_shared<Texture>("RenderTexture", width, height)),
      canvas_(canvasFactory(currentRenderBackend()).textureCanvas(*texture_)) {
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
  canvas_->begin();
}

void RenderTexture::beginWithClear(Color4F color) {
  begin();
  clear(color);
}

void RenderTexture::end() {
  canvas_->end();
}

void RenderTexture::clear(Color4F color) {
  canvas_->clear(color);
}

void RenderTexture::drawNode(Node* node) {
  if (node == nullptr) return;
  if (!canvas_->drawing()) {
    log("RenderTexture::drawNode outside begin/end: nothing drawn");
    return;
  }
  drawInto(*canvas_, node);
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
  canvas_->flush();
}

bool RenderTexture::saveToFile(const std::string& name) {
  if (!isBareFileName(name)) {
    log("RenderTexture::saveToFile refused \"" + name + "\": not a bare file name");
    return false;
  }
  flush();
  canvas_->settle();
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

// Every reader settles the canvas first. Const readers may: settling changes when kept stamps
// reach the pixels, not what the render texture holds.
Color4B RenderTexture::pixel(int x, int y) const {
  canvas_->settle();
  return texture_->pixel(x, texture_->height() - 1 - y);
}

const Texture& RenderTexture::texture() const {
  canvas_->settle();
  return *texture_;
}

void RenderTexture::draw(Canvas& canvas, const AffineTransform& world) {
  canvas_->settle();
  canvas.drawTexture(TextureDraw::ofNode(*this, *texture_), world);
}

}  // namespace engine
