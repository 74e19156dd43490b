// Frame times on every kind of screen, as a child feels them: the built-in player plays a fixed,
// seeded tour of the game from a fresh install (the title screen, the city map gliding and coming
// to rest, level 8's room entering, its picture puzzle with pieces dragged, its two scrubbing
// games, its dustbin stage and its tools stage with the arrows and the tools' particles, then the
// aeroplane wash of level 5 with its drops and shower), every frame updated and drawn at the
// surface size, as the window host does.
//
// The tour is played with each renderer in turn (cairo, then OpenGL ES; --benchmark_filter with
// "gles:0" or "gles:1" picks one), the game's render textures drawn by the same renderer as the
// frames.
// Per screen it prints the median, the 99th percentile and the worst of its frames, and its first
// update (the frame that builds the screen: for a screen of its own the loading screen's last
// frame, in which the destination is made; for a stage or a popup within a room the frame in which
// it appears), each in milliseconds and as a ratio to one full-surface bilinear composite of a
// 1024 x 768 ARGB32 picture in raw cairo at the same surface size, measured in the same run.
// Goals: worst <= 2 composites and p99 <= 1.5 on every screen, median <= 3 ms at 1280 x 720,
// first update <= 16 ms. With OpenGL ES the yardstick is one textured quad over the whole surface
// instead (the least a GPU frame costs), and both yardsticks are printed, so that the two
// renderers' tables compare. "draw" is the drawing alone, with OpenGL ES until the device has
// finished the frame; "calls" the draw calls of a frame (cairo: pictures painted), its median and
// most, and "uploads" the pictures copied to the device over all the screen's frames (first
// uploads and render textures that changed), with their megabytes; "rss", "pic" and "kept" are the
// most, in any frame of the screen in the first run, of the process's resident memory, of the
// texture cache's decoded pictures and of what the renderer keeps between frames (picture and
// tinted copies).
//
// The tour is deterministic (fixed seed and step), so it is played several times and each frame
// counts with the least time it took: what the machine's other work adds to a frame at random is
// left out, what the frame itself costs stays. TIDYBURG_TOUR_RUNS sets how many times (default 3);
// TIDYBURG_TOUR_TRACE=1 prints each change of screen with its frame number and times and the
// dearest frames of each screen; TIDYBURG_TOUR_LEVELS plays other levels ("1-28": the whole game).
//
// To check that a change of the renderer changes no pixel: TIDYBURG_TOUR_HASHES=FILE writes one
// line a frame of the first run (frame number, screen, a hash of the frame's pixels), so the files
// of two builds compare with diff (and two OpenGL ES runs on one machine give the same file);
// TIDYBURG_TOUR_SHOTS=DIR with TIDYBURG_TOUR_SHOT_FRAMES=N,M,... saves those frames as
// DIR/WxH-N.png; TIDYBURG_TOUR_TIMES=FILE writes each frame's times (frame, screen, whole frame
// and drawing in ms). Each file's name ends in -WxH, and then -gles for the OpenGL ES tour (as
// DIR/WxH-gles-N.png). TIDYBURG_TOUR_PLAIN=1 draws without the
// renderer's shortcuts (CanvasRenderer::setShortcuts), the plain way they must match pixel for
// pixel.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/support/FullSurfaceComposite.h"
#include "bench/support/RendererYardstick.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/ReleasePool.h"
#include "engine/core/Scene.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "game/app/DisplayFit.h"
#include "game/app/Globals.h"
#include "game/popup/Catalogue.h"
#include "game/popup/PopupView.h"
#include "game/room/DirtTools.h"
#include "game/room/DirtView.h"
#include "game/room/RoomView.h"
#include "player/Player.h"
#include "player/PlayerInput.h"
#include "player/ScreenReading.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
// Level 8 has a picture puzzle (16), two scrubbing games (77, 79) and the dirt layer's two stages;
// level 5 is the aeroplane wash.
const std::vector<int> kTourLevels = {8, 5};
// The screens in the order the table lists them.
const std::vector<std::string> kScreens = {"title",   "map",       "room",  "puzzle",
                                           "scrub",   "dustbin",   "tools", "aeroplane",
                                           "loading", "sub-levels"};

