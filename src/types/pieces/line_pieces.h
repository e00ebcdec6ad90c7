#pragma once

#include "types/pieces/power_piece.h"

namespace quillby {

/// A piece that clears a line of the board when it is destroyed. A line of four makes one, which
/// fires across that line. Two of them, swapped, clear a cross.
class LinePiece : public PowerPiece {
 public:
  using PieceDefinition::powerMatched;

  /// Whether the piece is of either line kind.
  static bool isLine(const GamePiece& piece);

  bool performPower(Cell arrayRef) override;
  bool powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp,
                    GamePiece& otherGp) override;
  void onPieceDestroyed(GamePiece& gp) override { onPieceDestroyed(gp, 0); }
  void onPieceDestroyed(GamePiece& gp, float waittime) override;

 protected:
  using PowerPiece::PowerPiece;

  void createFrom(Board& origin, const std::vector<Board*>& line,
                  const std::vector<Template>& effects);
  /// Clears the kind's own line, holding the board meanwhile.
  virtual void fire(Board& from) = 0;
  /// Clears the line across the kind's own, and tells how many cells to wait for.
  virtual int fireAcross(Board& from) = 0;

  /// Each returns the cells of its longest ray. A hexagon's row is its two slants.
  int clearRow(Board& from) const;
  int clearColumn(Board& from) const;

 private:
  static Routine playEffect(Cell cell);
  Routine doPowerMergeHV(Cell posA, Cell posB);
  int sweepRow(const std::vector<Board*>& ray) const;
};

/// Made by four in a column; clears its row.
class HorizontalPiece : public LinePiece {
 public:
  static inline int horizontalPieceNum = 0;
  /// By colour slot: what flies from each matched piece into the new one.
  std::vector<Template> HorizontalMergeEffect;

  HorizontalPiece() : LinePiece(horizontalPieceNum) {}
  bool matchConditions(int xPos, int yPos, const MatchLines& lines) override;
  void doHorizontalPower(Board& from);

 private:
  void fire(Board& from) override { doHorizontalPower(from); }
  int fireAcross(Board& from) override { return clearColumn(from); }
};

/// Made by four in a row or on a slant; clears its column.
class VerticalPiece : public LinePiece {
 public:
  static inline int verticalPieceNum = 0;
  std::vector<Template> VerticalMergeEffect;

  VerticalPiece() : LinePiece(verticalPieceNum) {}
  bool matchConditions(int xPos, int yPos, const MatchLines& lines) override;
  void doVerticalPower(Board& from);

 private:
  void fire(Board& from) override { doVerticalPower(from); }
  int fireAcross(Board& from) override;
};

}  // namespace quillby
