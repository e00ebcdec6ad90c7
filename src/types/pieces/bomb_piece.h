#pragma once

#include "types/pieces/power_piece.h"

namespace quillby {

enum class BoardDirection;

/// Made by two lines that cross. It blasts the cells round it twice: when it is set off, and two
/// seconds later wherever it has fallen to. Swapped with a line piece it sweeps three rows and
/// three columns; with another bomb, both blast twice as far.
class BombPiece : public PowerPiece {
 public:
  using PieceDefinition::powerMatched;

  static inline int bombPieceNum = 0;
  /// By colour slot: what flies from each matched piece into the new bomb.
  std::vector<Template> BoomMergeEffect;

  BombPiece() : PowerPiece(bombPieceNum) {}
  bool matchConditions(int xPos, int yPos, const MatchLines& lines) override;
  bool performPower(Cell arrayRef) override;
  bool powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp,
                    GamePiece& otherGp) override;
  void onPieceDestroyed(GamePiece& gp) override { onPieceDestroyed(gp, 0); }
  void onPieceDestroyed(GamePiece& gp, float waittime) override;

 private:
  /// One blast.
  void doBombPower(Cell centre, int radius);
  /// Claims the bomb of a cell until its second blast.
  std::shared_ptr<GamePiece> lightFuse(Cell cell) const;
  Routine newDoBombPower(Cell arrayRef);
  Routine doPowerMergeX(Cell posA, Cell posB);
  Routine doPowerMergeXX(Cell posA, Cell posB);
  void sweep(const Board& from, std::initializer_list<BoardDirection> ways) const;
  void sweepThreeByThree(const Board& centre) const;
};

}  // namespace quillby
