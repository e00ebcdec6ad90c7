#pragma once

#include <functional>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace quillby {

/// Makes an object with a `BoxCollider` a button: it swells under the pointer, gives way when
/// pressed, and raises `clicked`. It works while the game is paused.
class Button : public Component {
 public:
  Event<> clicked;
  /// Raised with true when pressed and with false when let go.
  Event<bool> pressed;

  /// Calls a method of `owner` on each click, for as long as the owner lives.
  template <class Owner, class Method, class... Args>
    requires std::is_member_function_pointer_v<Method>
  Button& onClick(Owner& owner, Method method, Args... args) {
    clicked.subscribe(owner, [&owner, method, args...] { (owner.*method)(args...); });
    return *this;
  }
  Button& onClick(std::function<void()> handler);

  /// A button that is not interactable is dimmed and ignores clicks, but still shields.
  void setInteractable(bool interactable);
  [[nodiscard]] bool interactable() const { return interactable_; }

  float hoverScale = 1.04f;
  float pressScale = 0.92f;

  void onDisable() override;
  void onPointerEnter() override;
  void onPointerExit() override;
  void onPointerDown() override;
  void onPointerUp() override;
  void onPointerClick() override;

 private:
  void react();

  bool interactable_ = true;
  bool hovered_ = false;
  bool held_ = false;
};

}  // namespace quillby
