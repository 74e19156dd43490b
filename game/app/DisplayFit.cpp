#include "game/app/DisplayFit.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "game/app/Globals.h"

namespace {

bool fitComputed = false;

bool usable(engine::Size pixels) {
  return std::isfinite(pixels.width) && std::isfinite(pixels.height) && pixels.width > 0.0f &&
         pixels.height > 0.0f;
}

}  // namespace

DisplayFit computeDisplayFit(engine::Size pixels, float currentIsx) {
  DisplayFit fit{currentIsx, 1.0f, 0.0f, 1.0f};
  // A surface without an area has no shape to fit: it is treated as 4:3.
  const float ratio =
      usable(pixels) ? (kDesignHeight * pixels.width) / (kDesignWidth * pixels.height) : 1.0f;
  fit.iSy = ratio;
  if (ratio > 1.0f) {
    // Wider than 4:3: full height, and the extra width shows on both sides.
    fit.iSy = 1.0f;
    fit.iSx = 1.0f / ratio;
  }
  fit.iDiffX = kDesignWidth * (1.0f / fit.iSx - 1.0f) * 0.5f;
  fit.bgS = (kDesignWidth + 2.0f * fit.iDiffX) / kDesignWidth;
  if (2.0f * fit.iDiffX < 0.0f) fit.bgS = 1.0f;
  return fit;
}

void applyDisplayFitOnce(engine::Size pixels) {
  if (fitComputed) return;
  fitComputed = true;
  if (!usable(pixels)) {
    engine::logf("display fit: unusable surface %gx%g, the design is shown as for 4:3",
                 static_cast<double>(pixels.width), static_cast<double>(pixels.height));
  }
  const DisplayFit fit = computeDisplayFit(pixels, iSx);
  iSx = fit.iSx;
  iSy = fit.iSy;
  iDiffX = fit.iDiffX;
  bgS = fit.bgS;
}

void resetDisplayFitLatchForTesting() {
  fitComputed = false;
}
