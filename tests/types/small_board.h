#pragma once

#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "playtest/driver/driver.h"

namespace quillby {

/// The real level scene on a board of a few cells, at the player's first turn.
///
/// A grid is a sketch's, with "/" between the rows. Plants that it gives no colour take four
/// colours in a pattern without lines, which leaves red and blue to the test. Nothing is
/// reshuffled. A grid without room for a line of three and a swap, which every level needs, gets
/// strong ice blocks beyond a hole on its right, which `picture` leaves out.
class SmallBoard {
 public:
  explicit SmallBoard(std::string_view grid, std::string_view header = "",
                      std::string_view settings = "");

  static GameManager& gm() { return *QVXUtils::gm; }
  static WinningConditions& wc() { return *QVXUtils::wc; }
  Driver& driver() { return *driver_; }

  /// Keeps emptied cells empty for a while, to show what a move has done.
  static void delayRefills(float duration);
  /// Strikes a cell as a power would.
  static void hit(Cell cell) { gm().destroyInTime(cell, 0, 0); }
  /// Plays on to the player's next turn, and checks that no effect and no view is left over.
  void settle();

  /// The board in a grid's notation, without colours or lower layers; "!" is an empty cell.
  static std::string picture();

 private:
  TempFolder levels_;
  std::optional<Driver> driver_;
  bool sceneDelaysRefills_ = false;
};

/// A move on a small board, and how the board looks a moment later, before anything falls.
struct BoardCase {
  const char* name;
  const char* grid;
  /// Swapped with `to`; struck when there is no `to`.
  Cell from;
  std::optional<Cell> to;
  const char* after;
  /// The sketch's header lines, and what is then left of each of its goals.
  const char* header = "";
  std::vector<std::pair<GoalKind, int>> left{};
  float seconds = 1.2f;
  const char* settings = "";
};

/// Also plays each case to its end.
void expectCases(const std::vector<BoardCase>& cases);

}  // namespace quillby
