#pragma once

#include "platform/platform.h"

namespace quillby {

struct LevelGoals;

/// Previews the goals of the selected level on the start panel.
///
/// A level's entry is a row such as "1,2,4-20,2-20": the heading (1 for goals to collect, 2 for
/// weapons against the bear), the number of goals, and each goal's picture and amount. The rows are
/// worked out from the level files, so the two cannot disagree.
class TargetManager : public Component {
 public:
  static constexpr int kSlots = 6;

  struct TargetData {
    int targetType = 0;
    int pieceNumbers = 0;
    /// Goal kind k has the picture "goal_" followed by k - 1.
    std::vector<int> pieceNames;
    /// An amount of 0 is not shown.
    std::vector<int> piecePerNumbers;
  };

  /// The goals come in the order of their pictures, except on the few levels whose preview is
  /// arranged by hand.
  static std::string entryOf(const LevelGoals& goals, int level = 0);
  /// A level that cannot be read has an entry without goals.
  static std::string levelTarget(int level);

  /// The slots, each with its picture on a child named "bg", "bg 1" and so on. The first and the
  /// last mark the span over which the used ones are spread.
  std::array<Ref<Object>, kSlots> TargetGroup;
  std::array<Ref<Label>, kSlots> TargetTypeUILable;
  Ref<Label> TargetName;
  TargetData tarData;

  void onCreate() override;
  void onEnable() override { rebuildIfWanted(); }
  void onUpdate() override;
  void setLevelTarget();
  void splitData();
  void InitTarget();
  void adjustPos();
  void ClearTarget();
  void ClearData() { tarData = {}; }

 private:
  void rebuildIfWanted();

  Vec3 startTargetAniPos{0};
  float distance = 0;
};

}  // namespace quillby
