/*
 * Passes game events to the kinds on the board, cells before walls, and then to the listeners in
 * the matching slot. Combo, no-more-moves, reset and score events go to listeners alone. The slots
 * are static and outlive a level, so listeners for a new level must be added after onPreGameStart
 * has cleared them.
 */
#include "engine/qvx_relay.h"

#include "engine/game_manager.h"

namespace quillby {
namespace {

template <class Listeners, class... Args>
void tell(const Listeners& listeners, Args... args) {
  // Walks the live vector, so a listener must not add to or clear the slot it is being called
  // from.
  for (const auto& listener : listeners) {
    listener(args...);
  }
}

void tellCells(void (PieceDefinition::*pieceHook)(Board&),
               void (PanelDefinition::*panelHook)(BoardPanel&)) {
  for (Board* cell : QVXUtils::gm->cells()) {
    // An empty cell has no piece to tell, but its panel still hears the event.
    if (cell->isFilled()) {
      (cell->pd()->*pieceHook)(*cell);
    }
    (cell->pnd()->*panelHook)(cell->panel);
  }
}

void tellWalls(void (SubPanelDefinition::*hook)(SubBoardPanel&)) {
  for (SubBoardPanel* wall : QVXUtils::gm->walls()) {
    if (wall->spnd() != nullptr) {
      (wall->spnd()->*hook)(*wall);
    }
  }
}

struct Praise {
  int combo;
  animType effect;
  std::array<AudioPlayer::customAudio AudioPlayer::*, 2> clips;
};

// Ordered from the highest threshold down, because onComboEnd takes the first one reached: a combo
// of 9 misses 10 and gets the entry for 8, while a combo of 3 gets no praise.
constexpr std::array<Praise, 4> kPraises{{
    {10, animType::COMBOAMAZING, {&AudioPlayer::girl_combo, &AudioPlayer::comboHighestFx}},
    {8, animType::COMBOEXCELLENT, {&AudioPlayer::comboHighFx, &AudioPlayer::girl_combo}},
    {6, animType::COMBOGREAT, {&AudioPlayer::comboMidFx, &AudioPlayer::girl_combo}},
    {4, animType::COMBONICE, {&AudioPlayer::comboLowFx, &AudioPlayer::girl_combo}},
}};

}  // namespace

void QVXRelay::onPreGameStart() {
  for (auto* listeners : {&dlgOnGameStart, &dlgOnPlayerMove, &dlgOnBoardStabilize, &dlgOnCombo,
                          &dlgOnComboEnd, &dlgOnNoMoreMoves, &dlgOnBoardReset}) {
    listeners->clear();
  }
  dlgOnScoreIssue.clear();
  dlgOnPieceClick.clear();
  dlgOnPanelClick.clear();
}

void QVXRelay::onGameStart() {
  for (Board* cell : QVXUtils::gm->cells()) {
    cell->onGameStart();
  }
  tellWalls(&SubPanelDefinition::onGameStart);
  tell(dlgOnGameStart);
}

void QVXRelay::onPlayerMove() {
  tellCells(&PieceDefinition::onPlayerMove, &PanelDefinition::onPlayerMove);
  tellWalls(&SubPanelDefinition::onPlayerMove);
  tell(dlgOnPlayerMove);
}

void QVXRelay::onBoardStabilize() {
  // Comes first, so the combo has been praised and zeroed before any kind hears that the board is
  // stable.
  onComboEnd();
  tellCells(&PieceDefinition::onBoardStabilize, &PanelDefinition::onBoardStabilize);
  tellWalls(&SubPanelDefinition::onBoardStabilize);
  tell(dlgOnBoardStabilize);
}

void QVXRelay::onComboEnd() {
  GameManager& gm = *QVXUtils::gm;
  const auto* praise = std::ranges::find_if(
      kPraises, [&gm](const Praise& each) { return gm.currentCombo >= each.combo; });
  if (praise != kPraises.end()) {
    gm.animScript->doAnim(praise->effect, 0, 0);
    for (const auto clip : praise->clips) {
      ((*gm.audioScript).*clip).play();
    }
  }
  // Zeroed before the listeners run, so they cannot read the finished combo's length from
  // currentCombo.
  gm.currentCombo = 0;
  tell(dlgOnComboEnd);
}

void QVXRelay::onCombo() {
  tell(dlgOnCombo);
}

void QVXRelay::onNoMoreMoves() {
  tell(dlgOnNoMoreMoves);
}

void QVXRelay::onBoardReset() {
  tell(dlgOnBoardReset);
}

void QVXRelay::onPieceClick(int x, int y) {
  const Board& cell = QVXUtils::gm->board(x, y);
  if (cell.isFilled()) {
    cell.pd()->onPieceClicked(*cell.piece());
  }
  // A piece click is a panel click too, so the dlgOnPanelClick listeners run before the
  // dlgOnPieceClick ones, even on an empty cell.
  onPanelClick(x, y);
  tell(dlgOnPieceClick, x, y);
}

void QVXRelay::onPanelClick(int x, int y) {
  Board& cell = QVXUtils::gm->board(x, y);
  cell.pnd()->onPanelClicked(cell.panel);
  tell(dlgOnPanelClick, x, y);
}

int QVXRelay::onScoreIssue(int scoreGain, int x, int y) {
  int points = scoreGain;
  for (const auto& listener : dlgOnScoreIssue) {
    // Each listener gets the original scoreGain, not the answer before it: for a gain of 100,
    // answers of 150 and then 120 give 120.
    points = listener(scoreGain, x, y);
  }
  return points;
}

}  // namespace quillby
