#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

// Named plain variables a program wants shown in state dumps (the game's globals). Entries point at
// variables that live for the whole process.
class WatchedValues {
 public:
  using Pointer = std::variant<const int*, const unsigned*, const float*, const bool*>;
  struct Entry {
    std::string name;
    Pointer value;
  };

  static WatchedValues& instance();
  void watch(std::string name, Pointer value);
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

}  // namespace engine
