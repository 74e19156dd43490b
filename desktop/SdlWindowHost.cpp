// The window host: an SDL window showing the canvas surface, the mouse as the one finger,
// Escape/Backspace as the back key, F11 for full screen, and SDL_mixer for sound. Frames follow
// real time at the director's animation interval, with each step clamped so that a stall (a
// dragged window, a debugger) does not make the game jump. Closing the window ends the run, and so
// do SIGINT and SIGTERM before the next frame (StopSignal.h).

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "desktop/Autoplay.h"
#include "desktop/GameSession.h"
#include "desktop/HostRun.h"
#include "desktop/InputRecorder.h"
#include "desktop/ScriptRunner.h"
#include "desktop/StopSignal.h"
#include "desktop/SurfaceFit.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/core/Director.h"
#include "engine/platform/Log.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/RenderBackend.h"

namespace desktop {

namespace {

constexpr double kMaxStep = 1.0 / 20.0;

struct SdlDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

// SDL's video and event subsystems for the lifetime of the run; SDL_Quit also closes whatever
// the audio backend left open.
class SdlVideo {
 public:
  SdlVideo() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
      throw RunError(std::string("cannot start the window system: ") + SDL_GetError());
    if (showsNothing(SDL_GetCurrentVideoDriver())) {
      SDL_Quit();
      throw RunError(
          "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
          "--headless runs without one");
    }
  }
  ~SdlVideo() { SDL_Quit(); }
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

