/*
 * Moves control between routines and the scheduler. A nested routine shares its caller's task, and
 * waiting records the frame to go on with, so the scheduler resumes the innermost step directly.
 * When a nested routine ends, control passes straight back to its caller, which rethrows any
 * stored error.
 */
#include "platform/scene/routine.h"

#include "platform/core/time.h"
#include "platform/scene/world.h"

namespace quillby {

std::coroutine_handle<> Routine::Finish::await_suspend(Frame frame) noexcept {
  if (const Frame caller = frame.promise().caller) {
    return caller;
  }
  // The outermost routine has no caller; the no-op handle returns control to the resume() call in
  // Scheduler::execute.
  return std::noop_coroutine();
}

Routine::~Routine() {
  if (frame_) {
    frame_.destroy();
  }
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) noexcept {
  frame_.promise().caller = caller;
  frame_.promise().task = caller.promise().task;
  return frame_;
}

void Routine::await_resume() const {
  if (frame_.promise().error) {
    std::rethrow_exception(frame_.promise().error);
  }
}

void Wait::await_suspend(Routine::Frame frame) const {
  Task& task = *frame.promise().task;
  task.resumePoint = frame;
  World::current().scheduler.schedule(task.shared_from_this(), *this);
}

Wait seconds(float duration) {
  return {Wait::Kind::GameTime, Time::toTicks(duration)};
}

Wait realSeconds(float duration) {
  return {Wait::Kind::RealTime, Time::toTicks(duration)};
}

Wait nextFrame() {
  return {Wait::Kind::RealTime, Time::kTicksPerFrame};
}

Wait endOfFrame() {
  return {Wait::Kind::EndOfFrame, 0};
}

bool Running::isRunning() const {
  const auto task = task_.lock();
  return task && !task->over;
}

void Running::stop() const {
  if (const auto task = task_.lock()) {
    World::current().scheduler.stop(task);
  }
}

void Running::await_suspend(Routine::Frame frame) const {
  Task& waiter = *frame.promise().task;
  waiter.resumePoint = frame;
  // Scheduler::stop empties this list and schedules the waiters, whether the task finished or was
  // stopped.
  task_.lock()->waiters.push_back(waiter.shared_from_this());
}

}  // namespace quillby
