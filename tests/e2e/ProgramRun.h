#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

struct ProgramResult {
  int status = -1;  // exit status; -1 when the program did not exit normally
  int signal = 0;   // the signal that ended it when it did not exit; 0 when it exited
  std::string out;
  std::string err;
};

// A program started in the background in `workDir`, stdout and stderr captured through files.
// `environment` entries ("NAME=value") are added to the inherited environment. Dropped while it
// still runs, it is killed.
class StartedProgram {
 public:
  StartedProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const std::filesystem::path& workDir,
                 const std::vector<std::string>& environment = {});
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  void sendSignal(int signal) const;
  // Waits for it to end; after `seconds` (a bound against a hang, never a timing goal) it is
  // killed, which the result shows as signal SIGKILL.
  ProgramResult finish(double seconds = 1e9);

 private:
  pid_t pid_ = -1;
  bool reaped_ = false;
  std::filesystem::path outFile_;
  std::filesystem::path errFile_;
};

// Runs `program` with `args` in `workDir`, as StartedProgram starts it, and waits for it.
ProgramResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workDir,
                         const std::vector<std::string>& environment = {});

// A fresh, empty folder for one test under $TIDYBURG_TEST_TMP (or the system temp folder).
std::filesystem::path freshFolder(const std::string& name);

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& text);

}  // namespace e2e
