/*
 * Runs a program as a child process and hands back its exit status and everything it printed, with
 * helpers for the scratch folders and files such runs use. The child's output goes to files in its
 * working folder, not pipes, so a child that prints a lot cannot block while the parent waits for
 * it to end.
 */
#include "tests/e2e/ProgramRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

namespace e2e {

// The process id in the path keeps test processes running at the same time apart; within one
// process, asking for the same name again wipes the earlier folder.
std::filesystem::path freshFolder(const std::string& name) {
  const char* tmp = std::getenv("TIDYBURG_TEST_TMP");
  const std::filesystem::path base =
      tmp != nullptr ? std::filesystem::path(tmp) : std::filesystem::temp_directory_path();
  const std::filesystem::path folder = base / ("e2e-" + std::to_string(::getpid())) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A file that cannot be opened reads as empty text, so a log can be polled before its program has
// created it.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

ProgramResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workDir,
                         const std::vector<std::string>& environment) {
  const std::filesystem::path outFile = workDir / ".stdout";
  const std::filesystem::path errFile = workDir / ".stderr";
  std::vector<std::string> argvText{program.string()};
  argvText.insert(argvText.end(), args.begin(), args.end());

  // Everything exec needs is built before the fork: the child only redirects and execs.
  // The given variables replace inherited ones of the same name: with a duplicate, a shell such
  // as xvfb-run keeps the last one, so both must never be passed.
  std::vector<std::string> envText(environment.begin(), environment.end());
  // Compares whole names up to the equals sign: a given "PATH=/x" drops the inherited
  // "PATH=/usr/bin" but keeps "PATHEXT=a".
  const auto overridden = [&](std::string_view inherited) {
    const std::string_view name = inherited.substr(0, inherited.find('='));
    for (const std::string& given : environment)
      if (std::string_view(given).substr(0, given.find('=')) == name) return true;
    return false;
  };
  for (char** e = environ; *e != nullptr; ++e)
    if (!overridden(*e)) envText.emplace_back(*e);
  // These pointers lead into the strings of argvText, which must not change or go away before the
  // exec.
  std::vector<char*> argv;
  for (std::string& a : argvText) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);

  const pid_t child = ::fork();
  if (child == 0) {
    // In the child: only async-signal-safe calls.
    const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0 ||
        ::chdir(workDir.c_str()) != 0)
      ::_exit(127);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ProgramResult result;
  int status = 0;
  // Only a normal exit sets the status, 127 also standing for a failed redirect, chdir or exec;
  // after a failed fork or a death by signal it keeps its initial value.
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  result.out = readFile(outFile);
  result.err = readFile(errFile);
  return result;
}

}  // namespace e2e
