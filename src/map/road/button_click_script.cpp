/*
 * Turns drags, coasting and wheel turns into steps for Move, which keeps the camera between the
 * two bounds. Each frame handles the pointer first, then the wheel, then coasting, which runs only
 * while no drag is on. A new drag clears the motion left from the other two.
 */
#include "map/road/button_click_script.h"

#include "data/game_data_manager.h"
#include "map/road/title_path.h"

namespace quillby {
namespace {

constexpr float kLeadOnNode = 30;
constexpr float kUnitsPerScreen = 200;
constexpr float kScreensPerNotch = 0.16f;
/// The share of the wheel's way that is covered in each frame.
constexpr float kWheelEase = 0.3f;

}  // namespace

void ButtonClickScript::onStart() {
  const int passed =
      GameData::IsTest ? GameData::current_lv : GameDataManager::Instance->getCurrentLevelNum() - 1;
  float& z = object().localPosition.z;
  // The camera keeps its scene offset from the first node: placed 20 short of button1_z, it ends
  // 10 past the wanted node after the lead of 30, unless a bound stops it.
  const float wanted = titlePath->nodeOf(passed + 1).position().z + (z - button1_z) + kLeadOnNode;
  z = std::clamp(wanted, startTransform->position().z, endTransform->position().z);
}

void ButtonClickScript::onUpdate() {
  Nativation();
  turnWheel();
  if (!drag && inertion != 0) {
    Move(inertion);
    const float speed = std::max(0.f, std::abs(inertion) - Time::kFrameSeconds * friction);
    inertion = std::copysign(speed, inertion);
  }
}

void ButtonClickScript::Nativation() {
  if (Input::touches().empty()) {
    DesktopNatiovation();
  } else {
    MobileNavigation();
  }
}

void ButtonClickScript::DesktopNatiovation() {
  const float height = Input::pointer().y;
  if (Input::pointerPressed()) {
    // Set on the press, so that the first step is 0 and not the distance from the previous drag.
    lastPosition = height;
    OnBeginDrag();
  }
  if (!Input::pointerHeld()) {
    OnEndDrag();
  } else if (drag) {
    follow(height - std::exchange(lastPosition, height));
  }
}

void ButtonClickScript::MobileNavigation() {
  if (Input::pointerPressed()) {
    OnBeginDrag();
  }
  if (!drag) {
    return;
  }
  float sum = 0;
  for (const Touch& touch : Input::touches()) {
    // A finger that has just landed adds nothing but counts in the average: steps of 10 and 0 give
    // 5.
    if (const auto before = touches.find(touch.finger); before != touches.end()) {
      sum += touch.position.y - before->second;
    }
  }
  rememberTouches();
  // The frame of release leaves inertion alone, so coasting starts from the last real step.
  if (Input::touches().front().phase != Touch::Phase::Ended) {
    follow(sum / static_cast<float>(touches.size()));
  }
}

void ButtonClickScript::OnBeginDrag() {
  if (!Input::pointerOverInterface()) {
    drag = true;
    inertion = 0;
    wheelAhead_ = 0;
    rememberTouches();
  }
}

void ButtonClickScript::rememberTouches() {
  touches.clear();
  for (const Touch& touch : Input::touches()) {
    touches[touch.finger] = touch.position.y;
  }
}

// The ground goes with the pointer, so pulling it down takes the camera on.
void ButtonClickScript::follow(float pointerStep) {
  inertion = -pointerStep;
  Move(inertion);
}

void ButtonClickScript::turnWheel() {
  if (Input::wheel() != 0 && !Input::pointerOverInterface()) {
    inertion = 0;
    wheelAhead_ += Input::wheel() * kScreensPerNotch * screen::size().y;
  }
  // A wheel value of 1 on a screen 1000 pixels high asks for 160 pixels: 48 now, then 33.6, and so
  // on until less than one is left.
  if (std::abs(wheelAhead_) >= 1) {
    const float step = wheelAhead_ * kWheelEase;
    wheelAhead_ -= step;
    Move(step);
  }
}

void ButtonClickScript::Move(float dy) {
  // A screen a frame at most, so that no segment's controller is passed over.
  const float screens = std::clamp(dy / screen::size().y, -1.f, 1.f);
  float& z = object().localPosition.z;
  const float wanted = z + kUnitsPerScreen * screens;
  z = std::clamp(wanted, startTransform->position().z, endTransform->position().z);
  // At a bound the leftover motion is dropped, or the camera would keep pushing against it.
  if (z != wanted) {
    inertion = 0;
    wheelAhead_ = 0;
  }
}

}  // namespace quillby
