/*
 * Feeds the fixed folder list, in its order, to the engine's search paths.
 */
#include "game/app/ResourceFolders.h"

#include <string>

#include "engine/platform/Platform.h"

void registerResourceFolders() {
  engine::SearchPaths& paths = engine::Platform::instance().searchPaths();
  for (std::string_view folder : kResourceFolders) paths.addPath(std::string(folder));
}
