/*
 * Prepares a level's goals and starts its play. `onStart` finds the components it works with,
 * hides unused read-outs, builds what the goals call for and starts the status refresh.
 * `startThisGame` then opens play, either from there or by a later call, and serves again after a
 * continue.
 */
#include "goals/winning_conditions.h"

#include "engine/board_layout.h"
#include "engine/game_manager.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {
namespace {

constexpr float kSlatesWakeSeconds = 1.5f;

// The list of goal colours, in the units of its panel.
constexpr float kIconSize = 2.5f;
constexpr float kIconX = 1;
constexpr float kTextX = 5;
constexpr float kRowHeight = 3;
constexpr float kSmallestSide = 1e-7f;

void hideUnless(bool used, const Ref<Label>& caption, const Ref<Label>& value) {
  for (const Ref<Label>& label : {caption, value}) {
    if (!used && label) {
      label->object().hide();
    }
  }
}

}  // namespace

void WinningConditions::onStart() {
  gm = object().require<GameManager>();
  gum = object().require<GameUIManager>();
  bl = object().require<BoardLayout>();
  // Nothing below runs for a level that failed to load, neither the status refresh nor the start
  // of play.
  if (gm->loadFailed) {
    return;
  }

  hideUnless(isTimerGame, timeLabel, timeText);
  hideUnless(isMaxMovesGame, movesLabel, movesText);
  hideUnless(isTreasureGame, treasureLabel, treasureText);
  if (isGetTypesGame) {
    setUpTypes();
  }
  if (std::ranges::any_of(bl->conveyRowArray, [](int way) { return std::abs(way) == 1; })) {
    CreateConveyBoard();
  }
  if (isBossGame) {
    createBossPanel();
  }
  if (isSnowMonsterGame) {
    createSnowMonsterPanel();
  }
  start(updateStatus());
  if (startGameImmediately) {
    startThisGame();
  }
  invoke(kSlatesWakeSeconds, [this] { InitFlipState(); }, "InitFlipState");
}

void WinningConditions::startThisGame() {
  // A level that starts at once is asked again when its board has slid in, perhaps in mid-move.
  if (gm->gameState == GameState::GamePending || awaitsResume_) {
    awaitsResume_ = false;
    GameOverWithOutSpecial = false;
    // A continue may find these routines still running, so each is started only when none of that
    // name is. The name in the test must match the one given to `start`.
    if (isTimerGame && !isRunning("timer")) {
      start(timer(), "timer");
    }
    gm->StartGame();
    if (!isRunning("routineCheck")) {
      start(routineCheck(), "routineCheck");
    }
  }
  UpdateUICountLabel();
}

void WinningConditions::setUpTypes() {
  const std::vector<Template>& skins = gm->pieceTypes[piece_type::kNormal]->skin;
  const int colours = std::min(static_cast<int>(skins.size()), gm->NumOfActiveType);
  // The colours are enrolled before the panel is checked, so the driver gets them even when no
  // list can be shown. Nothing clears `slotList` here, so a second call would enrol them twice.
  for (int slot = 0; slot < colours; ++slot) {
    if (numToGet[slot] > 0) {
      gm->slotList.push_back(slot);
    }
  }
  if (!placeholderPanel) {
    logging::error(
        "Placeholder panel missing for types... unable to create.Check winning conditions script "
        "again!");
    return;
  }

  float y = 0;
  for (const int slot : gm->slotList) {
    y -= kRowHeight;
    Object& icon = skins[slot].create(placeholderPanel.get());
    const Vec2 size = QVXUtils::findObjectBounds(icon).size();
    // The longer side is fitted to the icon size: bounds of 5 by 2 give a scale of 0.5. The tiny
    // minimum prevents a division by zero for empty bounds.
    icon.setScale(kIconSize / std::max({size.x, size.y, kSmallestSide})).place({kIconX, y});
    if (textHolder) {
      desc[slot] = textHolder.create(placeholderPanel.get()).place({kTextX, y}).get<Label>();
    }
  }
}

}  // namespace quillby
