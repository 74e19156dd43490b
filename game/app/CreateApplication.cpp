#include <memory>

#include "engine/core/Application.h"
#include "game/app/AppDelegate.h"

// Kept apart from the game library so that a host can link either this or a stand-in of its own.
std::unique_ptr<engine::Application> engine::createApplication() {
  return std::make_unique<AppDelegate>();
}
