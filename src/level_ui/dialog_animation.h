#pragma once

#include "platform/platform.h"

namespace quillby {

/// Brings in the win and lose dialogs of a level, and lights the stars of a win one by one. It sits
/// on the object of the `GameUIManager`.
class GEAControlr : public Component {
 public:
  Ref<DialogMotion> DialogWin;
  Ref<DialogMotion> DialogLose;
  std::array<Ref<Object>, 3> Star_on;
  std::array<Ref<ParticleSystem>, 3> star_par;
  Ref<Object> PanelBG;
  /// A bar of pause buttons is out, over `PanelBG`.
  bool m_BottomLeft_IsOn = false;

  /// Seconds from the dialog until the star of this index lights.
  static constexpr float starDelay(int index) { return 1 + 0.5f * static_cast<float>(index); }

  void showWinDialog(int stars);
  void showLoseDialog();
  void hideAllGUI();

 private:
  Routine playStarMuisc(int index);
};

/// Slides a bar of pause buttons in and out.
class GEAControlrLevel : public Component {
 public:
  Ref<DialogMotion> PauseButtons;

  void ToggleBottomLeft();
  void hideAllGUI();

 private:
  bool m_BottomLeft_IsOn = false;
};

}  // namespace quillby
