/*
 * Builds the daily missions dialog: a scrolling list with one card for each mission. `PanelCookie`
 * handles closing and holds the list, while `MissisonManager` holds the cards and their covers and
 * takes purchases. Each card also has its own `MissionGet` for the claim and `TimeDaoJiShi` for
 * the clock, both told their mission by its number from 0.
 */
#include "scenes/map/panels/missions_panel.h"

#include "data/audio_player.h"
#include "map/economy/level_scne_shop_manager.h"
#include "map/economy/mission_get.h"
#include "map/economy/missison_manager.h"
#include "map/economy/panel_cookie.h"
#include "map/panels/time_dao_ji_shi.h"
#include "scenes/map/panels/prize_widgets.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kCardSize{392, 104};
constexpr Vec2 kPetPlace{-150, 2};
/// The middle of the card's two lines.
constexpr float kLineX = -29;

// Makes the part of a card that speaks of a mission not yet open. The unlock button and the "Opens
// on day" text lie on the same line, at y = 20 and 16, so they would overlap if both were shown.
// Mission 0 reads "Opens on day 1".
Object& buildCover(Object& card, MissisonManager& missions, int mission) {
  Object& cover = card.addChild("cover");
  sprite(cover, "shade", "round_grey", {.size = Vec2(80), .at = kPetPlace});
  sprite(cover, "lock", "icon_lock", {.size = Vec2(52), .at = kPetPlace + Vec2(0, 4)});
  priceButton(
      cover, "daoju 1", GameData::UnlockMissionCoin.at(mission),
      {.text = "Unlock", .hue = Hue::Orange, .width = 160, .height = 42, .at = {kLineX, 20}})
      ->onClick(missions, &MissisonManager::BuyMission, std::to_string(mission));
  label(cover, "daoju 2", fmt::format("Opens on day {}", mission + 1),
        {.style = kCaptionText, .size = 17, .at = {kLineX, 16}});
  return cover;
}

// `mission` indexes the rewards, the levels, the unlock prices and the `pet_` pictures, so a new
// mission needs an entry in each.
void buildCard(Object& card, MissisonManager& missions, int mission) {
  sprite(card, "face", "card", {.size = kCardSize});
  sprite(card, "disc", "round_blue", {.size = Vec2(80), .at = kPetPlace});
  sprite(card, "pet", fmt::format("pet_{}", mission),
         {.size = Vec2(70), .at = kPetPlace + Vec2(0, -27)});
  // Its left edge is at x = 54 and the pet's disc ends at -110, which puts `kLineX` about midway
  // between them.
  sprite(card, "well", "inset", {.size = Vec2(132, 82), .at = {120, 2}});
  prizeRow(card, MissionGet::rewards.at(mission), 52, 60, {125, 8});
  label(card, "level", fmt::format("Pass level {}", GameData::MissionLockNeedLevel.at(mission)),
        {.style = kHeadingText, .size = 20});

  Object& time = label(card, "time", "",
                       {.style = kNumberText, .size = 21, .align = Align::Left, .at = {-56, 18}})
                     ->object();
  // A child of the time label, so the clock picture is hidden and shown along with it.
  sprite(time, "clock", "icon_clock", {.size = Vec2(34), .at = {-22, 0}});
  time.add<TimeDaoJiShi>().missionNum = mission;
  time.hide();

  const auto claim = button(card, "ButtonReward",
                            {.text = "Claim", .width = 136, .height = 44, .at = {kLineX, -18}});
  auto& reward = claim->object().add<MissionGet>();
  reward.MissionNum = mission;
  // The stamp sits where the claim button is, to mark the reward as taken.
  reward.DuiGou =
      sprite(card, "check", "stamp_done", {.size = Vec2(46), .at = {kLineX, -18}})->object();
  claim->onClick(reward, &MissionGet::GetReward);
  // Celebrates over the whole panel, not inside the card, which is part of the scrolling list.
  celebrateOn(reward.paid, missions.object());

  // The two lists run in parallel: entry i of each belongs to mission i. That holds because each
  // call adds one entry to both and the cards are built in ascending order.
  missions.CookieList.emplace_back(card);
  missions.MissionList.emplace_back(buildCover(card, missions, mission));
}

}  // namespace

Ref<PanelCookie> buildMissionsPanel(Object& root, LevelScneShopManager& shop,
                                    Ref<DownPanelManager> bottomBar) {
  Object& panel = *dialog(root, "PanelCookie",
                          {.title = "Daily Missions", .width = 452, .height = 650, .close = true});
  auto& shell = panel.add<PanelCookie>();
  shell.ap = AudioPlayer::current;
  shell.downManage = bottomBar;
  shell.animator = panel.add<Animator>("missions_panel");
  auto& missions = panel.add<MissisonManager>();
  missions.ShopPanel = shop.object();

  label(panel, "text", "A new mission opens each day for 24 hours.",
        {.style = kCaptionText, .at = {0, 256}});
  sprite(panel, "well", "inset", {.size = Vec2(408, 526), .at = {0, -28}});
  shell.scrollView = scrollList(panel, "list", {.size = {404, 514}, .at = {0, -28}});
  for (int mission = 0; mission < GameData::kMissionCount; ++mission) {
    // An item is 104 + 8 = 112 high, which leaves a gap of 8 between cards. The view of 514 shows
    // about four and a half, a hint that the list scrolls.
    buildCard(*listItem(*shell.scrollView, fmt::format("mission{}", mission), kCardSize.y + 8),
              missions, mission);
  }
  closeButtonOf(panel)->onClick(shell, &PanelCookie::CLoseLayer);
  return shell;
}

}  // namespace quillby
