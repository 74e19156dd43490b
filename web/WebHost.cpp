// The browser host: the game in a page. The page's address gives the testers' options
// (PageAddress.h); the frame loop runs on the browser's animation frames; the first finger or the
// mouse plays, Escape is the back key; a hidden page sends the game to the background and holds
// its sounds. The frames are drawn with the engine's OpenGL ES canvas into a WebGL 2 context on
// the page's canvas (on the CPU through cairo where the browser gives no WebGL 2). The drawing
// surface takes the window's size in device pixels when the page opens; when the window or its
// pixel ratio changes it is made again at the device pixels the canvas then covers, in the same
// shape, and the canvas is fitted into the window.
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/ProgressLines.h"
#include "desktop/SceneChangeLog.h"
#include "desktop/StartScreen.h"
#include "desktop/SurfaceFit.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/audio/web/WebAudio.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/EventLog.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/web/PageSettings.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderBackend.h"
#include "game/host/HostHelper.h"
#include "player/Player.h"
#include "player/PlayerInput.h"
#include "web/PageAddress.h"
#include "web/PageSurface.h"
#include "web/WebHostServices.h"

namespace {

// Where the page keeps the resource pack and the writable folder in its file system.
constexpr const char* kPackFolder = "/assets";
constexpr const char* kDataFolder = "/data";
constexpr float kStep = 1.0f / 60.0f;
// A frame that comes late (a busy tab) moves the game on by at most this much.
constexpr float kLongestFrame = 0.1f;
// The player plays as fast as the page allows: fixed steps for most of each animation frame, then
// one drawing. What lies between one frame's steps and the next's (drawing, presenting, and the
// browser compositing, which on a software renderer takes longer than the steps) is kept to about
// a fifth of the time: the steps take four times as long, at least 12 ms and at most 250 ms, so
// that the page still shows a few frames a second.
constexpr double kAutoplayStepsAtLeast = 12.0;
constexpr double kAutoplayStepsAtMost = 250.0;
constexpr double kAutoplayStepsPerOtherWork = 4.0;

EM_JS(char*, tidyburg_page_query, (), {
  const text = window.location.search || "";
  const size = lengthBytesUTF8(text) + 1;
  const memory = _malloc(size);
  stringToUTF8(text, memory, size);
  return memory;
});

EM_JS(void, tidyburg_show_problem, (const char* line), {
  const text = "tidyburg: " + UTF8ToString(line);
  console.warn(text);
  const list = document.getElementById("messages");
  if (!list) return;
  const item = document.createElement("div");
  item.textContent = text;
  list.appendChild(item);
  list.hidden = false;
});

EM_JS(double, tidyburg_window_width, (), { return window.innerWidth; });
EM_JS(double, tidyburg_window_height, (), { return window.innerHeight; });
EM_JS(double, tidyburg_pixel_ratio, (), { return window.devicePixelRatio || 1; });

// The canvas holds the surface's pixels and is shown at the fit's place and size (CSS pixels).
EM_JS(void, tidyburg_place_canvas,
      (int width, int height, double left, double top, double shownWidth, double shownHeight), {
        const canvas = document.getElementById("canvas");
        if (canvas.width != width) canvas.width = width;
        if (canvas.height != height) canvas.height = height;
        canvas.style.left = left + "px";
        canvas.style.top = top + "px";
        canvas.style.width = shownWidth + "px";
        canvas.style.height = shownHeight + "px";
      });

// Where the browser gives no WebGL 2: the frame drawn on the CPU, copied into a 2D context.
EM_JS(void, tidyburg_present, (const std::uint8_t* pixels, int width, int height), {
  const canvas = document.getElementById("canvas");
  if (!Module.tidyburgContext) Module.tidyburgContext = canvas.getContext("2d", {alpha : false});
  const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                              width, height);
  Module.tidyburgContext.putImageData(image, 0, 0);
});

