#pragma once

#include "platform/platform.h"

namespace quillby {

class Board;

/// What the boosters do: the preview of the cells that a dragged one would hit, and each one's
/// effect on the board. Every effect costs one booster and, the shuffle apart, ends by setting
/// `PropertyBoom::PropertyUse`.
class PropertyControl : public Component {
 public:
  /// Seconds for the cart to cross a column, and for the snowman to walk down a row.
  static constexpr float move_time_lucar = 0.2f;
  static constexpr float move_time_snowman = 0.3f;
  /// Indices of `ParticleExamples`. The snow bursts of the six colours follow one another.
  enum Effect : int { effect_tag_moban, effect_tag_snow1, effect_tag_nine = 7, kEffectCount };

  /// The hammer, the cart and the snowman.
  Ref<Animator> one_moban;
  Ref<Object> animation_lucar;
  Ref<Object> animation_snowman;
  /// The preview's markers: of the hammer and the blast, and of the row and the column.
  Template property_di;
  Template property_di1;
  /// What the snowman leaves behind a piece.
  Template snow_road;
  std::array<Template, kEffectCount> ParticleExamples;

  void onStart() override;

  // Each does nothing without a booster of its kind. The last four tell whether they have started
  // an effect: a row or column without pieces starts none.
  void ReFresh();
  bool BoomOne(int x, int y);
  bool BoomNine(int x, int y);
  bool BoomHorizontal(int row);
  bool BoomVertical(int column);

  // The preview (property_control_preview.cpp).
  void CreatePropertyBootm(int tag);
  /// Called in each frame in which the booster is held over a cell.
  void ResetPropertyBootmPosition(int tag, int x, int y);
  void HideAllproperty();

  void createEffect(int index, Vec2 at) const;

 private:
  Routine oneAnimation(Board* cell);
  Routine Animation_lucar(int row, float time);
  Routine show_snow_road(Board* cell, float delay);
  Routine show_snow_Allroad(float delay, int column);

  void showMarkers(const std::vector<Board*>& cells);
  void sweep(const std::vector<Board*>& line);
  static Routine destroyInTimeRoutine(Ref<Object> marker, float delay);

  std::vector<Ref<Object>> property_array;
  /// The first cell of the row or column that is being swept, and the seconds since the last sweep.
  const Board* swept_ = nullptr;
  float leiji_time = 0;
};

}  // namespace quillby
