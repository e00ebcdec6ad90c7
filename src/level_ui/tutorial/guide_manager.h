#pragma once

#include "level_ui/tutorial/guide_type_data.h"
#include "platform/platform.h"

namespace quillby {

class Board;

/// The tutorial of a level that has one and whose player has not yet been through it. Step by step
/// it dims the board, raises the taught cells above the dimming, shows a text, and waits for the
/// one move that the thumb shows or for the next button. The driver and the boosters keep other
/// moves out; they meet the guide in `Guidedata`.
class GuideManager : public Component {
 public:
  /// Sorting orders in the board's layer.
  static constexpr int kOverlayOrder = 600;
  static constexpr int kRaisedOrder = 700;

  /// A speech box with its text, and where the next button goes beside it.
  struct TextBox {
    Ref<Object> box;
    Ref<Label> label;
    Vec2 nextButtonAt{0};
  };

  /// The overlay of the board. Of its children one is shown: "bg_mormal", or the one that lights a
  /// booster's button, "bg_one", "bg_nine", "bg_h" or "bg_v".
  Ref<Object> obj_bg;
  /// The overlay of the top bar: "bg_mormal", or "bg_8_0" or "bg_8_1", which introduce the bear.
  Ref<Object> obj_topbg;
  /// Its child "propertySprite" is the booster that it carries.
  Ref<Object> obj_thumb;
  Ref<Object> obj_nextbutton;
  /// The usual box, and those of level 10's third step and level 15's first.
  TextBox obj_showlabelSprite;
  TextBox obj_showlabelSprite_10_3;
  TextBox obj_showlabelSprite_15_1;
  /// The pictures and buttons of the boosters: single cell, three by three, row, column.
  std::array<std::string, 4> property;
  std::array<Ref<Object>, 4> propertyButtons;
  /// What glows round a raised cell.
  Template highlight;

  void onStart() override;
  void onDestroy() override { initData(); }

  void initData();
  void ChangeGuideState(GuideType kind);
  void ChangeToGameLayer();
  void ChangeToGameLayerproperty();
  void ChangeToSelectLayer();
  /// Raises the step's cells to `order`; 0 lowers them all.
  void resetBoardSortLayer(int order);
  void HideAllSprite();
  void ShowNextGuide();

 private:
  Routine GuideUpdate();
  Routine guideWaitTime();
  void end();

  [[nodiscard]] bool isAt(int levelNumber, int stepIndex) const;
  [[nodiscard]] bool canBeDone(const GuideStep& step) const;
  void showStep(std::string_view overlay);
  void moveThumb(Vec2 from, Vec2 to, float duration);
  [[nodiscard]] bool isLit(const Board& cell) const;
  void raise(const Ref<Object>& view, int order);

  int current_level = 0;
  GuideType type = GuideType::Guide_null;
  /// The views that are raised, each with the order that it had.
  std::vector<std::pair<Ref<Object>, int>> raised_;
  std::vector<Ref<Object>> highlights_;
};

}  // namespace quillby
