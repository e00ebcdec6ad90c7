#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {
namespace {

constexpr float kOpeningSeconds = 1;
constexpr float kBannerSeconds = 3;
constexpr float kRestPollSeconds = 0.1f;
constexpr float kTimeBonusSeconds = 0.5f;
constexpr float kMoveBonusSeconds = 0.2f;
constexpr float kVolleySeconds = 0.15f;
constexpr float kBreathSeconds = 0.2f;
constexpr float kResultSeconds = 0.1f;

constexpr float kSparkScale = 0.8f;
/// In the interface's world units a second.
constexpr float kSparkSpeed = 3;

int randomLinePiece() {
  return Random::game().range(0, 2) == 1 ? piece_type::kVertical : piece_type::kHorizontal;
}

/// Whether the cell holds a piece on the board that is not on its way out.
bool isOnBoard(const Board& cell) {
  return cell.isFilled() && !cell.isMarked() && !cell.panel.is(panel_type::kEmpty);
}

/// Whether the cell's piece is in sight and not on its way out.
bool isInPlay(const Board& cell) {
  return isOnBoard(cell) && !cell.isFaceDown();
}

/// Whether the end of a won level sets off the cell's piece: one under a slate that is face down
/// too, lest it and its points stay hidden under the win panel.
bool isLeftOver(const Board& cell) {
  return isOnBoard(cell) && !cell.holds(piece_type::kNormal) && cell.pd()->isDestructible &&
         !cell.pd()->ignorePopSpecial;
}

}  // namespace

Routine WinningConditions::gameOver() {
  leftoversSpent_ = false;
  gm->audioScript->gameOverSoundFx.play();
  gm->canMove = false;
  gm->gameState = GameState::GameFinalizing;
  isGameOver = true;
  co_await seconds(kOpeningSeconds);

  if (!isPlayerWon()) {
    // What is still falling or exploding may yet win the level.
    co_await finishPlay();
  }
  if (!isPlayerWon()) {
    co_await settleLoss();
    co_return;
  }
  if (specialTheLeftovers) {
    gum->makeAinmationWin();
    gum->showTargetComplete();
    co_await seconds(kBannerSeconds);
  }
  co_await finishPlay();
  for (;;) {
    if (specialTheLeftovers) {
      co_await spendLeftovers();
    }
    if (movesPromised_ == 0) {
      break;
    }
    // A pet's moves are on their way, and are spent once they are given.
    co_await seconds(kRestPollSeconds);
  }
  leftoversSpent_ = true;
  if (popSpecialsBeforeEnd && !GameOverWithOutSpecial) {
    co_await popRemainingSpecials();
  }
  co_await finishPlay();
  co_await seconds(kResultSeconds);
  noBuyMoves();
}

Routine WinningConditions::finishPlay() {
  // Once the level is won no turn follows, which a power might hold closed. The refresh can
  // itself set the board moving, by taking a treasure off it.
  const auto rests = [this] { return isPlayerWon() ? isBoardStill() : isBoardAtRest(); };
  for (refreshGoals(); !rests(); refreshGoals()) {
    co_await seconds(kRestPollSeconds);
  }
}

Routine WinningConditions::spendLeftovers() {
  while (isTimerGame && convertTime()) {
    co_await seconds(kTimeBonusSeconds);
  }
  while (isMaxMovesGame && convertMoves()) {
    co_await seconds(kMoveBonusSeconds);
  }
}

Routine WinningConditions::popRemainingSpecials() {
  // While the bonus is young its cascades play as any others do: lines make specials, and each
  // leftover goes off as soon as it rests. From then on lines make no specials, and whatever is
  // left goes off all together as soon as it has landed. Coins drop all along.
  const float started = Time::now();
  const float boardDropSpeed = gm->gravityDropSpeed;
  if (bonusDropSpeed > 0) {
    gm->gravityDropSpeed = bonusDropSpeed;
  }
  for (refreshGoals(); hasRemainingSpecials() || !isBoardStill(); refreshGoals()) {
    if (gm->matchesMakeSpecials && Time::now() - started >= bonusChainSeconds) {
      gm->matchesMakeSpecials = false;
    }
    if (!gm->matchesMakeSpecials) {
      popAllSpecials();
      co_await seconds(kRestPollSeconds);
    } else if (!specialLeftOvers.empty() && popASpecialPiece()) {
      co_await seconds(kVolleySeconds);
    } else {
      co_await seconds(kRestPollSeconds);
    }
  }
  gm->matchesMakeSpecials = true;
  gm->gravityDropSpeed = boardDropSpeed;
  co_await seconds(kBreathSeconds);
}

void WinningConditions::popAllSpecials() {
  bool fired = false;
  for (Board* cell : specialLeftOvers) {
    // One that is falling goes off once it has landed.
    if (!cell->isFalling && isLeftOver(*cell)) {
      cell->forceDestroyBox();
      fired = true;
    }
  }
  if (fired) {
    gm->unsettle();
  }
}

Routine WinningConditions::settleLoss() {
  std::optional<LoseReason> offer;
  if (isOutOfMoves() && noMoreType != LoseReason::CountDownBoom) {
    offer = LoseReason::NoMoves;
  } else if (noMoreType == LoseReason::CountDownBoom || noMoreType == LoseReason::UpMonster) {
    offer = noMoreType;
  }

  // No continue gives time back, so with the clock run down it would buy nothing.
  if (offer && !isOutOfTime()) {
    noMoreType = *offer;
    awaitsResume_ = true;
    gum->showBuyMorePanel(static_cast<int>(noMoreType));
    gm->audioScript->girl_fail.play();
  } else if (endedOnMoves_ && !isOutOfTime()) {
    // A pet has given moves back since the last one was made.
    isGameOver = false;
    awaitsResume_ = true;
    gm->gameState = GameState::GameActive;
    startThisGame();
  } else {
    co_await seconds(kResultSeconds);
    noBuyMoves();
  }
}

