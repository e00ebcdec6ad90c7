/*
 * Counts a bomb down on its own label, which is the only store of the number: creation writes it,
 * and each player move reads it, lowers it and writes it back. At 0 the level is told at once,
 * while a routine flies a copy to the middle and removes the real piece afterwards.
 */
#include "types/pieces/count_down_boom.h"

#include "types/kind_support.h"

namespace quillby {
namespace {

using kinds::wc;

constexpr int kUrgentMoves = 3;
constexpr Color kCalm = rgb(0x4a2408);
constexpr Color kUrgent = rgb(0xe01818);
constexpr float kGrowth = 4;

Label& dialOf(const Object& view) {
  return view.child(CountDownBoom::kDialName).require<Label>();
}

void showMoves(Object& view, int moves) {
  Label& dial = dialOf(view);
  dial.setNumber(moves);
  dial.style.color = moves <= kUrgentMoves ? kUrgent : kCalm;
  // Tested for equality, so the throb starts once on the way down and is not started again at 2
  // and 1.
  if (moves == kUrgentMoves) {
    tween::swell(view, 1.14f, 0.25f).ease(Ease::InOutSine).pingPong();
  }
}

}  // namespace

PieceDefinition* CountDownBoom::chanceToSpawnThis(int /*x*/, int /*y*/) {
  return weightedSpawn || wc().canSpawnCountdownBoom() ? this : nullptr;
}

void CountDownBoom::onPieceCreated(GamePiece& gp) {
  showMoves(*gp.thisPiece, wc().BoomMoves);
}

void CountDownBoom::onPlayerMove(Board& board) {
  const Ref<Object> view = board.piece()->thisPiece;
  if (!view) {
    return;
  }
  // The label must hold a plain number, or std::stoi throws. A dial at 4 becomes 3, turns red and
  // starts to throb.
  const int left = std::stoi(dialOf(*view).text) - 1;
  showMoves(*view, left);
  if (left == 0) {
    start(BoomFireEffect(board.piece()));
    wc().CountDownBoomTriger();
    kinds::showEffect(animType::COUNTDOWNBOOM, {0, 0});
    gm().unsettle();
  }
}

Routine CountDownBoom::BoomFireEffect(std::shared_ptr<GamePiece> bomb) {
  // A copy flies, because the move's own matches may still drop or destroy the piece.
  Object& flyer = kinds::makeStandIn(*bomb);
  showMoves(flyer, 0);
  bomb->thisPiece->hide();
  const Vec3 middle{0, 0, flyer.position().z};
  tween::move(flyer, middle, kFlightSeconds).ease(Ease::InOutSine);
  tween::swell(flyer, kGrowth, kFlightSeconds).ease(Ease::InOutSine);
  flyer.destroyAfter(kFlightSeconds);
  co_await seconds(kFlightSeconds);
  // The shared pointer keeps the piece alive over the wait, but by now it may have left the board
  // or become another kind, and then it must not be removed here.
  if (bomb->isOnBoard() && bomb->pd == this) {
    bomb->removePiece();
    gm().unsettle();
  }
}

void CountDownBoom::onPieceDestroyed(GamePiece& gp, float waittime) {
  kinds::showEffect(animType::COUNTDOWNMATCH, gp.master->arrayRef);
  ColouredPiece::onPieceDestroyed(gp, waittime);
}

}  // namespace quillby
