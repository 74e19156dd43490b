// The engine example's application: engine::createApplication() for the demo screen, so that the
// engine's parts, the window, the headless path and the scripts can be tried without the game.

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "examples/demo/DemoLayer.h"
#include "examples/demo/DemoState.h"

namespace demo {

namespace {

// The resource folders of the pack, in the order the game registers them.
constexpr const char* kFolders[] = {
    "Resources",       "AllItems",      "AllPopupItems",  "BackGrounds",       "CommonAll",
    "DustbinDirtsAll", "FloorDustsAll", "HomeScreen",     "LevelScreenScroll", "NetDustsAll",
    "PopupItems",      "SoundsAll",     "SpongeDustsAll", "ToolsAll",          "WallDustsAll"};

class DemoApplication final : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override {
    engine::Director& director = engine::Director::instance();
    // The same undistorted fit of the 1024 × 768 design that a game screen uses.
    const engine::Size frame = director.getFrameSize();
    const float r = (768.0f * frame.width) / (1024.0f * frame.height);
    demoScaleX = r > 1.0f ? 1.0f / r : 1.0f;
    demoScaleY = r > 1.0f ? 1.0f : r;
    const float diffX = 1024.0f * (1.0f / demoScaleX - 1.0f) * 0.5f;

    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 60.0);
    director.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::ExactFit);

    auto& paths = engine::Platform::instance().searchPaths();
    for (const char* folder : kFolders) paths.addPath(folder);

    auto& store = engine::Platform::instance().settings();
    store.setInt("DemoLaunches", store.getInt("DemoLaunches", 0) + 1);
    store.flush();

    watchDemoState();
    engine::log("demo: launch");
    director.runWithScene(DemoLayer::createScene({demoScaleX, demoScaleY}, diffX));
    return true;
  }

  void applicationDidEnterBackground() override {
    engine::Director::instance().pause();
    engine::audio().pauseMusic();
    engine::audio().pauseAllEffects();
  }

  void applicationWillEnterForeground() override {
    engine::Director::instance().resume();
    engine::audio().resumeMusic();
    engine::audio().resumeAllEffects();
  }
};

}  // namespace

}  // namespace demo

std::unique_ptr<engine::Application> engine::createApplication() {
  return std::make_unique<demo::DemoApplication>();
}
