#pragma once

#include "level_ui/tutorial/guide_type_data.h"

namespace quillby {

/// The tutorial's run state, shared by the guide, the swap and booster gates and the map's hints.
struct Guidedata {
  /// The level index (its number less one) of the running guide, and the step that it is at.
  static inline int current_level = 0;
  static inline int current_guide_level = 0;
  /// A guide or a map hint is active; in a level only the step's own move is accepted.
  static inline bool guide_state = false;
  /// Asks for the current step to be shown.
  static inline bool guide_change_nextstate = false;
  /// The current step is done.
  static inline bool guide_state_wait = false;
  /// The pause between two steps is running.
  static inline bool guide_state_waiting = false;
  /// Ask for a map hint to be shown, and to be closed.
  static inline bool guide_state_selectlayer = false;
  static inline bool guide_state_selectlayer_waiting = false;

  // Mirrors of the guide record.
  /// The highest level index whose guide was finished.
  static inline int guide_and_level = -1;
  static inline bool guide_is_select_snow = false;
  static inline bool guide_is_select_cookit = false;
  static inline bool guide_is_select_spin = false;

  static const GuideStep& step() { return GuideTypeData::step(current_level, current_guide_level); }

  static void resetLevelState() {
    current_level = current_guide_level = 0;
    guide_state = guide_change_nextstate = guide_state_wait = guide_state_waiting = false;
  }

  static void reset() {
    resetLevelState();
    guide_state_selectlayer = guide_state_selectlayer_waiting = false;
    guide_and_level = -1;
    guide_is_select_snow = guide_is_select_cookit = guide_is_select_spin = false;
  }
};

}  // namespace quillby
