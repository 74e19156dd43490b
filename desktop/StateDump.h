#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/WatchedValues.h"

namespace engine {
class Node;
}

namespace desktop {

// The `dump` command's picture of a run: {"time", "globals", "store", "scene"}.
//   time    game seconds
//   globals every watched value by name with its typed value
//   store   every settings key; "true"/"false" become booleans, whole numbers become numbers,
//           anything else stays text
//   scene   the node tree (see dumpNode), null when there is no scene
nlohmann::json stateDump(double time, const std::vector<engine::WatchedValues::Entry>& globals,
                         const std::vector<std::pair<std::string, std::string>>& store,
                         const engine::Node* scene);

// The dump of the running program: director time, WatchedValues::instance(), the platform's
// settings store and the running scene.
nlohmann::json currentStateDump();

// One node and its subtree: class, picture, tag, x, y, sx, sy, rotation, opacity, visible,
// z (local), globalZ, w, h (content size), text (labels only) and children in draw order.
nlohmann::json dumpNode(const engine::Node& node);

// A settings value as typed JSON (see stateDump).
nlohmann::json storeValue(const std::string& text);

// Writes `dump` indented to `file`, whole or not at all (see replaceFile); false with `error` set
// when the file cannot be written.
bool writeJsonFile(const std::filesystem::path& file, const nlohmann::json& dump,
                   std::string& error);

}  // namespace desktop
