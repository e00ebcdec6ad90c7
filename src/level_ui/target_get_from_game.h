#pragma once

#include "platform/platform.h"

namespace quillby {

class GameUIManager;
struct GoalRow;

/// The tally of an end panel: each goal with what was collected of it and what was needed.
class TargetGetFromGame : public Component {
 public:
  /// Marks each goal as reached or missed.
  bool isLosePanel = true;
  Ref<GameUIManager> gum;
  /// Group k holds k + 1 slots.
  std::vector<Ref<Object>> TargetGroup;
  /// Stands in for the slots on a level without goals to count.
  Ref<Object> noTargets;

  void onStart() override;

 private:
  void fillSlot(Object& slot, int index, const GoalRow& row) const;
};

}  // namespace quillby
