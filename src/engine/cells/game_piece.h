#pragma once

#include <memory>

#include "engine/kinds/piece_definition.h"

namespace quillby {

/// The piece of a cell: its kind, its colour and its view. The record moves from cell to cell with
/// the piece, and stays behind without a kind when the piece is destroyed. Whatever must follow a
/// piece through a wait keeps `shared_from_this()` and asks `isOnBoard` afterwards.
class GamePiece : public std::enable_shared_from_this<GamePiece> {
 public:
  GamePiece(PieceDefinition* newPd, Board& newMaster, int type, Vec3 newPosition);

  int slotNum;
  Ref<Object> thisPiece;
  /// The cell that holds it, or last held it.
  Board* master;
  /// Claimed by a power that will destroy it later; nothing else touches it until then.
  bool markedForDestroy = false;
  /// Just made by a match, and safe for a moment.
  bool justCreated = false;
  /// The number of the match that made it, or 0: the powers of that match leave it alone.
  int madeByMatch = 0;
  /// Null when the cell is empty.
  PieceDefinition* pd;
  /// The world position at which its next view is placed.
  Vec3 position;

  /// Whether it is of the kind with this `piece_type` number.
  [[nodiscard]] bool is(int typeNumber) const {
    return pd != nullptr && pd->typeNumber == typeNumber;
  }
  /// It has a kind and is still the piece of its `master`.
  [[nodiscard]] bool isOnBoard() const;
  /// Where its view is in the world, or else its cell.
  [[nodiscard]] Vec3 viewPosition() const;
  /// Lets the player pick it up, or not.
  void setTouchable(bool touchable) const;
  [[nodiscard]] bool isTouchable() const;

  void init() { dressMe(); }
  /// Gives it a new view of its kind and colour.
  void dressMe();
  /// Releases the view.
  void destroyCall();
  /// The three ways to destroy it differ in the hook that its kind gets.
  void destroy();
  void destroy_sign();
  void destroy(float waittime);
  /// Releases the view of a destroyed piece, or shows it if the record has a kind again.
  void DestroyThisPiece();
  /// Makes it vanish at once: uncounted, and without an effect.
  void removePiece();
  /// Changes kind and colour, unless the piece is one that reshuffles leave alone.
  void resetMe(PieceDefinition* pieceType, int skinNum);
  void specialMe(PieceDefinition* specialType);

 private:
  void destroyWith(const std::function<void(PieceDefinition&)>& tellKind);
  void changeKind(PieceDefinition* kind);
};

}  // namespace quillby
