#pragma once

#include "platform/platform.h"

namespace quillby {

/// The level's visual settings: the backgrounds of the cells, the score popup, and optional plain
/// labels for the score and the moves.
class VisualManager : public Component {
 public:
  /// For cells with an even and with an odd x + y.
  std::vector<Template> defaultSquareBackPanel;
  /// Takes the place of the second of those when set.
  Template defaultAltSquareBackPanel;
  Template defaultHexBackPanel;
  Template scoreHUD;
  Ref<Label> scoreTxtObject;
  Ref<Label> movesTxtObject;
  /// The object that carries the `ComboPopUp`.
  Ref<Object> comboTxtObject;

  void onStart() override { SyncReferences(); }
  void SyncReferences();
  void txtUpdate();
  Routine GUIUpdate();
};

}  // namespace quillby
