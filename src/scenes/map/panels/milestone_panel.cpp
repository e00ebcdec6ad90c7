/*
 * Builds the star rewards dialog, which shows the next prize, the progress towards it and a button
 * to collect stars or to claim. `PanelSnowMission` receives the parts as fields and handles
 * claiming and closing. The collect button calls the replay page instead, and that page in turn is
 * given this panel, so the two refer to each other.
 */
#include "scenes/map/panels/milestone_panel.h"

#include "data/audio_player.h"
#include "map/economy/panel_snow.h"
#include "map/economy/panel_snow_mission.h"
#include "scenes/map/panels/prize_widgets.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kPrizePlace{0, 6};
// Shared by the collect and claim buttons, which would cover each other if both were shown.
constexpr Vec2 kButtonPlace{0, -232};

// Builds two groups for the same spot: `next` with the coming prize and the stars it needs, and
// `allDone` with praise and an open chest. The well and the beams belong to neither, so they stay
// when a group is hidden.
void buildPrize(Object& panel, PanelSnowMission& stars) {
  sprite(panel, "well", "inset", {.size = Vec2(330, 196), .at = kPrizePlace});
  rays(panel, "beams", {.size = 210, .color = palette::kWhite, .at = kPrizePlace});
  Object& next = panel.addChild("next");
  stars.nextMilestone = next;
  sprite(next, "star", "star", {.size = Vec2(50), .at = {-44, 138}});
  stars.num =
      label(next, "need", "", {.style = kScoreText, .align = Align::Left, .at = {-12, 136}});
  stars.SnowSprite = prizeIcon(next, "prize", {}, 140, kPrizePlace + Vec2(0, 12));

  Object& done = panel.addChild("allDone");
  stars.allDone = done;
  label(done, "praise", "Well done!", {.style = kScoreText, .size = 34, .at = {0, 136}});
  sprite(done, "chest", "chest_open", {.at = kPrizePlace});

  stars.particleSnow =
      sparkles(panel, "opening", {.area = {260, 170}, .count = 14, .at = kPrizePlace})->object();
  stars.particleSnow1 = confetti(panel, "claiming", {.at = kPrizePlace})->object();
}

}  // namespace

Ref<PanelSnowMission> buildMilestonePanel(Object& root, PanelSnow& replayPage,
                                          Ref<DownPanelManager> bottomBar) {
  Object& panel =
      *dialog(root, "PanelSnowMission",
              {.title = "Star Rewards", .ribbon = "ribbon_blue", .height = 490, .close = true});
  auto& stars = panel.add<PanelSnowMission>();
  stars.ap = AudioPlayer::current;
  stars.downManage = bottomBar;
  replayPage.snowMission = panel;

  stars.textlbl = label(panel, "text", "", {.size = 19, .fit = {340, 0}, .at = {0, 180}});
  buildPrize(panel, stars);
  label(panel, "yours", "Your stars", {.style = kCaptionText, .at = {0, -116}});
  stars.progress = progressBar(panel, "progress", {.width = 300, .height = 34, .at = {10, -150}});
  // The bar starts at x = -140, so the star covers its left end.
  sprite(panel, "star", "star", {.size = Vec2(56), .at = {-138, -147}});
  stars.snowBarNumber =
      label(panel, "total", "", {.style = kNumberText, .size = 22, .at = {0, -150}});

  const auto collect =
      button(panel, "collect",
             {.text = "Collect stars", .hue = Hue::Blue, .width = 270, .at = kButtonPlace});
  collect->onClick(replayPage, &PanelSnow::snowPanelShow);
  // Both buttons are handed over as objects, so that the component can switch them as a whole.
  stars.CollectBtn = collect->object();
  const auto claim = button(panel, "claim", {.text = "Claim", .width = 220, .at = kButtonPlace});
  claim->onClick(stars, &PanelSnowMission::rewardBtnClick);
  stars.RewardBtn = claim->object();
  pulse(claim->object());

  // Under the close button: the player may always leave.
  stars.shieldLayer = inputShield(panel, 40);
  closeButtonOf(panel)->onClick(stars, &PanelSnowMission::CLoseLayer);
  // Hangs on the `paid` event, not on the click, so a click that pays nothing sets off no
  // celebration.
  celebrateOn(stars.paid, panel);
  return stars;
}

}  // namespace quillby
