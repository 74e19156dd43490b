#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace desktop {

// Writes a `scene CLASS` line to the event log whenever the running scene is another one than
// at the last look. CLASS names the new scene's root layer (see rootClassName). The scene is
// remembered weakly: a new scene that happens to get the address of a freed one still counts
// as new.
class SceneChangeLog {
 public:
  // Looks at the director's running scene; true when a line was written.
  bool check();

 private:
  std::weak_ptr<engine::Node> last_;
};

// The scene's first child that is a layer, else its first child, else the scene itself.
const char* rootClassName(const engine::Node& scene);

}  // namespace desktop
