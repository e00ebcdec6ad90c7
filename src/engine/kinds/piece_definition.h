#pragma once

#include "data/level/cell.h"
#include "platform/platform.h"

namespace quillby {

class Board;
class GameManager;
class GamePiece;

/// The cells that line up with the origin of a match, the origin left out. Each list is empty or
/// holds at least two. Rows exist on square boards only, the two slants on hexagon boards only.
struct MatchLines {
  std::vector<Board*> linkedCubesX;
  std::vector<Board*> linkedCubesY;
  std::vector<Board*> linkedCubesTRBL;
  std::vector<Board*> linkedCubesTLBR;

  [[nodiscard]] std::array<const std::vector<Board*>*, 4> all() const {
    return {&linkedCubesX, &linkedCubesY, &linkedCubesTRBL, &linkedCubesTLBR};
  }
  /// How many of the lists hold at least `cells` cells.
  [[nodiscard]] int countWith(std::size_t cells) const;
};

/// A kind of piece: its settings and its behaviour, shared by all pieces of the kind. The state of
/// one piece is in its `GamePiece`.
class PieceDefinition : public Component {
 public:
  /// The kind's place in the driver's table, one of `piece_type`.
  int typeNumber = -1;
  /// The board check offers lines to this kind.
  bool createdByMatch = true;
  /// Never part of a line, and not counted for its colour.
  bool isSpecial = false;
  bool isDestructible = true;
  bool allowGravity = true;
  /// Slides into an empty cell beside and below it even when nothing blocks that cell.
  bool landslideEffect = false;
  /// Keeps its kind and colour through a reshuffle.
  bool ignoreReset = false;
  /// Is not set off by the end sequence.
  bool ignorePopSpecial = false;
  int scorePerCube = 0;
  std::vector<Template> skin;

  static GameManager& gm();

  /// Takes the lines through the origin, or declines. A kind that takes them deals with the origin;
  /// the driver then scores and destroys the lines.
  virtual bool matchConditions(int xPos, int yPos, const MatchLines& lines) = 0;
  /// Called as the piece is about to be destroyed. True leaves it standing, marked.
  virtual bool performPower(Cell arrayRef);
  /// Whether the swap of the dragged piece (1) with its partner (2) is this kind's combination,
  /// which is started when `execute` is set. The first form is asked of both kinds, then the
  /// second.
  virtual bool powerMatched(int posX1, int posY1, int posX2, int posY2, bool execute,
                            PieceDefinition& pdMain, PieceDefinition& pdSub);
  virtual bool powerMatched(Cell posA, Cell posB, bool execute, GamePiece& thisGp,
                            GamePiece& otherGp);
  virtual void onGameStart(Board& /*board*/) {}
  /// The piece has just been given a view.
  virtual void onPieceCreated(GamePiece& /*gp*/) {}
  // In these three the piece still has its kind and its view.
  virtual void onPieceDestroyed(GamePiece& /*gp*/) {}
  virtual void onPieceDestroyed_sign(GamePiece& /*gp*/) {}
  virtual void onPieceDestroyed(GamePiece& /*gp*/, float /*waittime*/) {}
  /// The piece stops being of this kind, by whichever path: destroyed, removed or dressed anew.
  virtual void onPieceGone(GamePiece& /*gp*/) {}
  virtual void onPieceClicked(GamePiece& /*gp*/) {}
  virtual void onPlayerMove(Board& /*board*/) {}
  virtual void onBoardStabilize(Board& /*board*/) {}
  /// A match beside the piece has splashed it, or it is about to be destroyed.
  virtual void splashDamage(Board& /*board*/) {}
  virtual const Template& getSkin(int num);
  /// The kind that claims the new piece of a cell, or null.
  virtual PieceDefinition* chanceToSpawnThis(int x, int y);
  virtual int skinToUseDuringSpawn(int x, int y);
  /// By colour slot, the chances by which the kind draws the colours of its new pieces; none for a
  /// kind whose pieces have no colour of play.
  [[nodiscard]] virtual std::vector<int> colourChances() const { return {}; }
  virtual void extraPiecePositioning(Object& /*thisPiece*/) {}
  /// Offers the lines through a cell to the kind `checkNum`. False when a match was made.
  virtual bool checkPattern(int xPos, int yPos, int checkNum);
  /// Holds the cell of a destroyed piece, and releases the view half a second later.
  virtual void DelayDestory(GamePiece& gp);
  /// Destroyed pieces whose release is still to come. Each release has the board looked at again,
  /// so the turn waits for the last of them rather than open and close again at once.
  static int leavingPieces;

 protected:
  /// Counts the piece for each colour goal that wants it, and flies its picture to the goal after
  /// `waittime`; without one nothing flies.
  static void collectColour(GamePiece& gp, std::optional<float> waittime);

 private:
  static Routine DestoryPiece(std::shared_ptr<GamePiece> gp);
};

}  // namespace quillby
