#include "level_ui/small_behaviours.h"

namespace quillby {
namespace {

constexpr float kStepSeconds = 1;
constexpr float kLiftHeight = 1;
constexpr float kHaloDegreesPerSecond = -300;

}  // namespace

void ScaleMe::onStart() {
  const Vec3 full = std::exchange(object().localScale, Vec3(0));
  tween::scale(object(), full, kStepSeconds).ease(Ease::OutExpo).onDone(*this, [this] {
    onCompete();
  });
}

void ScaleMe::onCompete() {
  if (particle) {
    particle->object().show();
  }
  // The picture's own colour, since the object's tint would fade the particles below it too.
  if (const Ref<Sprite> picture = object().get<Sprite>()) {
    tween::value(object(), picture->color.a, 0, kStepSeconds,
                 [picture](float alpha) { picture->color.a = alpha; });
  }
  // After the fade, so that it has ended when the next round reads the colour.
  Vec3 top = object().position();
  top.y = kLiftHeight;
  tween::move(object(), top, kStepSeconds).onDone(*this, [this] { onCompete(); });
}

void SetRenderQueue::onStart() {
  if (object().get<Drawable>() != nullptr) {
    const int shift = renderQueue - kUsualQueue;
    object().sortingOrder += shift - std::exchange(shift_, shift);
  }
}

void RotateGuangQuan::onUpdate() {
  object().rotation = std::fmod(object().rotation + kHaloDegreesPerSecond * Time::delta(), 360.f);
}

}  // namespace quillby
