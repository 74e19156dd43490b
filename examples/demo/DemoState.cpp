/*
 * Defines the demo's counters, flag and scale factors and registers their addresses, which stay
 * valid because the variables live as long as the process.
 */
#include "examples/demo/DemoState.h"

#include "engine/core/WatchedValues.h"

namespace demo {

int demoTaps = 0;
int demoLastButton = 0;
int demoStamps = 0;
bool demoErasing = false;
float demoScaleX = 1.0f;
float demoScaleY = 1.0f;

void watchDemoState() {
  static bool watched = false;
  // Repeated calls stop here, so no name is registered twice.
  if (watched) return;
  watched = true;
  auto& values = engine::WatchedValues::instance();
  values.watch("demoTaps", &demoTaps);
  values.watch("demoLastButton", &demoLastButton);
  values.watch("demoStamps", &demoStamps);
  values.watch("demoErasing", &demoErasing);
  values.watch("demoScaleX", &demoScaleX);
  values.watch("demoScaleY", &demoScaleY);
}

}  // namespace demo