 private:
  // Without a display SDL falls back to drivers that draw into memory: the window would run
  // unseen until killed. Only someone who names such a driver (SDL_VIDEODRIVER) wants that.
  static bool showsNothing(const char* driver) {
    if (driver == nullptr) return true;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return false;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked == nullptr || name != asked;
  }
};

// The window, made before the session: with OpenGL ES the session's renderer draws through the
// window's context, which must be current when the renderer is chosen.
struct OpenedWindow {
  SdlPtr<SDL_Window> window;
  SDL_GLContext gl = nullptr;  // with --renderer gles
};

OpenedWindow openWindow(const Options& options) {
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const bool gles = options.renderer == engine::RenderBackend::Gles;
  if (gles) {
    flags |= SDL_WINDOW_OPENGL;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  }
  OpenedWindow opened;
  opened.window.reset(SDL_CreateWindow("Tidyburg", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags));
  if (!opened.window) {
    const std::string why = std::string("cannot create the window: ") + SDL_GetError();
    if (gles) throw RendererUnavailable("--renderer gles: " + why);
    throw RunError(why);
  }
  std::string error;
  if (gles) {
    opened.gl = SDL_GL_CreateContext(opened.window.get());
    if (opened.gl == nullptr)
      throw RendererUnavailable(std::string("--renderer gles: no OpenGL ES 3 context: ") +
                                SDL_GetError());
    if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
  }
  if (!engine::useRenderBackend(options.renderer, error))
    throw RendererUnavailable(std::string("--renderer ") +
                              engine::renderBackendName(options.renderer) + ": " + error);
  return opened;
}

class Window {
 public:
  Window(const Options& options, GameSession& session, OpenedWindow opened)
      : session_(session), window_(std::move(opened.window)), gl_(opened.gl) {
    surface_ = {static_cast<float>(options.width), static_cast<float>(options.height)};
    fullscreen_ = options.fullscreen;
    if (gl_ != nullptr) return;  // the frames go straight to the context's frame buffer
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) throw RunError(std::string("cannot draw into the window: ") + SDL_GetError());
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, options.width, options.height));
    if (!texture_)
      throw RunError(std::string("cannot create the frame texture: ") + SDL_GetError());
  }

  // Handles every waiting event; false once the window has been closed.
  bool pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT:
          return false;
        case SDL_WINDOWEVENT:
          onWindowEvent(event.window);
          break;
        case SDL_APP_WILLENTERBACKGROUND:
          session_.enterBackground();
          break;
        case SDL_APP_DIDENTERFOREGROUND:
          session_.enterForeground();
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
          if (!takenOver(event)) onKey(event.key);
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (takenOver(event)) break;
          if (event.button.button == SDL_BUTTON_LEFT) onPress({event.button.x, event.button.y});
          break;
        case SDL_MOUSEMOTION:
          if (touchDown_) touch(engine::TouchPhase::Moved, {event.motion.x, event.motion.y});
          break;
        case SDL_MOUSEBUTTONUP:
          if (event.button.button == SDL_BUTTON_LEFT && touchDown_) {
            touchDown_ = false;
            touch(engine::TouchPhase::Ended, {event.button.x, event.button.y});
          }
          break;
        default:
          break;
      }
    }
    return true;
  }

  // While the built-in player plays (attract mode), the first real click or key stops it; that
  // click or key is the person taking over and does not reach the game.
  void attract(std::function<void()> stopPlayer) { stopPlayer_ = std::move(stopPlayer); }

  // While recording, the window sends the game at most one touch event a frame, as a script
  // can say it (moves that came in one frame are one move, to where the last went).
  void paceInput(bool pace) { pace_ = pace; }
  void releasePacedInput() {
    if (paced_.empty()) return;
    std::size_t take = 0;
    while (paced_[take].phase == engine::TouchPhase::Moved && take + 1 < paced_.size() &&
           paced_[take + 1].phase == engine::TouchPhase::Moved)
      ++take;
    engine::Director::instance().queueTouch(paced_[take].phase, paced_[take].world);
    paced_.erase(paced_.begin(), paced_.begin() + static_cast<std::ptrdiff_t>(take) + 1);
  }

  void present() {
    if (gl_ != nullptr) {
      int w = 0, h = 0;
      SDL_GL_GetDrawableSize(window_.get(), &w, &h);
      const SurfaceFit fit =
          SurfaceFit::compute(surface_, {static_cast<float>(w), static_cast<float>(h)});
      session_.renderer().present(w, h, static_cast<int>(fit.x), static_cast<int>(fit.y),
                                  static_cast<int>(fit.width + 0.5f),
                                  static_cast<int>(fit.height + 0.5f));
      SDL_GL_SwapWindow(window_.get());
      return;
    }
    const engine::CanvasRenderer& canvas = session_.renderer();
    SDL_UpdateTexture(texture_.get(), nullptr, canvas.data(), canvas.stride());
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    const SurfaceFit fit =
        SurfaceFit::compute(surface_, {static_cast<float>(w), static_cast<float>(h)});
    const SDL_Rect target{static_cast<int>(fit.x), static_cast<int>(fit.y),
                          static_cast<int>(fit.width + 0.5f), static_cast<int>(fit.height + 0.5f)};
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
    SDL_RenderPresent(renderer_.get());
  }

 private:
  struct Point {
    int x, y;
  };

  SurfaceFit windowFit() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return SurfaceFit::compute(surface_, {static_cast<float>(w), static_cast<float>(h)});
  }

  static engine::Vec2 toVec(Point p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

  void onPress(Point p) {
    if (touchDown_ || !windowFit().contains(toVec(p))) return;
    touchDown_ = true;
    touch(engine::TouchPhase::Began, p);
  }

  void touch(engine::TouchPhase phase, Point p) {
    const engine::Vec2 pixel = windowFit().windowToSurface(toVec(p), surface_);
    queue(phase, engine::Director::instance().surfaceToDesign(pixel));
  }

  void queue(engine::TouchPhase phase, engine::Vec2 world) {
    if (pace_)
      paced_.push_back({phase, world});
    else
      engine::Director::instance().queueTouch(phase, world);
  }

  // The finger is gone without a release the game will see: a held tool or piece must go back.
  void cancelTouch() {
    if (!touchDown_) return;
    touchDown_ = false;
    queue(engine::TouchPhase::Cancelled, {});
  }

  bool takenOver(const SDL_Event& event) {
    if (event.type == SDL_KEYUP) return swallowedKeys_.erase(event.key.keysym.sym) > 0;
    if (!stopPlayer_) return false;
    if (event.type == SDL_KEYDOWN) swallowedKeys_.insert(event.key.keysym.sym);
    std::function<void()> stop = std::move(stopPlayer_);
    stopPlayer_ = {};
    stop();
    return true;
  }

  void onWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
      // Focus and minimising, not shown/hidden: X11 reports the window hidden and shown again
      // while it is being mapped, which is no trip to the background.
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED:
        cancelTouch();
        session_.enterBackground();
        break;
      case SDL_WINDOWEVENT_LEAVE:
        // A drag that leaves the window would be released where the game cannot see it.
        cancelTouch();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED:
        if ((SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) == 0)
          session_.enterForeground();
        break;
      default:
        break;
    }
  }

  void onKey(const SDL_KeyboardEvent& e) {
    const bool pressed = e.type == SDL_KEYDOWN;
    switch (e.keysym.sym) {
      case SDLK_ESCAPE:
      case SDLK_BACKSPACE:
      case SDLK_AC_BACK:
        if (e.repeat == 0) engine::Director::instance().queueKey(engine::KeyCode::Back, pressed);
        break;
      case SDLK_F11:
        if (pressed && e.repeat == 0) {
          fullscreen_ = !fullscreen_;
          SDL_SetWindowFullscreen(window_.get(), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
        break;
      default:
        break;
    }
  }

  GameSession& session_;
  engine::Size surface_;
  SdlPtr<SDL_Window> window_;
  // The process keeps the context to its end: the pictures' device copies are released into it.
  SDL_GLContext gl_ = nullptr;
  SdlPtr<SDL_Renderer> renderer_;
  SdlPtr<SDL_Texture> texture_;
  bool fullscreen_ = false;
  bool touchDown_ = false;
  std::function<void()> stopPlayer_;
  std::set<SDL_Keycode> swallowedKeys_;
  struct PacedTouch {
    engine::TouchPhase phase;
    engine::Vec2 world;
  };
  bool pace_ = false;
  std::vector<PacedTouch> paced_;
};

double secondsBetween(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

int runWindow(const HostRun& run) {
  SdlVideo video;
  OpenedWindow opened = openWindow(run.options);
  std::unique_ptr<engine::AudioEngine> output = engine::SdlMixerAudio::open();
  if (!output) engine::log("no audio device: sounds are logged but not played");
  GameSession session(run.options, std::move(output));
  session.createApplication();
  Window window(run.options, session, std::move(opened));
  session.launch();

  std::string error;
  const std::unique_ptr<InputRecorder> recorder = recorderFor(run.options, error);
  if (!error.empty()) throw RunError(error);
  // A recorded session runs fixed steps, as the headless replay will, and paces its input.
  window.paceInput(recorder != nullptr);

  std::unique_ptr<Autoplay> autoplay;
  if (run.options.autoplay) {
    autoplay = std::make_unique<Autoplay>(*run.options.autoplay, true, recorder.get(), nullptr);
    window.attract([&] { autoplay->stop(); });
  }
  bool failureShown = false;

  std::unique_ptr<ScriptRunner> runner;
  if (run.script)
    runner = std::make_unique<ScriptRunner>(
        *run.script, run.scriptName,
        [&](const std::filesystem::path& f, std::string& e) { return session.saveShot(f, e); },
        &GameSession::writeDump);

  const engine::Director& director = engine::Director::instance();
  Uint64 last = SDL_GetPerformanceCounter();
  bool first = true;
  while (stopSignal() == 0 && window.pumpEvents()) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double interval = director.getAnimationInterval();
    const double elapsed = first ? interval : secondsBetween(last, start);
    first = false;
    last = start;
    const auto dt = static_cast<float>(recorder ? interval : std::clamp(elapsed, 0.0, kMaxStep));
    window.releasePacedInput();
    if (autoplay && !autoplay->stopped()) {
      autoplay->beforeFrame();
      if (autoplay->failed() && !failureShown) {
        failureShown = true;
        engine::log(autoplay->failure());
      }
    }
    if (runner && !runner->prepareFrame(dt)) break;
    session.frame(dt);
    if (recorder) recorder->frameDone(dt);
    window.present();
    const double spent = secondsBetween(start, SDL_GetPerformanceCounter());
    if (spent < interval) SDL_Delay(static_cast<Uint32>((interval - spent) * 1000.0));
  }
  if (recorder && !recorder->finish(error)) throw RunError(error);
  return 0;
}

}  // namespace desktop
