#pragma once

#include "platform/platform.h"

namespace quillby {

/// The player's figure on the map. It stands over the next level to play, and walks there from the
/// level before when the player comes back from a win.
class TitlePath : public Component {
 public:
  /// Walk on to the next node when the map next starts.
  static inline bool isMoved = false;

  /// One node for each level, from the first.
  std::vector<Ref<Object>> path;
  /// The figure that takes the steps; may be unset.
  Ref<Animator> figure;
  int current_level = 1;

  void onStart() override;
  void DogMove();
  /// Starts the endless bob.
  void doAnimation();
  Routine playNextLevel();

  /// The node of a level; the first or the last one for a level beyond the ends.
  [[nodiscard]] Object& nodeOf(int level) const;

 private:
  [[nodiscard]] Vec3 placeOver(int level) const;
};

}  // namespace quillby
