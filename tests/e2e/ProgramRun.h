#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct ProgramResult {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs `program` with `args` in `workDir`, stdout and stderr captured through files, and waits
// for it. `environment` entries ("NAME=value") are added to the inherited environment.
ProgramResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workDir,
                         const std::vector<std::string>& environment = {});

// A fresh, empty folder for one test under $TIDYBURG_TEST_TMP (or the system temp folder).
std::filesystem::path freshFolder(const std::string& name);

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& text);

}  // namespace e2e