// For whoever watches the page (its tests): frames drawn, and the game time the last one shows.
EM_JS(void, tidyburg_mark_frame, (int frames, double gameTime), {
  Module.tidyburgFrames = frames;
  Module.tidyburgGameTime = gameTime;
});

std::string takeText(char* text) {
  std::string copy(text != nullptr ? text : "");
  std::free(text);
  return copy;
}

class WebHost {
 public:
  explicit WebHost(const desktop::Options& options) : options_(options) {}

  void start() {
    engine::Platform& platform = engine::Platform::instance();
    engine::EventLog& log = engine::EventLog::instance();
    log.setClock([] { return engine::Director::instance().gameTime(); });
    platform.searchPaths().setRoot(kPackFolder);
    engine::keepSettingsInPage(kDataFolder, [this](const engine::SettingsStore::Written& written) {
      std::string words = "flushed";
      for (const auto& [key, value] : written) {
        words.append(" ").append(key).append("=").append(value);
        flushed_[key] = value;
      }
      engine::EventLog::instance().write("store", words);
    });
    platform.random().seed(options_.seed.value_or(std::random_device{}()));
    if (options_.date) platform.clock().setOverride(*options_.date);
    engine::setAudio(
        std::make_unique<engine::RecordingAudio>(std::make_unique<engine::WebAudio>()));
    HostHelper::setFallbackServices(&services_);

    window_ = currentWindow();
    opening_ = web::openingSurface(window_.width, window_.height, window_.ratio);
    const auto [width, height] = opening_;
    surface_ = {static_cast<float>(width), static_cast<float>(height)};
    // The canvas takes the surface's size first: a WebGL context's drawing buffer is the canvas's.
    placeCanvas();
    drawWithWebGl();
    renderer_ = std::make_unique<engine::CanvasRenderer>(width, height);
    engine::Director& director = engine::Director::instance();
    director.setFrameSize(surface_);
    director.setRenderer(renderer_.get());
    std::cout << "web: surface " << width << "x" << height << ", drawn with "
              << engine::renderBackendName(renderer_->backend()) << std::endl;

    app_ = engine::createApplication();
    if (!app_) throw std::runtime_error("no application to run");
    if (options_.startScreen) desktop::openAfterSplash(*options_.startScreen);
    if (!app_->applicationDidFinishLaunching())
      throw std::runtime_error("the application failed to launch");
    noteScene();
    reportProgress();
    if (options_.autoplay) {
      player_ = std::make_unique<player::Player>(
          playerInput_, player::Player::Settings{*options_.autoplay, false});
      player_->onLevelDone([](const player::LevelReport& report) {
        std::cout << desktop::levelCleanLine(report) << std::endl;
      });
      autoplayStarted_ = std::chrono::steady_clock::now();
    }
    listen();
    last_ = emscripten_get_now();
  }

  void animationFrame() {
    const double now = emscripten_get_now();
    const float elapsed =
        std::clamp(static_cast<float>((now - last_) / 1000.0), 0.0f, kLongestFrame);
    last_ = now;
    if (hidden_) return;
    followWindow();
    engine::Director& director = engine::Director::instance();
    if (player_ && !autoplayDone_) {
      // As fast as the page allows: fixed steps, only the last one drawn.
      director.setRenderer(nullptr);
      const double otherWork = stepsEnded_ > 0 ? now - stepsEnded_ : 0;
      const double steps = std::clamp(kAutoplayStepsPerOtherWork * otherWork, kAutoplayStepsAtLeast,
                                      kAutoplayStepsAtMost);
      do {
        player_->prepareFrame();
        if (player_->finished() || player_->failed()) {
          finishAutoplay();
          break;
        }
        director.mainLoop(kStep);
        noteScene();
      } while (emscripten_get_now() - now < steps);
      stepsEnded_ = emscripten_get_now();
      director.setRenderer(renderer_.get());
      if (engine::Scene* scene = director.getRunningScene()) renderer_->renderFrame(*scene);
    } else {
      director.mainLoop(elapsed);
      noteScene();
    }
    present();
    tidyburg_mark_frame(++frames_, director.gameTime());
  }

