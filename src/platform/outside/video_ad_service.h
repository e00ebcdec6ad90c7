#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/core/ref.h"

namespace quillby {

/// How a video ended: COMPLETED when it ran to its end.
enum class ShowCompletionState { SKIPPED, COMPLETED, UNKNOWN };

/// The video-ad service: named placements, each loaded and then shown once. Its callbacks come in
/// later frames, and never after it is gone.
class VideoAdService : public Tracked {
 public:
  using Failed = std::function<void(const std::string& error, const std::string& message)>;

  struct ShowCallbacks {
    std::function<void()> started;
    std::function<void()> clicked;
    std::function<void(ShowCompletionState)> completed;
    Failed failed;
  };

  /// The placement `rewardedPlacement` counts down; any other can be closed at once.
  explicit VideoAdService(std::string rewardedPlacement);

  void initialise(const std::string& gameId, std::function<void()> done, Failed failed);
  [[nodiscard]] bool isInitialised() const { return initialised_; }
  void load(const std::string& placement, std::function<void()> loaded, Failed failed);
  void show(const std::string& placement, const ShowCallbacks& callbacks);

 private:
  void later(std::function<void()> answer, float delay = 0);
  void fail(Failed failed, const char* error, const char* message);

  std::string rewardedPlacement_;
  std::set<std::string> loaded_;
  bool initialised_ = false;
};

}  // namespace quillby
