// A whole game played by --autoplay, as a child process of this benchmark from a fresh data
// folder each time:
//   - ratio: seconds of game time per second of wall time (goals: 2000 without composing frames
//     at 1024x768, 30 with --draw);
//   - peak_mb: the program's peak resident memory (goal: at most 150 MB at 1920x1080);
//   - game_s, wall_s: the figures the ratio is made of, as the program reports them.
// Each run takes a fresh seed-fixed game, so the figures repeat; --draw runs take minutes.
// The "Gles" runs draw with --renderer gles: the render textures' stamps always, and with --draw
// every frame too.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double gameSeconds = 0;
  double wallSeconds = 0;
  double peakMegabytes = 0;
};

// Runs the program with `args`, its output into a file; the child's peak memory from wait4.
Run autoplay(const std::vector<std::string>& extra) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tidyburg-bench-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::vector<std::string> args = {
      TIDYBURG_EXE, "--headless",      "--seed",     "1",
      "--assets",   TIDYBURG_PACK_DIR, "--data-dir", (dir / "data").string(),
      "--autoplay"};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  const std::string out = (dir / "out.txt").string();
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start " + args[0]);
  posix_spawn_file_actions_destroy(&files);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);

  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove_all(dir);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("the autoplay failed:\n" + text.str());
  // "autoplay: 28 of 28 levels clean in 2567.5 s of game time (3.37 s wall), 3019 touches"
  const std::regex summary(R"(in ([0-9.]+) s of game time \(([0-9.]+) s wall\))");
  std::smatch m;
  const std::string report = text.str();
  if (!std::regex_search(report, m, summary)) throw std::runtime_error("no summary:\n" + report);
  return {std::stod(m[1]), std::stod(m[2]), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void wholeGame(benchmark::State& state, std::vector<std::string> extra) {
  for (auto _ : state) {
    try {
      const Run run = autoplay(extra);
      state.SetIterationTime(run.wallSeconds);
      state.counters["game_s"] = run.gameSeconds;
      state.counters["wall_s"] = run.wallSeconds;
      state.counters["ratio"] = run.gameSeconds / run.wallSeconds;
      state.counters["peak_mb"] = run.peakMegabytes;
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
  }
}

BENCHMARK_CAPTURE(wholeGame, at1024x768, std::vector<std::string>{"--size", "1024x768"})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(wholeGame, at1920x1080, std::vector<std::string>{"--size", "1920x1080"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(wholeGame, drawnAt1024x768,
                  std::vector<std::string>{"--size", "1024x768", "--draw"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(wholeGame, drawnAt1920x1080,
                  std::vector<std::string>{"--size", "1920x1080", "--draw"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(wholeGame, at1024x768Gles,
                  std::vector<std::string>{"--size", "1024x768", "--renderer", "gles"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(wholeGame, drawnAt1024x768Gles,
                  std::vector<std::string>{"--size", "1024x768", "--draw", "--renderer", "gles"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(wholeGame, drawnAt1920x1080Gles,
                  std::vector<std::string>{"--size", "1920x1080", "--draw", "--renderer", "gles"})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

}  // namespace