bool WinningConditions::isBonusToCome() const {
  // A level that ends on its score sets off no specials.
  if (gm->gameState == GameState::GameOver || leftoversSpent_ || !specialTheLeftovers ||
      !popSpecialsBeforeEnd || GameOverWithOutSpecial || (isScoreGame && scoreEndsGame)) {
    return false;
  }
  // Until the ending begins, at the next end check at the latest, the clock runs on, and a quick
  // player may spend one more move.
  const int movesStillPlayable = isGameOver ? 0 : 1;
  const float secondsStillRun = isGameOver ? 0 : checkSpeed + 1;
  return (isMaxMovesGame && allowedMoves - gm->moves > movesStillPlayable) ||
         (isTimerGame && TimeGiven - timeKeeper - secondsStillRun >= 1);
}

bool WinningConditions::convertTime() {
  if (TimeGiven - timeKeeper < 1) {
    return false;
  }
  randomSpecialABoard();
  timeKeeper += secondsPerSpecial;
  refreshReadOuts();
  return true;
}

bool WinningConditions::giveMovesBack(int moves) {
  if (movesPromised_ > 0) {
    --movesPromised_;
  } else if (!takesMovesBack()) {
    return false;
  }
  if (isGameOver) {
    // Only what is given is shown: the bonus may have spent more than there was.
    allowedMoves = std::max(allowedMoves, gm->moves);
  }
  gm->moves -= moves;
  gum->updateMovedLable(std::max(0, allowedMoves - gm->moves));
  return true;
}

bool WinningConditions::takesMovesBack() const {
  return !(isGameOver && isPlayerWon() && leftoversSpent_);
}

bool WinningConditions::promiseMovesBack() {
  if (!takesMovesBack()) {
    return false;
  }
  ++movesPromised_;
  return true;
}

bool WinningConditions::convertMoves() {
  if (allowedMoves <= gm->moves) {
    return false;
  }
  randomSpecialABoard();
  allowedMoves -= movesPerSpecial;
  gum->updateMovedLable(std::max(allowedMoves - gm->moves, 0));
  return true;
}

void WinningConditions::randomSpecialABoard() {
  CanDropCoin = true;
  CanPopLeftSteps = false;
  if (const Board* cell = placeSpecial(randomLinePiece())) {
    popEffectToPiece(*cell);
  }
}

Board* WinningConditions::placeSpecial(int typeNumber) {
  Board* cell = getRandomBoard();
  if (cell != nullptr) {
    gm->audioScript->convertingSpecialFx.play();
    gm->animScript->doAnim(animType::CONVERTSPEC, cell->arrayRef);
    const int slot = typeNumber == piece_type::kSpecialFive ? 0 : cell->piece()->slotNum;
    cell->convertToSpecialNoDestroy(gm->pieceTypes[typeNumber], slot);
  }
  return cell;
}

Board* WinningConditions::getRandomBoard() {
  // From the best choice to the last resort. A cell in motion may be in the middle of a match.
  using Test = bool (*)(const Board&);
  constexpr Test kChoices[] = {
      [](const Board& cell) { return cell.holds(piece_type::kNormal) && !cell.isFalling; },
      [](const Board& cell) { return cell.holds(piece_type::kNormal); },
      [](const Board& cell) { return !cell.pd()->isSpecial && cell.pd()->isDestructible; },
  };
  for (const Test suits : kChoices) {
    std::vector<Board*> candidates = gm->cells();
    std::erase_if(candidates, [suits](Board* cell) { return !isInPlay(*cell) || !suits(*cell); });
    if (!candidates.empty()) {
      return Random::game().pick(candidates);
    }
  }
  return nullptr;
}

void WinningConditions::popEffectToPiece(const Board& cell) {
  if (!popEffect || !popEffectOrigin) {
    return;
  }
  Object& spark = popEffect.createAt(popEffectOrigin->position(), popEffectOrigin->parent());
  spark.setScale(kSparkScale);
  const Vec3 target = betweenLayers(cell.position(), Layer::World, Layer::Interface);
  tween::move(spark, target, tween::timeAtSpeed(spark, {target}, kSparkSpeed))
      .ease(Ease::InOutSine)
      .onDone(*this, [sprite = Ref<Object>(spark)] { destroySprite(sprite); });
}

void WinningConditions::destroySprite(Ref<Object> sprite) {
  sprite->destroy();
}

bool WinningConditions::hasRemainingSpecials() {
  specialLeftOvers = gm->cells();
  std::erase_if(specialLeftOvers, [](const Board* cell) { return !isLeftOver(*cell); });
  return !specialLeftOvers.empty();
}

bool WinningConditions::popASpecialPiece() {
  // One that is falling gets its turn when it has landed.
  std::vector<Board*> resting = specialLeftOvers;
  std::erase_if(resting, [](const Board* cell) { return cell->isFalling; });
  if (!resting.empty()) {
    Random::game().pick(resting)->forceDestroyBox();
    gm->unsettle();
  }
  return !resting.empty();
}

void WinningConditions::PetrandomSpecialABoard() {
  selected_temp = placeSpecial(randomLinePiece());
}

void WinningConditions::PetrandomSpecialABoard_Bomb() {
  selected_temp = placeSpecial(piece_type::kBomb);
}

void WinningConditions::PetrandomSpecialABoard_Wipe() {
  selected_temp = placeSpecial(piece_type::kSpecialFive);
}

}  // namespace quillby
