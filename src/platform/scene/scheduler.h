#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace quillby {

/// A started routine or a delayed call.
struct Task : std::enable_shared_from_this<Task> {
  Component* owner = nullptr;
  std::string name;
  Routine routine;
  /// The innermost routine, which is the one to go on with.
  Routine::Frame resumePoint;
  std::function<void()> call;
  /// Ticks between repeats of `call`; 0 for a single call.
  std::int64_t period = 0;
  std::vector<std::shared_ptr<Task>> waiters;
  bool isRoutine = false;
  bool executing = false;
  bool over = false;
};

/// Keeps the waiting routines and delayed calls, and runs those that are due in the order in which
/// they were scheduled.
class Scheduler {
 public:
  Running start(Component& owner, Routine routine, std::string_view name);
  void invoke(Component& owner, float delay, std::int64_t period, std::function<void()> call,
              std::string_view name);
  /// A task that is executing goes on to its next wait, and is freed then.
  void stop(const std::shared_ptr<Task>& task);
  void schedule(std::shared_ptr<Task> task, Wait wait);

  void runDue();
  void runEndOfFrame();

 private:
  struct Entry {
    std::shared_ptr<Task> task;
    std::int64_t due;
    bool unscaled;
  };

  static std::shared_ptr<Task> newTask(Component& owner, std::string_view name);
  void execute(const std::shared_ptr<Task>& task);

  std::vector<Entry> waiting_;
  std::vector<std::shared_ptr<Task>> atEndOfFrame_;
};

}  // namespace quillby
