/*
 * Picks at most one hint by the selected level, and shows and closes it through shared flags that
 * a routine polls. The start step finds the hint and raises the flag for opening, which the
 * routine lowers as it brings up the layer. When the waiting flag is raised, the routine closes
 * the layer and the hint is stored as seen. The table's rows, the tags and the list of label terms
 * must keep the same order, since one index serves all three.
 */
#include "map/panels/level_scen_guide_manager.h"

#include "data/game_data_manager.h"
#include "level_ui/tutorial/guide_data.h"
#include "level_ui/tutorial/guide_type_data.h"
#include "map/panels/down_panel_manager.h"

namespace quillby {
namespace {

struct Hint {
  int level;
  // A pointer, so that each question reads the flag as it stands then.
  const bool* seen;
  void (GameDataManager::*storeSeen)(bool);
  const char* child;
  float figureX;
};

// By tag.
constexpr std::array<Hint, 3> kHints{
    {{5, &Guidedata::guide_is_select_spin, &GameDataManager::ChangeLevelLSpin, "bgspin", -216},
     {8, &Guidedata::guide_is_select_snow, &GameDataManager::ChangeLevelLSnow, "bgsnow", -33},
     {11, &Guidedata::guide_is_select_cookit, &GameDataManager::ChangeLevelLCookit, "bgcookie",
      24}}};
constexpr float kFigureY = -81;
constexpr float kPollSeconds = 1;

}  // namespace

int LevelScenGuideManager::dueHint() {
  const auto* hint =
      std::ranges::find(kHints, GameDataManager::Instance->getLevelNumber(), &Hint::level);
  // Level 8 finds the second row and gives 1, or `kNone` once its flag is set. Level 7 finds no
  // row, and the test for the end keeps `seen` from being read there.
  return hint != kHints.end() && !*hint->seen ? static_cast<int>(hint - kHints.begin()) : kNone;
}

void LevelScenGuideManager::onStart() {
  current_tag = dueHint();
  if (current_tag == kSpin) {
    // Opens today's free spin again even if it was used, so that the hint has a spin to lead to.
    // The badge reads this value, so it must be written first.
    store::setInt("DayIsLucky", 0);
    bottomBar->setLuckySpinLblText();
  }
  if (current_tag != kNone) {
    Guidedata::guide_state = true;
    Guidedata::guide_state_selectlayer = true;
  }
  start(levelGuideUpdate(), "levelGuideUpdate");
}

// A level that began with the flag still set would take it for a tutorial and refuse every move.
void LevelScenGuideManager::onDestroy() {
  Guidedata::guide_state = false;
  Guidedata::guide_state_selectlayer = false;
  Guidedata::guide_state_selectlayer_waiting = false;
}

Routine LevelScenGuideManager::levelGuideUpdate() {
  while (true) {
    // The exchange lowers the flag as it reads it, so one request acts once. It may take a second
    // until a request is noticed.
    if (std::exchange(Guidedata::guide_state_selectlayer, false)) {
      TrigerGuideLayer();
    }
    if (std::exchange(Guidedata::guide_state_selectlayer_waiting, false)) {
      closeGuideLayer();
    }
    co_await seconds(kPollSeconds);
  }
}

void LevelScenGuideManager::TrigerGuideLayer() {
  // The flags are shared, so a request can also arrive when this level has no hint.
  if (current_tag == kNone) {
    return;
  }
  const Hint& hint = kHints.at(current_tag);
  object().show();
  Object& bubble = object().child("Panel/SpriteLabelBg");
  bubble.show();
  label->setTerm(GuideTypeData::guideselectl_label.at(current_tag));
  object().child(hint.child).show();
  bubble.child("SpriteMan").place({hint.figureX, kFigureY});
}

void LevelScenGuideManager::closeGuideLayer() {
  Guidedata::guide_state = false;
  if (current_tag != kNone) {
    // Only this marks the hint as seen. If the player leaves the map before, it comes again the
    // next time that the level is selected.
    std::invoke(kHints.at(current_tag).storeSeen, *GameDataManager::Instance, true);
  }
  object().hide();
}

}  // namespace quillby
