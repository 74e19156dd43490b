#pragma once

#include "engine/core/Math.h"

// The design area every screen is laid out in, landscape.
inline constexpr float kDesignWidth = 1024.0f;
inline constexpr float kDesignHeight = 768.0f;

// The four factors that keep the design undistorted once the design area is stretched onto the
// whole surface with the exact-fit policy.
struct DisplayFit {
  float iSx;
  float iSy;
  float iDiffX;
  float bgS;
};

// The fit for a surface of `pixels`, in single precision. `currentIsx` is what iSx holds before
// the computation: a surface no wider than 4:3 leaves it as it is. A surface with no area (zero,
// negative or not a number) is fitted as a 4:3 one.
DisplayFit computeDisplayFit(engine::Size pixels, float currentIsx);

// Computes the fit from `pixels` into iSx, iSy, iDiffX and bgS the first time it is called in the
// process; later calls change nothing (the fit never follows a resized or resumed surface).
void applyDisplayFitOnce(engine::Size pixels);

// Test-only: forgets that the fit was computed, so a test can launch again as a new process would.
void resetDisplayFitLatchForTesting();
