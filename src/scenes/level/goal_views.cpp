#include "scenes/level/goal_views.h"

#include "goals/blood_bar.h"
#include "goals/winning_conditions.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/board.h"

namespace quillby {
namespace {

using namespace widgets;

/// Often enough that a shell leaves, and a level ends, as soon as the player sees that it should.
constexpr float kCheckSeconds = 0.2f;
/// The end of a won level: a line piece for every six moves left, falls that quicken meanwhile, and
/// cascades that make specials for its first 0.75 s only, which shows the win panel within ten
/// seconds of the goal banner.
constexpr int kMovesPerSpecial = 6;
constexpr float kBonusDropSpeed = 0.1f;
constexpr float kBonusChainSeconds = 0.75f;

void buildBoss(Object& boss) {
  boss.setScale(kBoardUnitsPerPixel);
  character(boss, "BossPanel", {.rig = "boss_idle"});
  character(boss, "BossPanel2", {.rig = "boss_swim"})->object().hide();
  character(boss, "BossPanel3", {.rig = "boss_dead"})->object().hide();
}

void buildBloodBar(Object& bar) {
  bar.localPosition = {0, -46, -1};
  const auto groove =
      progressBar(bar, "groove", {.fill = "bar_fill_red", .width = 96, .height = 19, .value = 1});
  bar.add<Slider>().foreground = groove->foreground;
  bar.add<BloodBar1>().blood_label =
      label(bar, "count", "", {.style = kNumberText, .size = 14, .at = {0, 1}});
}

void buildSnowMonster(Object& monster) {
  character(monster.setScale(kBoardUnitsPerPixel), "figure", {.rig = "snow_monster"});
}

Template marker(const char* picture) {
  return {picture, [picture](Object& root) {
            Object& arrow = sprite(root.setScale(kBoardUnitsPerPixel), "arrow", picture)->object();
            bob(arrow, 2.5f, 1.1f);
          }};
}

void buildSpark(Object& spark) {
  spark.sortingOrder = order::kFlying - order::kHud;
  spark.add<Trail>("fx_glow", 44, palette::kGold);
  spin(sprite(spark, "star", "fx_gold_star")->object(), 540);
}

}  // namespace

void wireGoals(Object& gameManagerObject) {
  auto& goals = gameManagerObject.require<WinningConditions>();
  goals.checkSpeed = kCheckSeconds;
  goals.movesPerSpecial = kMovesPerSpecial;
  goals.bonusDropSpeed = kBonusDropSpeed;
  goals.bonusChainSeconds = kBonusChainSeconds;
  goals.BossSprite = Template("Boss", buildBoss);
  goals.bloodbar = Template("BloodBar", buildBloodBar);
  goals.SnowMonsterSprite = Template("SnowMonster", buildSnowMonster);
  goals.TeasureGoalMack = marker("marker_treasure");
  goals.upMonsterGoalMark = marker("marker_monster");
  goals.popEffect = Template("PopEffect", buildSpark);
  // The interface's target panel shows the goal colours, so this plain list stays out of sight.
  goals.placeholderPanel = gameManagerObject.addChild("PlaceholderPanel");
  goals.placeholderPanel->hide();
}

}  // namespace quillby
