#pragma once

#include "data/level/cell.h"
#include "platform/platform.h"

namespace quillby {

class GameManager;

/// The kinds of one-shot effect. docs/glossary.md translates the odd names.
enum class animType {
  GLOBALDESTROY,
  NOMOREMOVES,
  ARROWH,
  ARROWV,
  ARROWVH,
  ARROWTX,
  STAR,
  RAINBOW,
  BOMB,
  ARROWTRBL,
  ARROWTLBR,
  ROCKHIT,
  LOCKHIT,
  ICEHIT,
  SHADEHIT,
  CONVERTSPEC,
  TREASURECOLLECTED,
  COMBONICE,
  COMBOGREAT,
  COMBOEXCELLENT,
  COMBOAMAZING,
  MAGICTIME,
  COUNTDOWNBOOM,
  COUNTDOWNMATCH,
  RANDOMMONSTERDEAD,
  HECHENG,
  LANSE,
  HUANGSE,
  LVSE,
  HONGSE,
  HESE,
  ZISE,
  WEIHUAPOSUI,
  BINGSANPOSUI,
  SHITOUPOSUI,
  ZHALAN,
  YINSEPOSUI,
  SnowMonsterRelease,
  SnowMonsterClearScreen,
};

/// The level's catalogue of one-shot effects. It places a copy of a kind's template and forgets it,
/// so every template must end itself. A kind whose template is unset shows nothing.
class CustomAnimations : public Component {
 public:
  Template PieceDestroyEffect;
  Template noMoreMoves;
  Template horizontalAnim;
  Template verticalAnim;
  Template TRBLAnim;
  Template TLBRAnim;
  Template starAnim;
  Template rainbowAnim;
  Template bombAnim;
  Template rockAnim;
  Template lockAnim;
  Template iceAnim;
  Template shadedAnim;
  Template convertingAnim;
  Template treasureCollectedAnim;
  Template combo_nice;
  Template combo_great;
  Template combo_excellent;
  Template combo_amazing;
  Template magic_time;
  Template CountDownBoom;
  Template CountDownBoom_match;
  Template randomMonster_dead;
  Template hecheng_effect;
  Template piece_lanse;
  Template piece_hongse;
  Template piece_lvse;
  Template piece_huangse;
  Template piece_hese;
  Template piece_zise;
  Template plane_weihua;
  Template plane_bingshan;
  Template plane_shitouposui;
  Template plane_zhalan;
  Template plane_yinseposui;
  Template snowMonster_releaseEffect;
  Template snowMonster_clearScreenEffect;

  /// At a cell. The praise and magic-time kinds take x and y as world coordinates instead.
  void doAnim(animType type, int x, int y) const;
  void doAnim(animType type, Cell arrayRef) const { doAnim(type, arrayRef.x, arrayRef.y); }
  /// For the two kinds of the snow monster only.
  void doAnim(animType type, Vec3 pos) const;

  void onCreate() override;

 private:
  [[nodiscard]] const Template* templateOf(animType type) const;
  void placeCross(Cell centre, int reach) const;

  Ref<GameManager> gm;
};

/// The caption and the jar of the reshuffle.
class ResetBoardAnimation : public Component {
 public:
  Ref<Object> title;
  /// The jar and its lid.
  Ref<Object> guanzi;
  Ref<Object> guanzigai;

  void showAnimation() { setShown(true); }
  void hideAnimation() { setShown(false); }

 private:
  void setShown(bool shown);
};

}  // namespace quillby
