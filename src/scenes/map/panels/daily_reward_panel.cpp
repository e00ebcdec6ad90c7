/*
 * Builds the daily reward dialog: a grid of day tiles, a reminder checkbox, a claim button and a
 * farewell line. The tiles take their prizes from `PanelDailyReward::kRewards`, and the builder
 * stores the parts that matter later in fields of the `PanelDailyReward` component. Clicks call
 * that component's methods, and its `paid` event brings up the farewell and the celebration, so
 * the claim button is not wired to either.
 */
#include "scenes/map/panels/daily_reward_panel.h"

#include "data/audio_player.h"
#include "map/economy/panel_daily_reward.h"
#include "map/panels/reward_sprite_change.h"
#include "scenes/map/panels/prize_widgets.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr int kColumns = 3;
constexpr Vec2 kTileSize{118, 130};
// Centre to centre, which leaves 6 units between columns and 4 between rows. The negative y puts
// later rows lower.
constexpr Vec2 kTilePitch{124, -134};

// `index` counts from 0 and must lie within `kRewards`. Index 4 gives column 4 % 3 - 1 = 0 and row
// 1, so its tile sits at (0, -134). Index 6 is the wide tile, at (0, -268 + 5).
void buildTile(Object& tiles, int index) {
  // The last day has a row to itself.
  const bool grand = index == 2 * kColumns;
  // 366 is the width of a full row: two pitches of 124 plus one tile of 118.
  const Vec2 size = grand ? Vec2(366, 120) : kTileSize;
  const Vec2 at = Vec2(grand ? 0 : index % kColumns - 1, index / kColumns) * kTilePitch;
  Object& tile = tiles.addChild(std::to_string(index + 1), at + Vec2(0, grand ? 5 : 0));
  sprite(tile, "Background 1", "card", {.size = size});
  sprite(tile, "Background 2", "card_selected", {.size = size});
  const std::string day = fmt::format("Day {}", index + 1);
  const Prize& prize = PanelDailyReward::kRewards.at(index);
  if (grand) {
    label(tile, "day", day, {.style = kHeadingText, .size = 28, .at = {-112, 2}});
    rays(tile, "rays", {.size = 116});
    prizeIcon(tile, "prize", prize, 86, {0, 9});
    sprite(tile, "gift", "gift_open", {.size = Vec2(96), .at = {116, 4}});
  } else {
    label(tile, "day", day, {.style = kHeadingText, .size = 19, .at = {0, 45}});
    prizeIcon(tile, "prize", prize, 72, {0, -4});
  }
  // Clear of the day's name above it, on the prize.
  sprite(tile, "Sprite", "stamp_done", {.size = Vec2(50), .at = grand ? Vec2(50, 12) : Vec2(34, 2)})
      ->object()
      .sortingOrder = 1;
  tile.add<RewardSpriteChange>();
  tile.add<Animator>("daily_tile");
}

}  // namespace

Ref<PanelDailyReward> buildDailyRewardPanel(Object& root) {
  // Above the rate prompt, which may open at the same moment.
  Object& panel = *dialog(root, "PanelDailyReward",
                          {.title = "Daily Reward",
                           .ribbon = "ribbon_gold",
                           .width = 432,
                           .height = 610,
                           .close = true,
                           .rays = true,
                           .order = order::kSubPanel + 20});
  auto& daily = panel.add<PanelDailyReward>();
  daily.ap = AudioPlayer::current;
  daily.ckbNormal = "checkbox_off";
  daily.ckbCheck = "checkbox_on";

  Object& tiles = panel.addChild("days", {0, 186});
  daily.rewardSprite = tiles;
  for (int index = 0; index < std::ssize(PanelDailyReward::kRewards); ++index) {
    buildTile(tiles, index);
  }
  daily.particleDailyReward = sparkles(tiles, "marker", {.area = kTileSize, .count = 10})->object();

  // Starts out ticked; its sprite becomes `checkBox`, next to the two picture names set above.
  const auto reminder = pictureButton(panel, "reminder", daily.ckbCheck, Vec2(44), {-112, -170});
  reminder->onClick(daily, &PanelDailyReward::ReNotification);
  daily.checkBox = reminder->object().require<Sprite>();
  daily.Notifi = label(panel, "caption", "Remind me every day",
                       {.size = 19, .align = Align::Left, .at = {-82, -170}})
                     ->object();

  const auto claim = button(panel, "claim", {.text = "Claim", .width = 220, .at = {0, -236}});
  claim->onClick(daily, &PanelDailyReward::Reward);
  daily.rewardBtn = claim->object();
  pulse(claim->object());
  Object& farewell =
      label(panel, "farewell", "See you tomorrow!", {.style = kHeadingText, .at = {0, -232}})
          ->object();
  // It shares the claim button's place, so it stays hidden until `paid` is raised.
  farewell.hide();
  daily.paid.subscribe(farewell, [&farewell](const Prizes&) { farewell.show(); });
  closeButtonOf(panel)->onClick(daily, &PanelDailyReward::CLoseLayer);
  celebrateOn(daily.paid, panel);
  return daily;
}

}  // namespace quillby
