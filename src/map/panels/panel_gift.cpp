/*
 * Draws one pack at random, makes it the only active one and slides it from above into place.
 * `num` carries the drawn index from the opening to the closing, which resets it to -1, so that a
 * further close finds no pack to move.
 */
#include "map/panels/panel_gift.h"

namespace quillby {
namespace {

constexpr Vec3 kAbove{0, 720, 0};
constexpr Vec3 kBelow{0, -750, 0};
constexpr float kSlideSeconds = 0.5f;

}  // namespace

void PanelGift::GiftPanelShow() {
  object().show();
  selectPanel();
}

void PanelGift::selectPanel() {
  num = Random::game().range(0, static_cast<int>(giftPanels.size()));
  logging::debug("num: {}", num);
  logging::debug("panels.Length: {}", giftPanels.size());
  Object& pack = *giftPanels.at(num);
  for (const auto& each : giftPanels) {
    each->setActive(each.get() == &pack);
  }
  // The last close may have left the pack down at -750, so it is put at 720 before it slides in.
  pack.localPosition = kAbove;
  tween::moveLocal(pack, Vec3(0), kSlideSeconds).ease(Ease::OutBack);
}

void PanelGift::CLoseLayer() {
  if (num >= 0) {
    tween::moveLocal(*giftPanels.at(std::exchange(num, -1)), kBelow, kSlideSeconds);
  }
  object().hide();
}

}  // namespace quillby