// --- Which screen a frame shows -----------------------------------------------------------------

engine::Node* rootOf(const engine::Scene* scene) {
  return scene != nullptr && scene->getChildrenCount() > 0 ? scene->childAt(0) : nullptr;
}

bool shows(const engine::Node* node) {
  return node != nullptr && player::isShown(node) && player::isPartlyOnScreen(node, 1);
}

const char* popupScreen(const PopupView* popup) {
  if (popup->getChildByTag(PopupView::kPopupTag) != nullptr) return "puzzle";  // the repair
  switch (miniGameOf(popup->code())) {
    case MiniGame::PicturePuzzle:
    case MiniGame::WirePuzzle:
      return "puzzle";
    case MiniGame::AeroplaneWash:
      return "aeroplane";
    default:
      return "scrub";
  }
}

const char* roomScreen(const RoomView* room) {
  if (const auto* popup = dynamic_cast<const PopupView*>(room->getChildByTag(RoomView::kPopupTag)))
    return popupScreen(popup);
  if (const DirtView* dirt = room->view().dirtLayer) {
    if (shows(dirt->view().binBody)) return "dustbin";
    if (dirt->view().phase >= dirttools::kFirstTool && dirt->view().phase <= dirttools::kLastTool &&
        shows(dirt->view().tools[static_cast<std::size_t>(dirt->view().phase)]))
      return "tools";
  }
  return "room";
}

const char* screenOf(const engine::Scene* scene) {
  const engine::Node* root = rootOf(scene);
  if (root == nullptr) return "other";
  const std::string name = root->className();
  if (name == "Loading") return "loading";
  if (name == "HomeScreen") return "title";
  if (name == "LevelScreenScroll2") return "map";
  if (name == "LevelScreen2") return "sub-levels";
  if (name == "RoomView") return roomScreen(static_cast<const RoomView*>(root));
  if (name == "PopupView") return popupScreen(static_cast<const PopupView*>(root));
  if (name == "PopupView2") return "puzzle";
  return "other";
}

// --- One tour -----------------------------------------------------------------------------------

struct Frame {
  std::string screen;
  bool first = false;  // the first frame of a visit to the screen: its build
  double total = 0;    // the whole frame: input, timers and actions, drawing, freeing
  double draw = 0;     // the drawing alone
  // Memory after the frame, in bytes: the process's resident set, the decoded pictures of the
  // texture cache, and what the renderer keeps between frames (picture and tinted copies).
  std::size_t resident = 0, pictures = 0, kept = 0;
  // What the renderer did for the frame (CanvasRenderer::FrameStats).
  std::size_t drawCalls = 0, uploads = 0, uploadedBytes = 0;
};

// Times the drawing of each frame inside the director's frame.
class TimedRenderer final : public engine::FrameRenderer {
 public:
  TimedRenderer(int w, int h) : canvas_(w, h) {
    const char* plain = std::getenv("TIDYBURG_TOUR_PLAIN");
    canvas_.setShortcuts(plain == nullptr || *plain != '1');
  }
  void renderFrame(engine::Scene& scene) override {
    const auto begin = std::chrono::steady_clock::now();
    canvas_.renderFrame(scene);
    // The device draws on after the calls return; the frame is done when it has finished (a
    // window's swap waits for that too), not when the frame's pixels are read back.
    if (canvas_.backend() == engine::RenderBackend::Gles) glFinish();
    last_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  }
  double takeLast() { return std::exchange(last_, 0.0); }
  const engine::CanvasRenderer& canvas() const { return canvas_; }

 private:
  engine::CanvasRenderer canvas_;
  double last_ = 0;
};

