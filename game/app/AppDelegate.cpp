#include "game/app/AppDelegate.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "game/app/DisplayFit.h"
#include "game/app/FirstLaunch.h"
#include "game/app/Globals.h"
#include "game/app/Loading.h"
#include "game/app/ResourceFolders.h"

AppDelegate::AppDelegate() {
  watchGlobals();
}

engine::SurfaceAttributes AppDelegate::surfaceAttributes() const {
  engine::SurfaceAttributes attributes;
  attributes.red = 8;
  attributes.green = 8;
  attributes.blue = 8;
  attributes.alpha = 8;
  attributes.depth = 24;
  attributes.stencil = 8;
  attributes.multisamples = 0;
  return attributes;
}

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director& director = engine::Director::instance();
  // The fit needs the surface's own shape, so it comes before the design resolution is set.
  applyDisplayFitOnce(director.getFrameSize());

  // Our hosts create the surface before they launch the game, so there is never a view to make.
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0 / 60.0);
  director.setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::ExactFit);

  writeFirstLaunchDefaults();

  engine::log("Image Loading 1");
  engine::log("Image Loading 2");
  registerResourceFolders();
  engine::log("Image Loading 3");

  director.runWithScene(Loading::createScene());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::instance().pause();
  engine::audio().pauseMusic();
  engine::audio().pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::instance().resume();
  engine::audio().resumeMusic();
  engine::audio().resumeAllEffects();
}
