/*
 * Runs a component's life from its object's activity and its own enabled flag, and hands its
 * routines and delayed calls to the current world's scheduler.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/scene/world.h"

namespace quillby {
namespace {

template <class Test>
void stopTasks(const std::vector<std::shared_ptr<Task>>& tasks, Test isMeant) {
  // Walks a copy, so the component's own list may change while tasks are being stopped.
  for (const auto& task : std::vector(tasks)) {
    if (isMeant(*task)) {
      World::current().scheduler.stop(task);
    }
  }
}

}  // namespace

Component::~Component() {
  stopAll();
}

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Before creation the flag is only stored; the first refresh on an awake object reads it.
  if (created_) {
    refreshLive();
  }
}

Running Component::start(Routine routine, std::string_view name) {
  if (!object_->isActive()) {
    logging::debug("{} is hidden, so its routine does not start", object_->path());
    return {};
  }
  return World::current().scheduler.start(*this, std::move(routine), name);
}

void Component::invoke(float delay, std::function<void()> call, std::string_view name) {
  // A period of 0 marks a single call.
  World::current().scheduler.invoke(*this, delay, 0, std::move(call), name);
}

void Component::invokeRepeating(float delay, float period, std::function<void()> call,
                                std::string_view name) {
  World::current().scheduler.invoke(*this, delay, Time::toTicks(period), std::move(call), name);
}

void Component::stop(std::string_view name) {
  stopTasks(tasks_, [name](const Task& task) { return task.name == name; });
}

void Component::stopAll() {
  stopTasks(tasks_, [](const Task&) { return true; });
}

bool Component::isRunning(std::string_view name) const {
  return std::ranges::any_of(tasks_, [name](const auto& task) { return task->name == name; });
}

// Each callback may show or hide the object again, so the state is read afresh after every one.
void Component::refreshLive() {
  if (object_->awake_ && !created_) {
    // Set before the callback, so a nested refresh cannot create twice. A disabled component is
    // created too.
    created_ = true;
    guarded(*object_, [this] { onCreate(); });
  }
  if (!object_->awake_) {
    // Only routines end here; delayed calls outlast hiding.
    stopTasks(tasks_, [](const Task& task) { return task.isRoutine; });
  }
  const bool live = object_->awake_ && enabled_;
  if (live == live_) {
    return;
  }
  // Stored before the callbacks, so a refresh from within one compares against the new state and
  // does not repeat the same callback.
  live_ = live;
  if (live) {
    World::current().enlist(*this);
    guarded(*object_, [this] { onEnable(); });
  } else {
    guarded(*object_, [this] { onDisable(); });
  }
}

}  // namespace quillby
