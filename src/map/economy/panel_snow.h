#pragma once

#include "platform/platform.h"

namespace quillby {

class AudioPlayer;

/// A level's button on the replay page. Its object is named by the level's number.
class SnowLevelButtonSprite : public Component {
 public:
  Ref<Object> shieldLayer;

  void snowLevelBtnClk();
};

/// The replay page: the levels that still have stars to win, twelve to a page, turned by swiping.
class PanelSnow : public Component {
 public:
  static constexpr int kButtonsPerPage = 12;
  /// Where a page has its button of this index.
  static Vec2 slotPlace(int slot);

  /// A level's button, with the children "Label", "snow1" and "snow2".
  Template snowLevel;
  /// The stars still to be won.
  Ref<Label> snowNum;
  Ref<Object> shieldLayer;
  Ref<Object> btnPanel;
  /// A page's dot, and the row that holds them.
  Template di;
  Ref<Object> dots;
  /// Shown when there is more than one page.
  Ref<Object> swipeHint;
  /// Shown when no star is left to win.
  Ref<Object> allDone;
  Ref<Object> snowMission;
  Ref<AudioPlayer> ap;
  /// The indices of the last page and of the one on show.
  int pages = 0;
  int z = 0;
  int total = 0;

  void onStart() override;
  void onUpdate() override;
  bool onPointerDrag(Vec2 step) override;

  void snowPanelShow();
  void CloseLayer();
  /// Opens the start panel for the level that this object is named after.
  void buttonClicked();
  /// Fills the page with sample buttons, to try the layout.
  void TestAddLevelSprite();

 private:
  void addButton(int level, int stars);
  void finishPages();
  void showPage();

  int buttons_ = 0;
  /// How far the running drag has come, in design pixels.
  float dragged_ = 0;
  bool dragging_ = false;
};

}  // namespace quillby
