/*
 * Turns the state of a run into one JSON value and writes JSON to disk. currentStateDump()
 * collects the live sources and hands them to stateDump(), which works only on its arguments and
 * so can be called on any data. The scene part comes from dumpNode(), which calls itself for each
 * child. Floats of nodes and watched values pass through number(), while settings, which are
 * stored as text, get their types back in storeValue().
 */
#include "desktop/StateDump.h"

#include <charconv>
#include <cmath>
#include <fstream>

#include "desktop/ReplaceFile.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

namespace desktop {

namespace {

// Floats go out as the shortest decimal that reads back as the same float, so a position of 1.1
// is written as 1.1 rather than as the double 1.100000023841858. Non-finite values become null.
nlohmann::json number(float value) {
  if (!std::isfinite(value)) return nullptr;
  char text[32];
  // Without a precision argument to_chars picks the shortest text that still identifies the float.
  // Reading that text as a double gives the value JSON then prints just as briefly: 1.1f becomes
  // "1.1" and then the double 1.1.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc{}) return static_cast<double>(value);
  double shortest = 0;
  std::from_chars(text, end, shortest);
  return shortest;
}

// Reads through the pointer at the moment of the dump, so the result is a snapshot. A null pointer
// of whichever type becomes null.
nlohmann::json watchedValue(const engine::WatchedValues::Pointer& pointer) {
  return std::visit(
      [](auto* value) -> nlohmann::json {
        if (value == nullptr) return nullptr;
        using T = std::remove_cv_t<std::remove_pointer_t<decltype(value)>>;
        // A float returned directly would be widened to a double and show its extra digits.
        if constexpr (std::is_same_v<T, float>) {
          return number(*value);
        } else {
          return *value;
        }
      },
      pointer);
}

}  // namespace

nlohmann::json storeValue(const std::string& text) {
  if (text == "true") return true;
  if (text == "false") return false;
  long long whole = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
  // The whole text must be used up for it to count as a number: "12" becomes 12, but "1.5" and
  // "12a" stop early and stay text. A number too large for long long reports an error and stays
  // text as well.
  if (!text.empty() && error == std::errc{} && end == text.data() + text.size()) return whole;
  return text;
}

nlohmann::json dumpNode(const engine::Node& node) {
  nlohmann::json out = {
      {"class", node.className()},
      {"picture", node.pictureName()},
      {"tag", node.getTag()},
      {"x", number(node.getPositionX())},
      {"y", number(node.getPositionY())},
      {"sx", number(node.getScaleX())},
      {"sy", number(node.getScaleY())},
      {"rotation", number(node.getRotation())},
      {"opacity", node.getOpacity()},
      {"visible", node.isVisible()},
      {"z", node.getLocalZOrder()},
      {"globalZ", number(node.getGlobalZOrder())},
      {"w", number(node.getContentSize().width)},
      {"h", number(node.getContentSize().height)},
      {"ax", number(node.getAnchorPoint().x)},
      {"ay", number(node.getAnchorPoint().y)},
  };
  // The box hit tests see: the content rectangle in the parent's space, axis-aligned.
  const engine::Rect box = node.getBoundingBox();
  out["box"] = nlohmann::json::array(
      {number(box.getMinX()), number(box.getMinY()), number(box.getMaxX()), number(box.getMaxY())});
  // Nodes without a label have no "text" key at all, rather than a null one.
  if (const std::string* text = node.labelText()) out["text"] = *text;
  nlohmann::json children = nlohmann::json::array();
  for (const engine::Node* child : node.getChildren()) children.push_back(dumpNode(*child));
  out["children"] = std::move(children);
  return out;
}

nlohmann::json stateDump(double time, const std::vector<engine::WatchedValues::Entry>& globals,
                         const std::vector<std::pair<std::string, std::string>>& store,
                         const engine::Node* scene) {
  // Starting from object() makes an empty list come out as {} instead of null.
  nlohmann::json globalsJson = nlohmann::json::object();
  for (const auto& entry : globals) globalsJson[entry.name] = watchedValue(entry.value);
  nlohmann::json storeJson = nlohmann::json::object();
  for (const auto& [key, text] : store) storeJson[key] = storeValue(text);
  return {
      // Game time is a sum of float steps: microseconds are all it really holds.
      {"time", std::round(time * 1e6) / 1e6},
      {"globals", std::move(globalsJson)},
      {"store", std::move(storeJson)},
      {"scene", scene != nullptr ? dumpNode(*scene) : nlohmann::json(nullptr)},
  };
}

nlohmann::json currentStateDump() {
  const engine::Director& director = engine::Director::instance();
  return stateDump(director.gameTime(), engine::WatchedValues::instance().entries(),
                   engine::Platform::instance().settings().all(), director.getRunningScene());
}

bool writeJsonFile(const std::filesystem::path& file, const nlohmann::json& dump,
                   std::string& error) {
  // Serialised before replaceFile() is called: dump() throws on text that is not valid UTF-8, and
  // this way it does so before a file is opened.
  const std::string text = dump.dump(2) + '\n';
  return replaceFile(
      file, "",
      [&](const std::filesystem::path& partial) {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered output may reach the disk only on closing, so the stream is checked after
        // close() to catch a late failure such as a full disk.
        out.close();
        return !out.fail();
      },
      error);
}

}  // namespace desktop
