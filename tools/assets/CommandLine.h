#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace assets {

struct Options {
  enum class Mode { Help, Generate, Sheet };
  Mode mode = Mode::Help;
  std::filesystem::path out;    // --out DIR
  std::filesystem::path sheet;  // --sheet FILE.png
  std::string filter;           // --filter TEXT (sheet only)
  int threads = 4;              // --jobs N
};

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name. Throws UsageError with a message that names the
// offending argument.
Options parseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsage;

}  // namespace assets
