#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/object.h"

namespace quillby {

struct Clip;
struct MotionSet;

/// Plays the keyframed clips of one file of Assets/Motion on its object and the objects below it.
/// Clips change poses only, and are worked out only when something is drawn or picked. Naming a
/// file, state or trigger that does not exist is logged as a failure.
class Animator : public Component {
 public:
  explicit Animator(std::string_view motionName);

  /// Starts a state from its beginning, blending briefly from the last.
  void play(std::string_view stateName);
  /// Plays the state that the file's "triggers" gives for the name, else the state of that name.
  void setTrigger(std::string_view trigger);
  /// Sets a parameter; a change plays the state that the file's "integers" lists for the value.
  void setInteger(std::string_view parameter, int value);
  [[nodiscard]] int getInteger(std::string_view parameter) const;
  /// Empty while no state plays.
  [[nodiscard]] const std::string& state() const;
  /// The time in the current state in lengths of its clip: 1 or more once it has played through.
  [[nodiscard]] float normalizedTime() const;
  /// Seconds that a state's clip takes.
  [[nodiscard]] float length(std::string_view stateName) const;

  /// Calls `handler` whenever a clip passes an event of this name.
  void on(std::string eventName, Tracked& owner, std::function<void()> handler);
  /// Raised with the state's name when a clip that does not loop reaches its end.
  Event<const std::string&> finished;

  float speed = 1;
  /// Runs on while the game is paused.
  bool unscaled = false;

  /// Brings the poses of the animated objects up to date.
  void applyPose();
  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;

 private:
  void bind();

  const MotionSet* motion_;
  const Clip* clip_ = nullptr;
  const Clip* previous_ = nullptr;
  float time_ = 0;
  float previousTime_ = 0;
  std::vector<Ref<Object>> targets_;
  std::map<std::string, int, std::less<>> integers_;
  Event<const std::string&> events_;
};

}  // namespace quillby
