/*
 * Runs routines and delayed calls as tasks that their owner component also lists. A task goes
 * through execute, which either ends it by way of stop or leaves it queued for a later runDue or
 * runEndOfFrame. A routine queues itself through what it awaits, while a repeating call is queued
 * again by execute.
 */
#include "platform/scene/scheduler.h"

#include "platform/core/time.h"
#include "platform/scene/world.h"

namespace quillby {

std::shared_ptr<Task> Scheduler::newTask(Component& owner, std::string_view name) {
  auto task = std::make_shared<Task>();
  task->owner = &owner;
  task->name = name;
  owner.tasks_.push_back(task);
  return task;
}

Running Scheduler::start(Component& owner, Routine routine, std::string_view name) {
  const auto task = newTask(owner, name);
  task->isRoutine = true;
  task->routine = std::move(routine);
  task->resumePoint = task->routine.frame_;
  // Must be set before the first resume, because a wait inside the routine finds its task through
  // the promise.
  task->resumePoint.promise().task = task.get();
  execute(task);
  return Running(task);
}

void Scheduler::invoke(Component& owner, float delay, std::int64_t period,
                       std::function<void()> call, std::string_view name) {
  auto task = newTask(owner, name);
  task->call = std::move(call);
  task->period = period;
  schedule(std::move(task), seconds(delay));
}

void Scheduler::stop(const std::shared_ptr<Task>& task) {
  if (!task->over) {
    task->over = true;
    std::erase(task->owner->tasks_, task);
    for (auto& waiter : std::exchange(task->waiters, {})) {
      schedule(std::move(waiter), {Wait::Kind::RealTime, 0});
    }
  }
  // A coroutine frame must not be destroyed while it runs. If a task stops itself, execute calls
  // stop again once control is back, and this part then frees it.
  if (!task->executing) {
    task->routine = {};
    task->call = nullptr;
  }
}

void Scheduler::schedule(std::shared_ptr<Task> task, Wait wait) {
  if (task->over) {
    return;
  }
  if (wait.kind == Wait::Kind::EndOfFrame) {
    atEndOfFrame_.push_back(std::move(task));
    return;
  }
  const bool unscaled = wait.kind == Wait::Kind::RealTime;
  waiting_.push_back({std::move(task), Time::ticks(unscaled) + wait.ticks, unscaled});
}

void Scheduler::execute(const std::shared_ptr<Task>& task) {
  if (task->over) {
    return;
  }
  task->executing = true;
  guarded(task->owner->object(), [&task] {
    if (task->isRoutine) {
      task->resumePoint.resume();
      // Rethrows an error stored in the routine, so that it surfaces inside guarded.
      task->routine.await_resume();
    } else {
      task->call();
    }
  });
  task->executing = false;

  const bool finished = task->isRoutine ? task->routine.frame_.done() : task->period == 0;
  if (finished || task->over) {
    stop(task);
  } else if (!task->isRoutine) {
    // The period counts from now and not from the missed due time: with a period of 10, a call due
    // at 100 but run at 103 is next due at 113.
    schedule(task, {Wait::Kind::GameTime, task->period});
  }
}

void Scheduler::runDue() {
  // Due tasks are gathered first because running them can add to waiting_. Whatever they schedule
  // waits for the next runDue, even with 0 ticks, and a task stopped by an earlier one in the list
  // is skipped by execute.
  std::vector<std::shared_ptr<Task>> due;
  std::erase_if(waiting_, [&due](const Entry& entry) {
    const bool isDue = entry.due <= Time::ticks(entry.unscaled);
    if (isDue) {
      due.push_back(entry.task);
    }
    return isDue || entry.task->over;
  });
  for (const auto& task : due) {
    execute(task);
  }
}

void Scheduler::runEndOfFrame() {
  // The list is emptied before the loop, so a task that awaits the end of the frame again runs in
  // the next call and not in this one.
  for (const auto& task : std::exchange(atEndOfFrame_, {})) {
    execute(task);
  }
}

}  // namespace quillby
