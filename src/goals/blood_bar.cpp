/*
 * Shows health as a filled bar with a count: `BloodBar1` changes only when `setBoolBarStatus` is
 * called, while `BloodBar` builds its children once in `onCreate` and copies its fields into them
 * in every `onUpdate`.
 */
#include "goals/blood_bar.h"

namespace quillby {
namespace {

constexpr Vec2 kPlainBarSize{80, 13};

std::string bloodText(int left, int full) {
  return fmt::format("{}/{}", left, full);
}

}  // namespace

void BloodBar1::setBoolBarStatus() {
  blood_label->text = bloodText(current_count, total_count);
  // A total of 0 gives an empty bar instead of a division by zero; 30 of 40 gives 0.75.
  const float share =
      total_count > 0 ? static_cast<float>(current_count) / static_cast<float>(total_count) : 0;
  object().require<Slider>().setValue(share);
}

void BloodBar::onCreate() {
  // Half the size to the right and down, (40, -6.5), which makes the object's own position the
  // bar's top left corner.
  const Vec2 centre = kPlainBarSize * Vec2(0.5f, -0.5f);
  object().addChild("groove", centre).add<Sprite>(theSkin.groove, kPlainBarSize);
  fill_ = object().addChild("fill", centre).add<Sprite>(theSkin.fill, kPlainBarSize);
  label_ = object().addChild("counts", centre).add<Label>("", theSkin.text);
}

void BloodBar::onUpdate() {
  if (const Camera* camera = Camera::of(object().effectiveLayer())) {
    object().setPosition(camera->screenToWorld({positionX, positionY}));
  }
  fill_->fillAmount = std::clamp(bloodValue, 0.f, 1.f);
  label_->text = bloodText(current_count, total_count);
}

}  // namespace quillby
