/*
 * Animates the short texts over the board: points, combos and the notice that no move is left. The
 * points marker stays shrunk to nothing and spawns a copy for each award, while the combo text is
 * one label that is scaled up and back to zero.
 */
#include "level_ui/hud_pop_up.h"

namespace quillby {
namespace {

constexpr Vec3 kPointsScale{0.05f, 0.05f, 1};
constexpr float kPointsLift = 0.1f;
constexpr float kPointsRiseSeconds = 2;
constexpr float kPointsLifeSeconds = 0.7f;

constexpr float kComboSwell = 1.5f;
constexpr float kComboSpringSeconds = 0.5f;
constexpr float kComboHoldSeconds = 1;

constexpr float kNoticeSeconds = 0.5f;

}  // namespace

void HUDPopUp::setUp() {
  ScoreLabel = object().get<Label>();
  object().localScale = {0, 0, 1};
}

void HUDPopUp::display(int points) {
  if (points == 0) {
    return;
  }
  object().show();
  Object& copy = object().source().createAt(object().position(), object().parent());
  copy.localScale = kPointsScale;
  copy.require<Label>().text = fmt::format("+{}", points);
  // The board rests below the origin, so the height in its own frame lies above the cell.
  Vec3 top = copy.position();
  top.y = copy.localPosition.y + kPointsLift;
  tween::move(copy, top, kPointsRiseSeconds).ease(Ease::OutCirc);
  // The copy goes after 0.7 of the 2 seconds of its rise; the easing is fast at first, so it has
  // covered about three quarters of the way by then.
  copy.destroyAfter(kPointsLifeSeconds);
}

void ComboPopUp::onCreate() {
  combotxt = object().require<Label>();
  // The authored scale has to be kept before it is zeroed, since `popUp` springs back to it.
  oriScale = std::exchange(object().localScale, Vec3(0));
}

Routine ComboPopUp::popUp(Ref<Label> label, Vec3 restScale, int count) {
  label->object().setScale(0);
  label->text = fmt::format("Combo\n{}", count);
  tween::scale(label->object(), restScale * kComboSwell, kComboSpringSeconds)
      .ease(Ease::OutElastic);
  co_await seconds(kComboSpringSeconds);
  tween::scale(label->object(), restScale, kComboSpringSeconds).ease(Ease::OutElastic);
  // The second spring takes half of this second, so the count rests for the other half before it
  // vanishes.
  co_await seconds(kComboHoldSeconds);
  label->object().setScale(0);
}

void NoMoreMoves::onStart() {
  tween::scale(object(), object().localScale * Vec3(2, 2, 1), kNoticeSeconds).ease(Ease::OutBounce);
}

}  // namespace quillby
