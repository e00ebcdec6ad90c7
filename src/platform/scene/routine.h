#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace quillby {

struct Task;

/// A timed step sequence, written as a coroutine. `Component::start` runs one; another routine can
/// `co_await` it to run it as one of its own steps. Write routines as member functions that take
/// their parameters by value, never as capturing lambdas.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct Finish {
    static bool await_ready() noexcept { return false; }
    static std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    static void await_resume() noexcept {}
  };

  struct promise_type {
    Task* task = nullptr;
    Frame caller;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    static std::suspend_always initial_suspend() noexcept { return {}; }
    static Finish final_suspend() noexcept { return {}; }
    static void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine();

  static bool await_ready() noexcept { return false; }
  std::coroutine_handle<> await_suspend(Frame caller) noexcept;
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// What a routine waits for. Made by the functions below.
struct [[nodiscard]] Wait {
  enum class Kind { GameTime, RealTime, EndOfFrame };
  Kind kind;
  std::int64_t ticks;

  static bool await_ready() noexcept { return false; }
  void await_suspend(Routine::Frame frame) const;
  static void await_resume() noexcept {}
};

/// Waits in game time, and at least one frame.
Wait seconds(float duration);
/// Waits whatever the time scale is.
Wait realSeconds(float duration);
Wait nextFrame();
Wait endOfFrame();

/// A routine that was started. Awaiting it waits until it has finished or was stopped.
class Running {
 public:
  Running() = default;
  explicit Running(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  [[nodiscard]] bool isRunning() const;
  void stop() const;

  [[nodiscard]] bool await_ready() const { return !isRunning(); }
  void await_suspend(Routine::Frame frame) const;
  static void await_resume() noexcept {}

 private:
  std::weak_ptr<Task> task_;
};

}  // namespace quillby
