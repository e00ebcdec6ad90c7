#pragma once

#include "types/pieces/power_piece.h"

namespace quillby {

/// The rainbow plant, made by a line of five. It has no colour of its own. Swapped with a plant it
/// clears that colour, and set off by a power, a random one. Swapped with a line piece or a bomb it
/// turns the colour into those; with another rainbow it sweeps the board.
class SpecialFive : public PowerPiece {
 public:
  using PieceDefinition::onPieceDestroyed;
  using PieceDefinition::powerMatched;

  static inline int specialFiveNum = 0;
  /// By colour slot: what flies from a piece into the rainbow.
  std::vector<Template> fiveMergeEffect;
  /// By colour slot: the ray, one unit long, with which it picks a piece.
  std::vector<Template> beamEffect;

  SpecialFive() : PowerPiece(specialFiveNum) {}
  bool matchConditions(int xPos, int yPos, const MatchLines& lines) override;
  bool performPower(Cell arrayRef) override;
  bool powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp,
                    GamePiece& otherGp) override;
  void onPieceDestroyed(GamePiece& gp) override;
  void extraPiecePositioning(Object& thisPiece) override;

 private:
  using Pieces = std::vector<std::shared_ptr<GamePiece>>;

  /// Draws the pieces of a colour into `centre`, and destroys them `delay` later.
  Routine specialFiveColored(Board* centre, int colour, float delay);
  /// Spins a copy of the rainbow in its place for `duration`.
  static void perform(const GamePiece& rainbow, float duration);
  void castBeams(Vec3 from, const std::vector<Board*>& targets, int colour) const;

  Routine specialMergeFive(Cell posA, Cell posB, std::shared_ptr<GamePiece> rainbow, int colour);
  /// With a line piece or a bomb.
  Routine doPowerMergeFiveSpecial(Cell posA, Cell posB, std::shared_ptr<GamePiece> rainbow,
                                  int colour, bool toBombs);
  Pieces convertColour(Vec3 from, int colour, bool toBombs) const;
  Routine doPowerMergeFiveFive(Cell posA, Cell posB);
};

}  // namespace quillby
