#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/routine.h"

namespace quillby {

class Object;

/// A behaviour attached to an object. Subclasses override the callbacks that they need.
class Component : public Tracked {
 public:
  ~Component() override;

  [[nodiscard]] Object& object() const { return *object_; }
  [[nodiscard]] bool enabled() const { return enabled_; }
  /// A disabled component gets no per-frame or pointer callbacks and is not drawn; its routines
  /// go on.
  void setEnabled(bool enabled);
  /// Enabled, and on an object that is active in the scene.
  [[nodiscard]] bool isLive() const { return live_; }

  /// Runs `routine` at once up to its first wait. It ends when the object is hidden or destroyed,
  /// and does not start on a hidden one.
  Running start(Routine routine, std::string_view name = {});
  /// Calls `call` after `delay` game seconds, also if the object is hidden by then.
  void invoke(float delay, std::function<void()> call, std::string_view name = {});
  void invokeRepeating(float delay, float period, std::function<void()> call,
                       std::string_view name = {});
  /// Ends the routines and delayed calls that were given this name.
  void stop(std::string_view name);
  void stopAll();
  [[nodiscard]] bool isRunning(std::string_view name) const;

  /// Once, when the object is first active. The scene or template is wired whole by then.
  virtual void onCreate() {}
  virtual void onEnable() {}
  /// Before the first frame in which the component is live; again after each reuse from a pool.
  virtual void onStart() {}
  virtual void onUpdate() {}
  virtual void onDisable() {}
  /// Only if `onCreate` has run.
  virtual void onDestroy() {}
  /// The window was minimised (true) or brought back (false).
  virtual void onAppPause(bool /*paused*/) {}

  // Pointer callbacks go to the object whose `BoxCollider` is topmost under the pointer.
  virtual void onPointerEnter() {}
  virtual void onPointerExit() {}
  virtual void onPointerDown() {}
  /// Goes to the object that was pressed, wherever the pointer is now.
  virtual void onPointerUp() {}
  /// Pressed and released over this object, with no drag taken in between.
  virtual void onPointerClick() {}
  /// Goes to the pressed object and then up its parents until one returns true and takes the drag.
  /// `step` is in screen pixels.
  virtual bool onPointerDrag(Vec2 /*step*/) { return false; }

 private:
  friend class Object;
  friend class Pools;
  friend class Scheduler;
  friend class World;

  void refreshLive();

  Object* object_ = nullptr;
  std::vector<std::shared_ptr<Task>> tasks_;
  std::uint64_t order_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;
  bool updates_ = false;
  bool listed_ = false;
};

}  // namespace quillby
