#pragma once

#include "data/level/type_numbers.h"
#include "engine/cells/board_panel.h"
#include "engine/cells/game_piece.h"
#include "engine/cells/sub_board_panel.h"

namespace quillby {

class HUDPopUp;

enum class BoardDirection {
  Top,
  Bottom,
  Left,
  Right,
  BottomRight,
  BottomLeft,
  TopLeft,
  TopRight,
  Null
};

BoardDirection opposite(BoardDirection direction);

/// One cell of the grid: its piece, its panel stack, its neighbours and walls, and the flags
/// through which gravity and matching take turns. All damage to a piece goes through its cell.
/// Cells live as long as the level, so plain pointers to them are safe.
class Board {
 public:
  /// `pos` is the cell's centre in the board object's units.
  Board(GameManager& gameManager, Cell boardPosition, Vec3 pos);
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  GameManager* gm;
  Cell arrayRef;
  Vec3 localPos;
  /// In motion or held: not matched, not refilled, and its piece may not leave.
  bool isFalling = false;
  /// Changed, and to be looked at by the next board check.
  bool isActive = true;
  /// A refill has been started and has not begun to move.
  bool isBeingDelayed = false;
  /// The next refill first waits out the gravity delay.
  bool mustWait = true;
  /// The next `setPiece` leaves the hint alone.
  bool ignoreNotifyOnce = false;

  // Null at the edge. Hexagons have no left and right.
  Board* top = nullptr;
  Board* bottom = nullptr;
  Board* left = nullptr;
  Board* right = nullptr;
  Board* topLeft = nullptr;
  Board* topRight = nullptr;
  Board* bottomLeft = nullptr;
  Board* bottomRight = nullptr;
  /// The neighbours that share an edge, and the walls on those edges.
  std::vector<Board*> allNeighbourBoards;
  std::vector<SubBoardPanel*> allSubPanels;

  BoardPanel panel;
  Ref<HUDPopUp> scoreHUD;

  /// The centre in the world. It follows the board as that slides in.
  [[nodiscard]] Vec3 position() const;
  /// May be null, or a record without a kind; `isFilled` says whether there is a piece.
  [[nodiscard]] const std::shared_ptr<GamePiece>& piece() const { return piece_; }
  /// Stores a record, makes this cell its master, and has the cell checked.
  void setPiece(std::shared_ptr<GamePiece> value);
  [[nodiscard]] bool isFilled() const { return piece_ && piece_->pd != nullptr; }
  [[nodiscard]] PieceDefinition* pd() const { return piece_ ? piece_->pd : nullptr; }
  [[nodiscard]] PanelDefinition* pnd() const { return panel.pnd(); }
  /// Whether it holds a piece of the kind with this `piece_type` number.
  [[nodiscard]] bool holds(int typeNumber) const { return piece_ && piece_->is(typeNumber); }
  [[nodiscard]] bool isMarked() const { return isFilled() && piece_->markedForDestroy; }
  [[nodiscard]] bool justCreated() const { return isFilled() && piece_->justCreated; }
  void setJustCreated(bool value);
  /// On a flip slate that shows its back, which hides the piece.
  [[nodiscard]] bool isFaceDown() const;

  // Setting up.
  void init();
  void onGameStart();
  void refreshBoardPosition();
  void initNeighbourReferences();
  void syncSubPanelReference();
  void syncReference();
  /// Takes over another cell's piece and layers, views and all. The caller moves the views.
  void SetBoard(const Board& source);
  /// Points the trackers of all its views at this cell.
  void SetPanelTrackerArrayRef();

  // Neighbours and walls.
  [[nodiscard]] Board* boardEnumToReference(BoardDirection bd) const;
  [[nodiscard]] BoardDirection neighbourBoardToEnum(const Board* bRef) const;
  [[nodiscard]] Board* getBoardFromDirection(BoardDirection bd, int distance) const;
  /// The cells beyond this one, nearest first.
  [[nodiscard]] std::vector<Board*> getAllBoardInDirection(BoardDirection bd) const;
  /// Null where the board's shape has no such edge.
  [[nodiscard]] SubBoardPanel* getSubPanelFrom(BoardDirection bd) const;
  [[nodiscard]] SubBoardPanel* getSubPanelBetween(const Board* neighbour) const;

  // Questions.
  /// Its piece may fall out of it.
  bool allowGravity();
  bool replacementNeeded();
  bool canBeMatched();
  bool canBeMatched(SubBoardPanel* subPanelRef);

  // Damage.
  /// Hits the walls round the cell and its top layer.
  void panelHit();
  void SplashDamage();
  void SplashDamage(Board& board);
  /// Splashes the colour jellies beside the cell with the colour of its piece, before a match puts
  /// another piece there.
  void splashColourJellies();
  /// Destroys the piece, unless something protects it or its power claims it, and hits the panels.
  void destroyBox();
  void destroyBox_sign();
  /// Leaves the cell held, so that it is not refilled yet.
  void destroyBoxHorizontal();
  /// Its goal picture flies after `waittime`.
  void destroyBox(float waittime);
  /// Whatever protects the piece.
  void forceDestroyBox();
  void destroyMarked();

  // Changing the piece. `GameManager::pieceKind` finds a kind by its class.
  /// Fires and destroys the old piece, and puts one of `kind` in its place.
  void convertToSpecial(PieceDefinition* kind, std::optional<int> newSlotNum = {});
  void convertToSpecialNoDestroy(PieceDefinition* kind, int newSlotNum);
  /// For the layout: changes the kind before the piece has a view.
  void setSpecialPiece(PieceDefinition* kind);
  void reset(PieceDefinition* kind, int skinNum);
  /// As `reset`, but leaves the cell held.
  void resetBoard(PieceDefinition* kind, int skinNum);
  /// Makes a piece at the offset `pos` before the cell, and slides it in.
  void spawnNew(PieceDefinition* kind, Vec3 pos, float dropSpeed, int skinNum);
  void spawnNewAppear(PieceDefinition* kind, float appearSpeed, int skinNum);
  /// Slides the piece's view to this cell.
  void applyTweening(float dropSpeed);
  /// Runs the view along world points.
  void applyTweeningAfterEffects(float effectSpeed, std::vector<Vec3> path);
  /// Puts the piece's view on this cell at once.
  void snapView();

 private:
  void createScoreLabel();
  void destroyUsing(const std::function<void(GamePiece&)>& destroyPiece, bool staysHeld = false);
  bool isClaimedByPower();
  void splashed(bool counted);
  void putNewPiece(PieceDefinition* kind, int skinNum, Vec3 start);
  Object* adoptView();

  std::shared_ptr<GamePiece> piece_;
};

}  // namespace quillby