 private:
  // The event log has a `scene` line for each new scene; the console says it too.
  void noteScene() {
    if (!sceneLog_.check()) return;
    if (const engine::Scene* scene = engine::Director::instance().getRunningScene())
      std::cout << "web: scene " << desktop::rootClassName(*scene) << std::endl;
  }

  // What the page's store brought back, for whoever watches the console.
  static void reportProgress() {
    engine::SettingsStore& store = engine::Platform::instance().settings();
    std::string clean;
    for (int level = 1; level <= desktop::kLevelCount; ++level)
      if (store.getBool("LevelClean" + std::to_string(level), false))
        clean += (clean.empty() ? "" : ",") + std::to_string(level);
    std::cout << "web: settings store "
              << (store.inMemory() ? "in memory only" : "kept in the page") << ", "
              << store.all().size()
              << " settings, levels clean: " << (clean.empty() ? "none" : clean) << std::endl;
  }

  void finishAutoplay() {
    autoplayDone_ = true;
    if (player_->failed()) std::cerr << "tidyburg: " << player_->failure() << std::endl;
    engine::SettingsStore& store = engine::Platform::instance().settings();
    int clean = 0;
    for (int level : *options_.autoplay) {
      const std::string key = "LevelClean" + std::to_string(level);
      if (store.getBool(key, false) && flushed_[key] == "true") ++clean;
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - autoplayStarted_).count();
    std::cout << desktop::autoplaySummaryLine(clean, options_.autoplay->size(),
                                              engine::Director::instance().gameTime(), wall,
                                              player_->presses())
              << std::endl;
  }

