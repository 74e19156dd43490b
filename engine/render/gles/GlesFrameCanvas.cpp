/*
 * Draws a list of frame draws in order into the frame's texture through a temporary GlesCanvas,
 * then derives the frame's statistics from the shared device's counters.
 */
#include "engine/render/gles/GlesFrameCanvas.h"

#include "engine/render/gles/GlesCanvas.h"
#include "engine/render/gles/GlesDevice.h"

namespace engine {

// The counters run on over all canvases, so a copy is taken now and subtracted at the end. The
// final reading must follow submit, as a draw call is counted only when its batch is issued.
void GlesFrameCanvas::drawFrame(const std::vector<FrameDraw>& draws, float sx, float sy) {
  const GlesDevice::Counters before = GlesDevice::instance().counters();
  // A screen's first frame needs dozens of pictures: decoded side by side before any is uploaded.
  std::vector<const Texture*> undecoded;
  for (const FrameDraw& d : draws)
    if (!d.clear && d.draw.texture != nullptr && !d.draw.texture->isDecoded())
      undecoded.push_back(d.draw.texture);
  Texture::decodeTogether(undecoded);

  GlesCanvas canvas(frame_, sx, sy);
  canvas.clear({0, 0, 0, 1});
  painted_ = 0;
  for (const FrameDraw& d : draws) {
    if (d.clear) {
      canvas.clear(*d.clear);
      continue;
    }
    canvas.drawTexture(d.draw, d.world);
    if (canvas.lastDrawReached()) ++painted_;
  }
  canvas.submit();
  const GlesDevice::Counters& after = GlesDevice::instance().counters();
  stats_ = {after.drawCalls - before.drawCalls, after.uploads - before.uploads,
            after.uploadedBytes - before.uploadedBytes};
}

// Neither clears the frame nor updates the statistics, and returns only when the device is done.
void GlesFrameCanvas::drawAloneAndFinish(const TextureDraw& draw) {
  GlesCanvas canvas(frame_, 1.0f, 1.0f);
  canvas.drawTexture(draw, AffineTransform::identity());
  GlesDevice::instance().finish();
}

void GlesFrameCanvas::present(int windowWidth, int windowHeight, int x, int y, int width,
                              int height) {
  GlesDevice::instance().present(frame_, windowWidth, windowHeight, x, y, width, height);
}

}  // namespace engine