std::filesystem::path scratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tidyburg-tour-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a scratch folder");
  return pattern;
}

std::size_t residentBytes() {
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return 0;
  unsigned long size = 0, resident = 0;
  const int read = std::fscanf(statm, "%lu %lu", &size, &resident);
  std::fclose(statm);
  return read == 2 ? resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) : 0;
}

// What to keep of each frame's pixels, for comparing builds.
struct PixelRecord {
  std::FILE* hashes = nullptr;
  std::string shotFolder;
  std::set<std::size_t> shotFrames;
  std::string tag;  // fileTag()
};

std::uint64_t pixelHash(const engine::Texture& frame) {
  std::uint64_t h = 1469598103934665603ULL;  // FNV-1a over the premultiplied pixels
  const std::uint8_t* p = frame.data();
  const std::size_t n =
      static_cast<std::size_t>(frame.stride()) * static_cast<std::size_t>(frame.height());
  for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ULL;
  return h;
}

void keepPixels(const PixelRecord& record, const TimedRenderer& renderer, std::size_t frame,
                const std::string& screen) {
  if (record.hashes != nullptr)
    std::fprintf(record.hashes, "%zu %s %016llx\n", frame, screen.c_str(),
                 static_cast<unsigned long long>(pixelHash(renderer.canvas().frame())));
  if (record.shotFrames.count(frame) != 0)
    renderer.canvas().savePng(record.shotFolder + "/" + record.tag + "-" + std::to_string(frame) +
                              ".png");
}

// The tour's levels, or TIDYBURG_TOUR_LEVELS ("1-28", "3,7-9") for a longer one.
std::vector<int> tourLevels() {
  const char* text = std::getenv("TIDYBURG_TOUR_LEVELS");
  if (text == nullptr || *text == '\0') return kTourLevels;
  std::vector<int> levels;
  std::stringstream items(text);
  for (std::string item; std::getline(items, item, ',');) {
    const std::size_t dash = item.find('-');
    const int from = std::stoi(item.substr(0, dash));
    const int to = dash == std::string::npos ? from : std::stoi(item.substr(dash + 1));
    for (int level = from; level <= to; ++level) levels.push_back(level);
  }
  return levels;
}

// The game from a fresh install, as the host starts it, played by the player through the tour.
std::vector<Frame> playTour(int w, int h, engine::RenderBackend backend,
                            const PixelRecord& record) {
  std::string error;
  if (!engine::useRenderBackend(backend, error)) throw std::runtime_error(error);
  const std::filesystem::path data = scratchFolder();
  engine::setLogToStderr(false);
  engine::Platform& platform = engine::Platform::instance();
  platform.reset();
  platform.searchPaths().setRoot(TIDYBURG_PACK_DIR);
  platform.setWritableFolder(data);
  platform.random().seed(1);
  engine::TextureCache::instance().removeAll();
  engine::EventLog::instance().clear();
  engine::EventLog::instance().setClock([] { return engine::Director::instance().gameTime(); });
  engine::setAudio(std::make_unique<engine::RecordingAudio>());
  resetGlobalsForTesting();
  resetDisplayFitLatchForTesting();

  engine::Director& director = engine::Director::instance();
  director.reset();
  director.setFrameSize({static_cast<float>(w), static_cast<float>(h)});
  TimedRenderer renderer(w, h);
  director.setRenderer(&renderer);
  std::unique_ptr<engine::Application> app = engine::createApplication();
  if (!app->applicationDidFinishLaunching()) throw std::runtime_error("the game did not launch");

  player::DirectorInput input;
  player::Player::Settings settings;
  settings.levels = tourLevels();
  player::Player player(input, settings);
  std::vector<Frame> frames;
  frames.reserve(16000);
  while (true) {
    player.prepareFrame();
    if (player.finished() || player.failed()) break;
    const auto begin = std::chrono::steady_clock::now();
    director.mainLoop(kDt);
    const double total =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // A frame that leaves a new scene waiting has built it: it is that screen's first update.
    const engine::Scene* pending = director.getPendingScene();
    Frame f;
    f.screen = screenOf(pending != nullptr ? pending : director.getRunningScene());
    f.first = frames.empty() || frames.back().screen != f.screen || pending != nullptr;
    f.total = total;
    f.draw = renderer.takeLast();
    f.resident = residentBytes();
    f.pictures = engine::TextureCache::instance().bytes();
    f.kept = renderer.canvas().keptBytes();
    const engine::CanvasRenderer::FrameStats& stats = renderer.canvas().lastFrameStats();
    f.drawCalls = f.draw > 0 ? stats.drawCalls : 0;
    f.uploads = f.draw > 0 ? stats.uploads : 0;
    f.uploadedBytes = f.draw > 0 ? stats.uploadedBytes : 0;
    keepPixels(record, renderer, frames.size(), f.screen);
    frames.push_back(std::move(f));
  }
  const std::string failure = player.failure();
  director.reset();
  engine::ReleasePool::instance().drain();
  engine::setAudio(nullptr);
  engine::EventLog::instance().setClock({});
  platform.reset();
  engine::TextureCache::instance().removeAll();
  resetGlobalsForTesting();
  resetDisplayFitLatchForTesting();
  std::error_code ignored;
  std::filesystem::remove_all(data, ignored);
  engine::setLogToStderr(true);
  engine::useRenderBackend(engine::RenderBackend::Cairo, error);
  if (!failure.empty()) throw std::runtime_error(failure);
  return frames;
}

