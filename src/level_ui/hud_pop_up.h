#pragma once

#include "platform/platform.h"

namespace quillby {

/// The points that float up from a cell. Each cell has one, made from `VisualManager::scoreHUD`; it
/// stays unseen and marks the place at which its copies appear.
class HUDPopUp : public Component {
 public:
  Ref<Label> ScoreLabel;

  void onCreate() override { setUp(); }
  /// Finds the label and shrinks the marker to nothing. The cell calls it whenever it is placed.
  void setUp();
  void display(int points);
};

/// The text that counts a run of matches. The driver shows combos only while there is one.
class ComboPopUp : public Component {
 public:
  void onCreate() override;
  Routine displayCombo(int count) { return popUp(combotxt, oriScale, count); }
  /// Springs `label` up with the count, lets it settle at `restScale`, and takes it away again.
  static Routine popUp(Ref<Label> label, Vec3 restScale, int count);

 private:
  Ref<Label> combotxt;
  Vec3 oriScale{1};
};

/// The notice that no move is left, which bounces up to twice its size.
class NoMoreMoves : public Component {
 public:
  void onStart() override;
};

}  // namespace quillby