  // Makes a WebGL 2 context on the page's canvas current and draws with OpenGL ES through it.
  // Without one the frames are drawn on the CPU, and the page says so.
  static void drawWithWebGl() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The frame is opaque and fills the canvas: no alpha, depth or stencil, and the game's own
    // filtering instead of the browser's multisampling.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    // What the page shows can be read back after it is shown (a screenshot, a copy of the canvas),
    // not only while the frame is being drawn.
    attributes.preserveDrawingBuffer = EM_TRUE;
    std::string error;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0) {
      error = "the browser gives no WebGL 2 context";
    } else if (emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
      error = "the page's WebGL 2 context cannot be made current";
    } else if (engine::useRenderBackend(engine::RenderBackend::Gles, error)) {
      return;
    }
    const std::string problem = error + ": the frames are drawn on the CPU";
    tidyburg_show_problem(problem.c_str());
  }

  void present() {
    const int width = renderer_->width(), height = renderer_->height();
    if (renderer_->backend() == engine::RenderBackend::Gles) {
      // The canvas's drawing buffer is the surface's size; the page shows it where it fits.
      renderer_->present(width, height, 0, 0, width, height);
      return;
    }
    // The frame is premultiplied BGRA and opaque; the canvas takes straight RGBA.
    rgba_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const std::uint8_t* frame = renderer_->data();
    const int stride = renderer_->stride();
    std::uint8_t* out = rgba_.data();
    for (int y = 0; y < height; ++y) {
      const std::uint8_t* row = frame + static_cast<std::ptrdiff_t>(y) * stride;
      for (int x = 0; x < width; ++x, out += 4, row += 4) {
        out[0] = row[2];
        out[1] = row[1];
        out[2] = row[0];
        out[3] = 255;
      }
    }
    tidyburg_present(rgba_.data(), width, height);
  }

  // The window's size in CSS pixels and its device pixel ratio.
  struct Window {
    double width = 0, height = 0, ratio = 1;
    bool operator==(const Window&) const = default;
  };
  static Window currentWindow() {
    return {tidyburg_window_width(), tidyburg_window_height(), tidyburg_pixel_ratio()};
  }

  // Looked at every frame, as a change of the pixel ratio alone (the page dragged to another
  // screen, a zoom) need not come with a resize event: the surface is made again at the device
  // pixels the canvas now covers, in the shape the game laid itself out for.
  void followWindow() {
    const Window now = currentWindow();
    if (now == window_) return;
    window_ = now;
    const auto [width, height] = web::resizedSurface(opening_, now.width, now.height, now.ratio);
    if (width != renderer_->width() || height != renderer_->height()) {
      surface_ = {static_cast<float>(width), static_cast<float>(height)};
      renderer_->resize(width, height);
      engine::Director::instance().setFrameSize(surface_);
      std::cout << "web: surface " << width << "x" << height << std::endl;
    }
    placeCanvas();
  }

  desktop::SurfaceFit windowFit() const {
    return desktop::SurfaceFit::compute(surface_, {static_cast<float>(tidyburg_window_width()),
                                                   static_cast<float>(tidyburg_window_height())});
  }

  void placeCanvas() {
    const desktop::SurfaceFit fit = windowFit();
    tidyburg_place_canvas(static_cast<int>(surface_.width), static_cast<int>(surface_.height),
                          fit.x, fit.y, fit.width, fit.height);
  }

  // A person at the page takes over from the player.
  void personTookOver() {
    if (player_ && !autoplayDone_ && !player_->stopped()) player_->stop();
  }

  void press(engine::Vec2 window) {
    engine::WebAudio::unlock();
    if (down_ || !windowFit().contains(window)) return;
    personTookOver();
    down_ = true;
    touch(engine::TouchPhase::Began, window);
  }

  void touch(engine::TouchPhase phase, engine::Vec2 window) {
    const engine::Vec2 pixel = windowFit().windowToSurface(window, surface_);
    engine::Director::instance().queueTouch(phase,
                                            engine::Director::instance().surfaceToDesign(pixel));
  }

  void release(engine::Vec2 window) {
    if (!down_) return;
    down_ = false;
    touch(engine::TouchPhase::Ended, window);
  }

  // The finger is gone without a release the game will see: a held tool or piece goes back.
  void cancel() {
    if (!down_) return;
    down_ = false;
    engine::Director::instance().queueTouch(engine::TouchPhase::Cancelled, {});
  }

  static engine::Vec2 at(long x, long y) { return {static_cast<float>(x), static_cast<float>(y)}; }

  // The touch of `id` among the changed touches of `event`, if it changed.
  static const EmscriptenTouchPoint* changed(const EmscriptenTouchEvent& event, long id) {
    for (int i = 0; i < event.numTouches; ++i)
      if (event.touches[i].isChanged && event.touches[i].identifier == id) return &event.touches[i];
    return nullptr;
  }

  static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      // The first finger plays; others are ignored while it is down.
      if (host.finger_) return EM_TRUE;
      for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        if (!point.isChanged) continue;
        host.press(at(point.clientX, point.clientY));
        if (host.down_) host.finger_ = point.identifier;
        break;
      }
      return EM_TRUE;
    }
    if (!host.finger_) return EM_TRUE;
    const EmscriptenTouchPoint* point = changed(*event, *host.finger_);
    if (point == nullptr) return EM_TRUE;
    const engine::Vec2 window = at(point->clientX, point->clientY);
    if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
      host.touch(engine::TouchPhase::Moved, window);
    } else if (type == EMSCRIPTEN_EVENT_TOUCHEND) {
      host.finger_.reset();
      host.release(window);
    } else {
      host.finger_.reset();
      host.cancel();
    }
    return EM_TRUE;
  }

  static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    if (host.finger_ || event->button != 0) return EM_FALSE;
    const engine::Vec2 window = at(event->clientX, event->clientY);
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
      host.press(window);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
      if (host.down_) host.touch(engine::TouchPhase::Moved, window);
    } else if (type == EMSCRIPTEN_EVENT_MOUSEUP) {
      host.release(window);
    }
    return EM_FALSE;
  }

  static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    engine::WebAudio::unlock();
    if (std::string(event->key) != "Escape") return EM_FALSE;
    if (event->repeat == 0) {
      host.personTookOver();
      engine::Director::instance().queueKey(engine::KeyCode::Back,
                                            type == EMSCRIPTEN_EVENT_KEYDOWN);
    }
    return EM_TRUE;
  }

  static EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    const bool hidden = event->hidden != 0;
    if (hidden == host.hidden_) return EM_FALSE;
    host.hidden_ = hidden;
    engine::WebAudio::setPageHidden(hidden);
    if (hidden) {
      host.cancel();
      host.finger_.reset();
      host.app_->applicationDidEnterBackground();
    } else {
      host.last_ = emscripten_get_now();
      host.app_->applicationWillEnterForeground();
    }
    return EM_FALSE;
  }

  static EM_BOOL onResize(int, const EmscriptenUiEvent*, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    if (!host.hidden_) host.followWindow();
    return EM_FALSE;
  }

  static EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void* self) {
    auto& host = *static_cast<WebHost*>(self);
    host.cancel();
    host.finger_.reset();
    return EM_FALSE;
  }

  void listen() {
    const char* document = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_touchstart_callback(document, this, EM_TRUE, &WebHost::onTouch);
    emscripten_set_touchmove_callback(document, this, EM_TRUE, &WebHost::onTouch);
    emscripten_set_touchend_callback(document, this, EM_TRUE, &WebHost::onTouch);
    emscripten_set_touchcancel_callback(document, this, EM_TRUE, &WebHost::onTouch);
    emscripten_set_mousedown_callback(document, this, EM_TRUE, &WebHost::onMouse);
    emscripten_set_mousemove_callback(document, this, EM_TRUE, &WebHost::onMouse);
    emscripten_set_mouseup_callback(document, this, EM_TRUE, &WebHost::onMouse);
    emscripten_set_keydown_callback(window, this, EM_TRUE, &WebHost::onKey);
    emscripten_set_keyup_callback(window, this, EM_TRUE, &WebHost::onKey);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebHost::onVisibility);
    emscripten_set_resize_callback(window, this, EM_TRUE, &WebHost::onResize);
    emscripten_set_blur_callback(window, this, EM_TRUE, &WebHost::onBlur);
  }

  desktop::Options options_;
  web::WebHostServices services_;
  desktop::SceneChangeLog sceneLog_;
  std::unique_ptr<engine::CanvasRenderer> renderer_;
  std::unique_ptr<engine::Application> app_;
  engine::Size surface_;
  web::SurfaceSize opening_;
  Window window_;
  std::vector<std::uint8_t> rgba_;
  player::DirectorInput playerInput_;
  std::unique_ptr<player::Player> player_;
  std::chrono::steady_clock::time_point autoplayStarted_;
  bool autoplayDone_ = false;
  double stepsEnded_ = 0;  // when the last frame's autoplay steps ended
  std::map<std::string, std::string, std::less<>> flushed_;
  std::optional<long> finger_;  // the touch that plays
  bool down_ = false;
  bool hidden_ = false;
  double last_ = 0;
  int frames_ = 0;
};

void animationFrame(void* host) {
  static_cast<WebHost*>(host)->animationFrame();
}

}  // namespace

int main() {
  web::PageOptions page = web::parsePageAddress(takeText(tidyburg_page_query()));
  if (page.options.startScreen) {
    try {
      desktop::checkStartScreen(*page.options.startScreen);
    } catch (const desktop::CommandLineError& error) {
      page.problems.emplace_back(error.what());
      page.options.startScreen.reset();
    }
  }
  for (const std::string& problem : page.problems) tidyburg_show_problem(problem.c_str());
  static WebHost host(page.options);
  host.start();
  emscripten_set_main_loop_arg(&animationFrame, &host, 0, 0);
  return 0;
}
