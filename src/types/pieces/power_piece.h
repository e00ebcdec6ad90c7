#pragma once

#include "engine/kinds/piece_definition.h"
#include "types/pieces/power_counters.h"

namespace quillby {

/// The base of the five special kinds: how a match makes one, and the steps that their powers have
/// in common.
class PowerPiece : public PieceDefinition {
 protected:
  /// How long a new special is safe from matches and powers.
  static constexpr float kJustCreatedSeconds = 0.3f;
  /// The time from one cell of a sweep to the next.
  static constexpr float kSweepStep = 0.1f;
  static constexpr float kRowMergeSeconds = 0.7f;
  static constexpr float kColumnMergeSeconds = 0.4f;

  /// `counter` is the kind's count of effects in flight.
  explicit PowerPiece(int& counter) : counter_(&counter) {}

  [[nodiscard]] InFlight inFlight() const { return InFlight(*counter_); }

  /// Turns the origin of a match into a piece of this kind, which keeps its colour unless told.
  void createAt(Board& origin, std::optional<int> colour = {});
  /// Flies the picture of each piece of `line` to `target`. `effects` has one for each colour.
  void absorb(const std::vector<Board*>& line, const Board& target,
              const std::vector<Template>& effects, float duration, bool counted = true);

  /// Holds or frees every cell. There is no count: the first power to let go frees the board.
  static void setBoardHeld(bool held);
  /// Holds the board from the next frame until `duration` has passed.
  Routine holdBoard(float duration);
  /// Destroys the whole board in a diamond that spreads from `centre`.
  static void sendWave(Cell centre, int score);
  /// A power cuts a vine from its top: the cell that takes a hit meant for this one.
  static Board& redirectFromVine(Board& cell);

 private:
  Routine flyEffect(Ref<Object> effect, Vec3 to, float duration, bool counted);

  int* counter_;
};

}  // namespace quillby
