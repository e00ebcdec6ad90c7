/*
 * Builds the top bar: the boxes for moves, time and score, the targets, the star bar and the
 * coins. The labels and sprites that change during play are handed to the interface's manager, and
 * the marks for flying goal items to the game manager on the same object. The moves, time and
 * unlimited boxes are all built in one spot, and a component on the bar picks the ones to show
 * when the level starts. The winning conditions and the game manager must be attached to the
 * manager's object beforehand.
 */
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kBoxSize{106, 94};
constexpr Vec2 kLeftBox{-183, 348};
constexpr Vec2 kRightBox{183, 348};
constexpr float kBarWidth = 226;

/// Shows the boxes of the limits that the level has. The time takes the place of the moves, or
/// stands under them on a level that has both.
class LimitBoxes : public Component {
 public:
  Ref<WinningConditions> goals;
  Ref<Object> moves;
  Ref<Object> time;
  Ref<Object> unlimited;

  // Read once at the start, so later changes to the two flags do not alter the boxes. With both
  // limits set, the time box shrinks to 0.66 and moves from (-183, 348) to (-199, 272), clear of
  // the moves.
  void onStart() override {
    moves->setActive(goals->isMaxMovesGame);
    time->setActive(goals->isTimerGame);
    unlimited->setActive(!goals->isMaxMovesGame && !goals->isTimerGame);
    if (goals->isMaxMovesGame && goals->isTimerGame) {
      time->setScale(0.66f).place(kLeftBox + Vec2(-16, -76));
    }
  }
};

// Returns the number's label, whose object is a direct child of the box. The code that shows or
// hides whole boxes relies on this and goes through parent().
Ref<Label> numberBox(Object& bar, std::string name, std::string caption, float size, Vec2 at) {
  Object& box = sprite(bar, std::move(name), "panel_small", {.size = kBoxSize, .at = at})->object();
  label(box, "caption", std::move(caption), {.style = kCaptionText, .size = 15, .at = {0, 24}});
  return label(box, "number", "0",
               {.style = kNumberText, .size = size, .fit = {76, 0}, .at = {0, -7}});
}

void buildLimits(Object& bar, GameUIManager& gum) {
  // All three boxes lie on top of each other until LimitBoxes has chosen between them.
  gum.moveleftLable = numberBox(bar, "Moves", "MOVES", 40, kLeftBox);
  gum.timeleftLable = numberBox(bar, "Time", "TIME", 36, kLeftBox);
  const auto endless = numberBox(bar, "Unlimited", "MOVES", 44, kLeftBox);
  endless->text = "∞";

  Object& number = gum.moveleftLable->object();
  number.sortingOrder = 2;
  Object& glow = number.addChild("bushu");
  // Below the number's own picture, so the rays shine from behind the digits.
  glow.sortingOrder = -1;
  rays(glow, "rays", {.size = 130, .color = palette::kOrange});
  sparkles(glow, "sparkles", {.area = {80, 60}, .count = 5});
  // Stays out of sight until something calls for attention to the moves.
  glow.hide();

  auto& boxes = bar.add<LimitBoxes>();
  boxes.goals = gum.object().require<WinningConditions>();
  boxes.moves = number.parent();
  boxes.time = gum.timeleftLable->object().parent();
  boxes.unlimited = endless->object().parent();
  // Effects that start from the moves left take the number itself as their origin.
  boxes.goals->popEffectOrigin = number;
}

void buildStarBar(Object& bar, GameUIManager& gum) {
  Object& groove =
      progressBar(bar, "StarBar", {.width = kBarWidth, .height = 19, .at = {-4, 315}})->object();
  // The fill is found by its name inside the bar, so the name must stay the one that progressBar
  // gives it.
  gum.FillBar = groove.child("fill").require<Sprite>();
  for (int i = 0; i < GameUIManager::kStarCount; ++i) {
    // Star i stands at the share (i + 1) / kStarCount of the bar, measured from its middle. With
    // three stars the shares are 1/3, 2/3 and 1, which puts them at x = -36, 36 and 108. Taking 10
    // off the width keeps the last one 5 short of the bar's end at 113.
    const float share = static_cast<float>(i + 1) / GameUIManager::kStarCount;
    const Vec2 at{(share - 0.5f) * (kBarWidth - 10), 1};
    sprite(groove, "socket", "star_empty", {.size = Vec2(30), .at = at});
    Object& star =
        sprite(groove, fmt::format("star {}", i + 1), "star", {.size = Vec2(34), .at = at})
            ->object();
    star.add<DialogMotion>().inOnEnable = true;
    star.add<ParticleSystem>(std::vector<Emitter>{{.sprites = {"spark"},
                                                   .count = 9,
                                                   .speed = {70, 130},
                                                   .drag = 3,
                                                   .size = {12, 22},
                                                   .colors = {palette::kWhite, palette::kGold}}});
    // Only the empty socket shows at first. Showing the star later enables it, which also plays
    // its entrance.
    star.hide();
    gum.star_on.at(i) = star;
  }
}

/// Where the goal items fly, and the corner that their arcs keep within.
void buildFlightMarks(Object& bar, GameUIManager& gum) {
  // Children of the bar, so the marks follow the top edge of the window together with it.
  auto& driver = gum.object().require<GameManager>();
  driver.topTargetPos = bar.addChild("topTargetPos", {0, 360});
  driver.bound_top = bar.addChild("bound_top", {0, 370});
  driver.bound_right = bar.addChild("bound_right", {215, 0});
  gum.TargetBackGroup = bar.addChild("TargetBackGroup");
  gum.TargetBackGroup->sortingOrder = 10;
}

}  // namespace

void buildHud(Object& root, GameUIManager& gum) {
  Object& bar = *pinned(root, "Hud", Edge::Top);
  bar.sortingOrder = order::kHud;
  buildLimits(bar, gum);
  buildTargetPanel(bar, gum);
  buildStarBar(bar, gum);
  gum.ScoreLable = numberBox(bar, "Score", "SCORE", 25, kRightBox);
  gum.CoinNumLabel = counter(bar, "Coins", {.width = 96, .height = 26, .at = {186, 286}});
  buildFlightMarks(bar, gum);
}

}  // namespace quillby