// Each frame with the least time it took over the runs; the runs must be the same tour.
std::vector<Frame> leastOf(const std::vector<std::vector<Frame>>& runs) {
  std::vector<Frame> least = runs.front();
  for (const std::vector<Frame>& run : runs) {
    if (run.size() != least.size()) throw std::runtime_error("the tours differ in length");
    for (std::size_t i = 0; i < run.size(); ++i) {
      if (run[i].screen != least[i].screen) throw std::runtime_error("the tours differ");
      least[i].total = std::min(least[i].total, run[i].total);
      least[i].draw = std::min(least[i].draw, run[i].draw);
    }
  }
  return least;
}

// --- The figures --------------------------------------------------------------------------------

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(v.size())));
  return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
}

struct ScreenFigures {
  std::size_t frames = 0, visits = 0;
  double p50 = 0, p99 = 0, worst = 0, first = 0;
  double drawP50 = 0, drawWorst = 0;
  std::size_t resident = 0, pictures = 0, kept = 0;  // the most in any of its frames
  double callsP50 = 0;
  std::size_t callsMost = 0, uploads = 0, uploadedBytes = 0;
};

std::map<std::string, ScreenFigures> figuresOf(const std::vector<Frame>& frames) {
  std::map<std::string, std::vector<double>> steady, drawn, calls;
  std::map<std::string, ScreenFigures> out;
  for (const Frame& f : frames) {
    ScreenFigures& s = out[f.screen];
    s.resident = std::max(s.resident, f.resident);
    s.pictures = std::max(s.pictures, f.pictures);
    s.kept = std::max(s.kept, f.kept);
    s.callsMost = std::max(s.callsMost, f.drawCalls);
    s.uploads += f.uploads;
    s.uploadedBytes += f.uploadedBytes;
    calls[f.screen].push_back(static_cast<double>(f.drawCalls));
    if (f.first) {
      ++s.visits;
      s.first = std::max(s.first, f.total);
      continue;
    }
    steady[f.screen].push_back(f.total);
    drawn[f.screen].push_back(f.draw);
  }
  for (auto& [screen, s] : out) {
    const std::vector<double>& v = steady[screen];
    s.frames = v.size();
    s.p50 = percentile(v, 0.5);
    s.p99 = percentile(v, 0.99);
    s.worst = v.empty() ? 0 : *std::max_element(v.begin(), v.end());
    s.drawP50 = percentile(drawn[screen], 0.5);
    const std::vector<double>& d = drawn[screen];
    s.drawWorst = d.empty() ? 0 : *std::max_element(d.begin(), d.end());
    s.callsP50 = percentile(calls[screen], 0.5);
  }
  return out;
}

