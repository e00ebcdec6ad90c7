#pragma once

#include "playtest/bot/move_chooser.h"
#include "playtest/driver/driver.h"

namespace quillby {

/// How one play of a level went.
struct LevelRun {
  enum class Result { Won, Lost, Stuck, Error };

  Result result = Result::Error;
  int stars = 0;
  std::int64_t score = 0;
  /// The moves that the bot made.
  int moves = 0;
  int reshuffles = 0;
  std::int64_t frames = 0;
  std::uint64_t hash = 0;
  /// For each move of the bot's own, the frames from its release until the turn came back.
  std::vector<std::int64_t> turnFrames;
  /// The frames from the start of the end to the win panel; -1 unless the level was won.
  std::int64_t closingFrames = -1;
  /// What went wrong, for a run that is stuck or in error.
  std::string trouble;

  [[nodiscard]] bool isSound() const { return result == Result::Won || result == Result::Lost; }
};

/// Where a cell is on the screen.
Vec2 screenPointOf(Cell cell);
/// Drags a piece onto its neighbour.
void dragSwap(Driver& game, Swap swap);
/// Drags a booster from its button to a cell.
void dropBooster(Driver& game, std::string_view button, Cell cell);
/// A step of a guide is shown, and waits for the player.
bool isGuideWaiting();
/// Does what that step shows, if there is one.
void followGuide(Driver& game);

/// The seconds that the bot looks at the board before each move on a timed level, unless told.
inline constexpr float kThinkSeconds = 2.f;

/// Plays the level that is running, by pointer input, until its result panel shows. It uses no
/// boosters but those that a guide asks for, and refuses every continue. The board is checked each
/// time the turn comes back. On a timed level it waits `thinkSeconds` before each move.
LevelRun playLevel(Driver& game, std::uint64_t seed, float thinkSeconds = kThinkSeconds);

/// Starts a game of its own in the level scene and plays it. Nothing that the game does is thrown.
LevelRun playLevel(DriverOptions options, float thinkSeconds = kThinkSeconds);

}  // namespace quillby
