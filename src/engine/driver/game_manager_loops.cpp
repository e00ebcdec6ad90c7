/*
 * Takes a level from loading to its last tick. Creation reads the level and fills the shared
 * pointers in QVXUtils, and StartGame launches two loops that run until GameOver: one applies
 * gravity, the other looks for matches and hands the turn on once the board rests. A move sets
 * draggFlag and puts isMoving at 1; a settled tick then starts the mechanics, which end by setting
 * isMoving to 2, and later settled ticks give canSwap back and return isMoving to 0.
 */
#include "data/game_data.h"
#include "data/game_data_manager.h"
#include "data/level/level_map_manager.h"
#include "engine/board_layout.h"
#include "engine/game_manager.h"
#include "engine/kinds/normal_piece.h"
#include "engine/qvx_relay.h"
#include "engine/visual_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/boosters/property_boom.h"
#include "level_ui/game_ui_manager.h"
#include "types/pieces/power_counters.h"

namespace quillby {
namespace {

constexpr float kBeltLeadSeconds = 0.5f;
constexpr float kAfterMechanicsSeconds = 0.2f;

}  // namespace

void GameManager::onCreate() {
  canMove = false;
  gameState = GameState::GamePending;
  if (!readLevel()) {
    loadFailed = true;
    object().hide();
    scenes::load("map");
    return;
  }
  QVXUtils::gm = this;
  QVXUtils::wc = object().require<WinningConditions>();
  QVXUtils::vm = object().require<VisualManager>();
  QVXRelay::onPreGameStart();
  // What a level that was left in mid-move had going must not carry over.
  resetPowerCounters();
  // acceptsInput refuses every move while this count is not zero, so a leftover would lock the new
  // board.
  PieceDefinition::leavingPieces = 0;
  PropertyBoom::PropertyUse = false;
  Commondata::PieceX = Commondata::PieceY = -1;
  initializeGame();
  gum = object().get<GameUIManager>();
}

// Only a LevelFileError becomes false; other exceptions pass on to onCreate. The weights handed
// over here are the ones that preGameSetup reads later.
bool GameManager::readLevel() {
  try {
    LevelMapManager::readLevelMapXmlFile(
        GameDataManager::Instance->getLevelNumber(), *this, object().require<WinningConditions>(),
        object().require<BoardLayout>(), pieceManager->require<NormalPiece>().weights);
    return true;
  } catch (const LevelFileError& error) {
    logging::error("{}", error.what());
    return false;
  }
}

void GameManager::onStart() {
  preGameSetup();
  for (Board* cell : cells_) {
    cell->init();
  }
  // The updater compares against these when it starts, and calls refreshPosition only if the board
  // was moved or resized in between.
  currentPosition = object().position();
  currentSize = size;
}

void GameManager::preGameSetup() {
  const auto& weights = pieceManager->require<NormalPiece>().weights;
  // Collects slot numbers, not weights: weights of 3, 0, 5 give slots 0 and 2. Slots beyond a
  // shorter list count as unused.
  for (int slot = 0; slot < colour_slot::kOrdinaryCount; ++slot) {
    if (std::cmp_less(slot, weights.size()) && weights[slot] > 0) {
      normalWeights.push_back(slot);
    }
  }
  auto& layout = object().require<BoardLayout>();
  layout.setupGamePanels();
  layout.setupGamePieces();
}

void GameManager::StartGame() {
  resetPowerCounters();
  canMove = true;
  canSwap = true;
  // Keeps a second call from starting another pair of loops; the counters and both flags above are
  // set again all the same.
  if (gameState != GameState::GamePending) {
    logging::debug("Game already started... cannot start the game again!");
    return;
  }
  gameState = GameState::GameActive;
  start(updater());
  start(boardCheckLooper());
  detectPossibleMoves();
  QVXRelay::onGameStart();
}

void GameManager::playerMadeAMove() {
  if (movingResetsCombo) {
    QVXRelay::onComboEnd();
  }
  draggFlag = true;
  opening_ = false;
  isMoving = 1;
  ++moves;
  logging::debug("move {}", moves);
  canSwap = false;
  // Clamped, so a move past the limit, say the 21st of 20, shows 0 and not -1.
  gum->updateMovedLable(std::max(0, QVXUtils::wc->allowedMoves - moves));
  QVXUtils::wc->isDestroyChoc = false;
  QVXRelay::onPlayerMove();
  unsettle();
}

bool GameManager::isSettled() const {
  return DotCheckBoard && DotCheckGravity && std::ranges::none_of(cells_, [](const Board* cell) {
           return cell->isFalling || cell->isBeingDelayed;
         });
}

bool GameManager::acceptsInput() const {
  // The goals look at the limit only once a second, which would leave time for one move too many.
  const bool outOfMoves = QVXUtils::wc->isMaxMovesGame && moves >= QVXUtils::wc->allowedMoves;
  // A treasure on its exit is taken at the next refresh of the goals, and its cell is refilled,
  // which must not happen under the player's hand.
  return !Commondata::pause && gameState == GameState::GameActive && canSwap && isMoving == 0 &&
         !isReshuffling() && !isSwapping() && !outOfMoves && PieceDefinition::leavingPieces == 0 &&
         isSettled() && !QVXUtils::wc->isTreasureWaiting();
}

Routine GameManager::updater() {
  // Read once, so a later change of gameUpdateSpeed alters the sound timer below but not the wait.
  const float period = gameUpdateSpeed;
  if (object().position() != currentPosition || size != currentSize) {
    currentPosition = object().position();
    currentSize = size;
    refreshPosition();
  }
  while (gameState != GameState::GameOver) {
    if (gameState == GameState::GameFinalizing || !DotCheckGravity) {
      gravityCheck();
    }
    drop_sound_play_time += gameUpdateSpeed;
    co_await seconds(period);
  }
}

Routine GameManager::boardCheckLooper() {
  const float period = matchCheckSpeed;
  while (gameState != GameState::GameOver) {
    co_await seconds(period);
    boardCheckTick();
  }
}

void GameManager::boardCheckTick() {
  // A cell that changed is looked at even if whoever changed it left the flag alone.
  if (!DotCheckBoard || gameState == GameState::GameFinalizing ||
      std::ranges::any_of(cells_, &Board::isActive)) {
    boardChecker();
  }
  // The pass found a match or a piece still on its way, so the turn waits for a later tick.
  if (isCheckingBoard && !DotCheckBoard) {
    return;
  }
  isCheckingBoard = false;
  if (isCheckingGravity) {
    return;
  }
  // Reading the flag also clears it, so a used booster gives canSwap back once. Pieces may still
  // be falling here, but acceptsInput asks isSettled for itself.
  if (std::exchange(PropertyBoom::PropertyUse, false)) {
    canSwap = true;
  }
  if (!isSettled()) {
    return;
  }
  opening_ = false;

  // The mechanics of a move come before swaps return. If a power is still running,
  // WCPieceAndPanelAction leaves draggFlag set and the next settled tick tries again.
  if (draggFlag) {
    start(WCPieceAndPanelAction());
  } else if (!canSwap && isMoving == 2) {
    canSwap = true;
    notifyBoardHasChanged();
  } else if (canSwap) {
    // An isMoving of 1 is kept: a booster may have given canSwap back while the mechanics are
    // still at work, and input must stay refused until they finish.
    isMoving = isMoving == 2 ? 0 : isMoving;
    detectPossibleMoves();
  }
}

Routine GameManager::WCPieceAndPanelAction() {
  if (anyPowerRunning() || gameState == GameState::GameOver) {
    co_return;
  }
  // Cleared before the first wait, so that a tick during the waits cannot start the mechanics
  // twice.
  draggFlag = false;
  WinningConditions& goals = *QVXUtils::wc;
  if (hasConveyRow) {
    co_await seconds(kBeltLeadSeconds);
    co_await goals.start(goals.ConveyorPanelMove());
  }
  // Routines started without co_await run alongside the next awaited one; only the awaited ones
  // hold back the steps after them.
  goals.start(goals.SpawChocolate());
  goals.start(goals.changePopStatus());
  co_await goals.start(goals.FlipSlateStatus());
  goals.start(goals.RaomdMonsterMove());
  goals.start(goals.FlowerGroupUp());
  co_await goals.start(goals.ChangeCrystalBall());
  if (goals.isHaveAttackCount) {
    gum->countdonwAttack();
  }
  // The mechanics may have uncovered or recoloured any cell.
  for (Board* cell : cells_) {
    cell->isActive = true;
  }
  unsettle();
  co_await seconds(kAfterMechanicsSeconds);
  // Set last, because boardCheckTick takes 2 as the sign that the mechanics are over.
  isMoving = 2;
}

}  // namespace quillby