void printTrace(const std::vector<Frame>& frames) {
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (!frames[i].first) continue;
    std::printf("  frame %6zu  %-10s first %7.2f ms (draw %6.2f)\n", i, frames[i].screen.c_str(),
                frames[i].total * 1e3, frames[i].draw * 1e3);
  }
  // The dearest frames of each screen, for a closer look (TIDYBURG_TOUR_SHOT_FRAMES).
  for (const std::string& screen : kScreens) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < frames.size(); ++i)
      if (frames[i].screen == screen && !frames[i].first) order.push_back(i);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return frames[a].total > frames[b].total; });
    std::printf("  dearest %-10s", screen.c_str());
    for (std::size_t k = 0; k < order.size() && k < 8; ++k)
      std::printf(" %zu (%.2f)", order[k], frames[order[k]].total * 1e3);
    std::printf("\n");
  }
}

// "WxH" in the names of the files a run writes, and "WxH-gles" with OpenGL ES.
std::string fileTag(int w, int h, engine::RenderBackend backend) {
  return std::to_string(w) + "x" + std::to_string(h) +
         (backend == engine::RenderBackend::Gles ? "-gles" : "");
}

PixelRecord pixelRecord(int w, int h, engine::RenderBackend backend) {
  PixelRecord record;
  record.tag = fileTag(w, h, backend);
  if (const char* file = std::getenv("TIDYBURG_TOUR_HASHES"))
    record.hashes = std::fopen((std::string(file) + "-" + record.tag).c_str(), "w");
  const char* folder = std::getenv("TIDYBURG_TOUR_SHOTS");
  const char* list = std::getenv("TIDYBURG_TOUR_SHOT_FRAMES");
  if (folder != nullptr && list != nullptr) {
    record.shotFolder = folder;
    std::stringstream items(list);
    for (std::string item; std::getline(items, item, ',');)
      if (!item.empty()) record.shotFrames.insert(std::stoul(item));
  }
  return record;
}

int tourRuns() {
  const char* text = std::getenv("TIDYBURG_TOUR_RUNS");
  const int runs = text != nullptr ? std::atoi(text) : 3;
  return std::max(runs, 1);
}

