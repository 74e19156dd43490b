#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace player {

// A piece of play that spans frames, written as a coroutine: it looks at the screen, touches it
// and waits for the next frame with `co_await context.frame()`, and it runs other plans with
// `co_await otherPlan(...)` as if they were ordinary calls. The player resumes the innermost
// running plan once a frame, before the frame is run; an exception thrown in a plan travels out
// through the plans that awaited it, as from a function call.
class Plan {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    // Where the driver resumes next frame: always the innermost plan that is running.
    Handle* current = nullptr;
    Handle parent;
    std::exception_ptr error;

    Plan get_return_object() { return Plan(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct Finish {
      bool await_ready() noexcept { return false; }
      // A finished plan hands over to the plan that awaited it, or back to the driver.
      std::coroutine_handle<> await_suspend(Handle done) noexcept {
        promise_type& p = done.promise();
        if (!p.parent) return std::noop_coroutine();
        *p.current = p.parent;
        return p.parent;
      }
      void await_resume() noexcept {}
    };
    Finish final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  Plan() = default;
  explicit Plan(Handle h) : handle_(h) {}
  Plan(Plan&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Plan& operator=(Plan&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Plan(const Plan&) = delete;
  Plan& operator=(const Plan&) = delete;
  ~Plan() { reset(); }

  // --- Driving a plan from outside (the player) -------------------------------------------------
  // Makes this the outermost plan: `current` then always names the plan to resume.
  void start(Handle* current) {
    handle_.promise().current = current;
    *current = handle_;
  }
  bool done() const { return !handle_ || handle_.done(); }
  // Rethrows what ended the plan, if it ended by an exception.
  void rethrowError() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

  // --- Awaiting a plan from another plan ------------------------------------------------------
  bool await_ready() const noexcept { return !handle_; }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
    promise_type& p = handle_.promise();
    p.parent = awaiting;
    p.current = awaiting.promise().current;
    *p.current = handle_;
    return handle_;
  }
  void await_resume() const { rethrowError(); }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
};

}  // namespace player
