#pragma once

#include "engine/game_manager.h"
#include "goals/winning_conditions.h"

// What the kinds of piece and panel have in common: the way to the level, and to its goals.
namespace quillby::kinds {

inline WinningConditions& wc() {
  return *QVXUtils::wc;
}

inline AudioPlayer& audio() {
  return *QVXUtils::gm->audioScript;
}

inline void showEffect(animType type, Cell cell) {
  QVXUtils::gm->animScript->doAnim(type, cell);
}

/// Counts one item as collected, and flies its picture from a place on the board to its goal.
void collect(GoalKind goal, Vec3 from, int slot = -1);

/// Lowers a count of what is still needed, but not below 0.
inline void countDown(int& need) {
  need = std::max(need - 1, 0);
}

/// Adds an entry to one of the level's lists. False if it was there already.
template <class T>
bool enlist(std::vector<T>& list, const std::type_identity_t<T>& entry) {
  if (std::ranges::find(list, entry) != list.end()) {
    return false;
  }
  list.push_back(entry);
  return true;
}

/// A copy of the piece's view, in front of the board, that can act while the piece itself is gone
/// or hidden. The caller destroys it.
Object& makeStandIn(const GamePiece& piece);

}  // namespace quillby::kinds