void BM_FrameTour(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const engine::RenderBackend backend =
      state.range(2) != 0 ? engine::RenderBackend::Gles : engine::RenderBackend::Cairo;
  const char* backendName = engine::renderBackendName(backend);
  for (auto _ : state) {
    std::vector<std::vector<Frame>> runs;
    double composite = 0, cairoComposite = 0, glesQuad = 0;
    try {
      // Both yardsticks, each the least of two measurements (as for the frames), one before
      // and one after the tours.
      const auto measure = [&](bool first) {
        const double c = bench::fullSurfaceCompositeSeconds(w, h);
        // Without an OpenGL ES context the cairo tour still runs, its quad column left empty.
        double q = 0;
        try {
          q = bench::yardstickSeconds(engine::RenderBackend::Gles, w, h);
        } catch (const std::exception&) {
          if (backend == engine::RenderBackend::Gles) throw;
        }
        cairoComposite = first ? c : std::min(cairoComposite, c);
        glesQuad = first ? q : std::min(glesQuad, q);
      };
      measure(true);
      for (int i = 0; i < tourRuns(); ++i) {
        PixelRecord record = i == 0 ? pixelRecord(w, h, backend) : PixelRecord{};
        runs.push_back(playTour(w, h, backend, record));
        if (record.hashes != nullptr) std::fclose(record.hashes);
      }
      measure(false);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return;
    }
    composite = backend == engine::RenderBackend::Gles ? glesQuad : cairoComposite;
    const std::vector<Frame> frames = leastOf(runs);
    const std::map<std::string, ScreenFigures> figures = figuresOf(frames);

    std::printf(
        "\n%dx%d with %s: %zu frames, %zu runs; one full-surface composite with cairo %.3f ms, "
        "one textured full-surface quad with gles %.3f ms (x: of the %s one)\n",
        w, h, backendName, frames.size(), runs.size(), cairoComposite * 1e3, glesQuad * 1e3,
        backendName);
    std::printf("%-10s %6s %6s  %15s %15s %15s %15s  %8s %8s  %6s %6s %6s  %6s %6s %7s %7s\n",
                "screen", "frames", "visits", "p50 ms (x)", "p99 ms (x)", "worst ms (x)",
                "first ms (x)", "draw p50", "draw max", "rss MB", "pic MB", "kept", "calls", "most",
                "uploads", "up MB");
    double worstRatio = 0, p99Ratio = 0, p50Max = 0, firstMax = 0;
    for (const std::string& screen : kScreens) {
      const auto found = figures.find(screen);
      if (found == figures.end()) {
        std::printf("%-10s (not reached)\n", screen.c_str());
        continue;
      }
      const ScreenFigures& s = found->second;
      const auto cell = [composite](double seconds) {
        char text[32];
        std::snprintf(text, sizeof text, "%6.2f (%5.2f)", seconds * 1e3, seconds / composite);
        return std::string(text);
      };
      const auto mb = [](std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); };
      std::printf(
          "%-10s %6zu %6zu  %15s %15s %15s %15s  %8.2f %8.2f  %6.0f %6.0f %6.0f  %6.0f %6zu %7zu "
          "%7.1f\n",
          screen.c_str(), s.frames, s.visits, cell(s.p50).c_str(), cell(s.p99).c_str(),
          cell(s.worst).c_str(), cell(s.first).c_str(), s.drawP50 * 1e3, s.drawWorst * 1e3,
          mb(s.resident), mb(s.pictures), mb(s.kept), s.callsP50, s.callsMost, s.uploads,
          mb(s.uploadedBytes));
      worstRatio = std::max(worstRatio, s.worst / composite);
      p99Ratio = std::max(p99Ratio, s.p99 / composite);
      p50Max = std::max(p50Max, s.p50);
      firstMax = std::max(firstMax, s.first);
    }
    for (const auto& [screen, s] : figures) {
      if (std::find(kScreens.begin(), kScreens.end(), screen) == kScreens.end())
        std::printf("%-10s %6zu frames outside the tour's screens\n", screen.c_str(), s.frames);
    }
    const char* trace = std::getenv("TIDYBURG_TOUR_TRACE");
    if (trace != nullptr && *trace == '1') printTrace(frames);
    if (const char* file = std::getenv("TIDYBURG_TOUR_TIMES")) {
      const std::string name = std::string(file) + "-" + fileTag(w, h, backend);
      if (std::FILE* out = std::fopen(name.c_str(), "w")) {
        for (std::size_t i = 0; i < frames.size(); ++i)
          std::fprintf(out, "%zu %s %.4f %.4f\n", i, frames[i].screen.c_str(),
                       frames[i].total * 1e3, frames[i].draw * 1e3);
        std::fclose(out);
      }
    }
    std::fflush(stdout);

    state.counters["composite_ms"] = composite * 1e3;
    state.counters["cairo_composite_ms"] = cairoComposite * 1e3;
    state.counters["gles_quad_ms"] = glesQuad * 1e3;
    state.counters["worst_ratio"] = worstRatio;
    state.counters["p99_ratio"] = p99Ratio;
    state.counters["p50_max_ms"] = p50Max * 1e3;
    state.counters["first_max_ms"] = firstMax * 1e3;
  }
}
BENCHMARK(BM_FrameTour)
    ->ArgNames({"w", "h", "gles"})
    ->Args({1280, 720, 0})
    ->Args({1280, 720, 1})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
