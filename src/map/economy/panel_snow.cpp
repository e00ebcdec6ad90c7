/*
 * Lays out buttons for the levels with fewer than three stars, on pages that stand side by side on
 * one strip, btnPanel. onStart adds the buttons, and finishPages then counts the pages, makes
 * their dots and shows the current one. A drag moves the strip directly, and the first update
 * after the release settles it on a page. A click reads the level from the button's name and hands
 * it to the PanelPlay.
 */
#include "map/economy/panel_snow.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "map/economy/panel_flags.h"
#include "map/panels/panel_play.h"
#include "services/ads/mobile_ads_manager.h"

namespace quillby {
namespace {

constexpr int kMostStars = 3;
constexpr int kColumns = 4;
constexpr float kPageWidth = 480;
constexpr Vec2 kFirstButton{-165, 100};
constexpr Vec2 kButtonPitch{105, -100};
constexpr Vec2 kLoneStarPlace{0, -43};
constexpr Vec2 kFirstDot{-40, -162};
constexpr float kDotPitch = 45;
constexpr float kWidestDotRow = 380;
constexpr float kShownDotAlpha = 0.7f;
// Design pixels that a press may wander and still be a click, and that turn a page.
constexpr float kDragThreshold = 8;
constexpr float kSwipeLength = 240;
constexpr float kTurnSeconds = 0.25f;

PanelPlay& chooseLevelNamedBy(const Object& object) {
  Commondata::isGotoPlayPanel = true;
  GameDataManager::Instance->setLevelNumber(levelNamedBy(object));
  return PanelPlay::find();
}

}  // namespace

void SnowLevelButtonSprite::snowLevelBtnClk() {
  PanelPlay& play = chooseLevelNamedBy(object());
  play.setPanelLevelNum();
  play.PlayMoveIn();
  shieldLayer->show();
}

Vec2 PanelSnow::slotPlace(int slot) {
  // Fills rows from the left, downwards: slot 5 is column 1 of row 1, at (-165 + 105, 100 - 100) =
  // (-60, 0).
  return kFirstButton + Vec2(slot % kColumns, slot / kColumns) * kButtonPitch;
}

void PanelSnow::buttonClicked() {
  chooseLevelNamedBy(object()).PlayMoveIn();
  shieldLayer->show();
}

void PanelSnow::snowPanelShow() {
  MobileAdsManager::Instance->HideBannerAds();
  ap->button_click.play_withoutGM(ap);
  GameData::isPanelOpen = true;
  object().show();
  shieldLayer->show();
  snowMission->hide();
}

void PanelSnow::CloseLayer() {
  ap->button_click.play_withoutGM(ap);
  object().hide();
  shieldLayer->hide();
  notePanelClosed();
}

void PanelSnow::onStart() {
  const int results = static_cast<int>(GameData::level_infos.size());
  // Goes one level past the results, to include the one to be played next, but not beyond the last
  // level of the game.
  for (int level = 1; level <= std::min(results + 1, Commondata::GameTotalLevelNumber); ++level) {
    const int stars = GameDataManager::Instance->getLevelStars(level);
    if (stars < kMostStars) {
      addButton(level, stars);
    }
  }
  finishPages();
}

void PanelSnow::TestAddLevelSprite() {
  constexpr int kSamples = 30;
  for (Object* button : btnPanel->children()) {
    button->destroy();
  }
  // Without this the samples would be placed behind the buttons just removed, and their stars
  // added to the old total.
  buttons_ = total = z = 0;
  for (int level = 1; level <= kSamples; ++level) {
    addButton(level, 2);
  }
  addButton(kSamples + 1, 0);
  finishPages();
}

void PanelSnow::addButton(int level, int stars) {
  // Read before the next line raises the count. The 14th button finds 13 there, which gives page 1
  // and slot 1, and so lies at (-60 + 480, 100).
  const int page = buttons_ / kButtonsPerPage;
  const int slot = buttons_++ % kButtonsPerPage;
  Object& button = snowLevel.create(btnPanel.get());
  button.name = std::to_string(level);
  button.place(slotPlace(slot) + Vec2(page, 0) * kPageWidth);
  button.child("Label").require<Label>().setNumber(level);
  button.child("snow1").setActive(stars >= 1);
  button.child("snow2").setActive(stars >= 2);
  if (stars == 1) {
    button.child("snow1").place(kLoneStarPlace);
  }
  total += kMostStars - stars;
}

void PanelSnow::finishPages() {
  snowNum->setNumber(total);
  allDone->setActive(buttons_ == 0);
  // The index of the last page, not a count: 12 buttons give 0, 13 give 1, and no buttons give 0
  // as well.
  pages = std::max(0, buttons_ - 1) / kButtonsPerPage;
  // Starts after the dots that exist, so that a second call adds only those still lacking.
  for (int page = static_cast<int>(dots->children().size()); page <= pages; ++page) {
    di.create(dots.get()).place(kFirstDot + Vec2(page, 0) * kDotPitch).name =
        fmt::format("di{}", page);
  }
  // The row is centred, and shrinks to hold the 23 pages that there may be.
  const float length = static_cast<float>(pages) * kDotPitch;
  // Stays 1 up to a length of 380. With 23 pages the row is 22 * 45 = 990 long and shrinks to
  // about 0.38. The offset in y below keeps the dots at the same height at any scale.
  const float scale = kWidestDotRow / std::max(length, kWidestDotRow);
  dots->setScale(scale).place({-(kFirstDot.x + length / 2) * scale, kFirstDot.y * (1 - scale)});
  dots->setActive(pages > 0);
  swipeHint->setActive(pages > 0);
  showPage();
}

bool PanelSnow::onPointerDrag(Vec2 step) {
  dragged_ += step.x / screen::density();
  // Once begun, a drag stays one even if the pointer comes back to where it started. None begins
  // while time stands still.
  dragging_ = Time::scale() != 0 && (dragging_ || std::abs(dragged_) >= kDragThreshold);
  if (dragging_) {
    // A page turn still under way would pull the strip against the pointer.
    tween::cancel(*btnPanel);
    btnPanel->localPosition.x = dragged_ - static_cast<float>(z) * kPageWidth;
  }
  return dragging_;
}

void PanelSnow::onUpdate() {
  if (Input::pointerHeld()) {
    return;
  }
  // Cleared after each release, so that small movements of several clicks do not add up to a drag.
  const float swipe = std::exchange(dragged_, 0);
  if (!std::exchange(dragging_, false)) {
    return;
  }
  if (std::abs(swipe) > kSwipeLength) {
    // A swipe to the right goes back a page: 300 to the right on page 2 leads to page 1. At either
    // end, or at 240 and less, the strip slides back to the page it was on.
    z = std::clamp(swipe > 0 ? z - 1 : z + 1, 0, pages);
  }
  showPage();
}

void PanelSnow::showPage() {
  tween::moveLocal(*btnPanel, {static_cast<float>(-z) * kPageWidth, 0, 0}, kTurnSeconds)
      .ease(Ease::OutCubic);
  for (int page = 0; page <= pages; ++page) {
    Object& dot = dots->child(fmt::format("di{}", page));
    dot.tint.a = page == z ? kShownDotAlpha : 1;
    dot.require<Sprite>().set(page == z ? "dot_selected" : "dot");
  }
}

}  // namespace quillby
