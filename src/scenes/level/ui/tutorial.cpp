/*
 * Builds the stage on which GuideManager plays the tutorial: a shade and a pointing hand over the
 * board, with speech boxes, a next button and variants for the top of the screen in the interface.
 * Variants are child objects, and those with a Staging component change other objects while they
 * are shown, so switching a child raises, dims or moves its targets. buildTutorial makes the
 * parts, hands them to the guide and hides the shared ones last.
 */
#include "level_ui/boosters/booster.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/tutorial/guide_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/board.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {
namespace {

using namespace widgets;

// The dimmed colour below is reckoned from this one: red is 12 * 0.62 + 255 * 0.38, about 104 or
// 0x68. Change the two together, or the interface and the board will differ in darkness.
constexpr Color kShade = rgb(0x0c1a30, 0.62f);
/// What the shade makes of white, for the interface, which is drawn over it.
constexpr Color kDimmed = rgb(0x687080);
constexpr int kThumbOrder = 850;
/// Over the top bar, and under the pause panel.
constexpr int kSpeechOrder = order::kHud + 50;
// The tail's place depends on this width: 4.5 - 346 / 2 puts it at x -168.5, by the left edge.
constexpr Vec2 kBubbleSize{346, 104};
/// The usual bubble lies between the top bar and the tallest board.
constexpr Vec2 kUsualBubble{60, 256};
/// How far the speech moves down when it is the top of the screen that is being shown.
constexpr Vec2 kSpeechDrop{0, -220};

/// Changes other objects for as long as its own is shown.
class Staging : public Component {
 public:
  struct Change {
    Ref<Object> target;
    Color tint;
    int lift = 0;
    Vec2 shift{0};
  };

  explicit Staging(std::vector<Change> changes) : changes_(std::move(changes)) {}

  void onEnable() override { apply(true); }
  void onDisable() override { apply(false); }

 private:
  // Lift and shift are added and later taken off again, so they keep any other change made to the
  // target meanwhile. The tint is set outright and goes back to the default colour, not to an
  // earlier one, so a target should have no tint of its own. An empty target is skipped.
  void apply(bool on) {
    const int sign = on ? 1 : -1;
    for (const auto& [target, tint, lift, shift] : changes_) {
      if (target) {
        target->tint = on ? tint : Color{};
        target->sortingOrder += sign * lift;
        target->localPosition += Vec3(shift, 0) * static_cast<float>(sign);
      }
    }
  }

  std::vector<Change> changes_;
};

Object& buildBoardOverlay(Object& stage, Object& shelf, GuideManager& guide) {
  Object& overlay = stage.addChild("obj_bg");
  overlay.sortingOrder = GuideManager::kOverlayOrder;
  overlay.add<Veil>(kShade);
  auto& fade = overlay.add<DialogMotion>(DialogMotion::Style::Fade);
  fade.inOnEnable = true;
  fade.inSeconds = 0.25f;
  overlay.addChild("bg_mormal");
  const std::array names{"bg_one", "bg_nine", "bg_h", "bg_v"};
  // The names follow the booster numbers from kCell on, so bg_one, at index 0, raises the button
  // of kCell itself. The pictures are read one place further along, at i + 1; a new entry has to
  // keep these orders in step.
  for (int i = 0; i < std::ssize(names); ++i) {
    Object& button = shelf.child(Booster::of(Booster::kCell + i).button);
    overlay.addChild(names.at(i))
        .add<Staging>(
            std::vector<Staging::Change>{{.target = button, .lift = GuideManager::kRaisedOrder}});
    guide.propertyButtons.at(i) = button;
    guide.property.at(i) = kBoosterPictures.at(i + 1);
  }
  return overlay;
}

// The holder takes the place, and the arrow inside it takes the turn and the bobbing, which
// therefore work around the holder's own origin.
void pointUp(Object& parent, Vec2 at) {
  Object& arrow =
      sprite(parent.addChild("pointer", at), "arrow", "guide_arrow", {.scale = 0.8f})->object();
  arrow.rotation = 180;
  bob(arrow, 7, 0.8f);
}

Object& buildTopOverlay(Object& stage, Object& root, Object& speech) {
  Object& overlay = stage.addChild("obj_topbg");
  // These are found by name, so the top bar and its figures must be built before the tutorial.
  Object& bar = root.child("Hud");
  Object& figures = root.child("Top");
  const Staging::Change lowSpeech{.target = speech, .shift = kSpeechDrop};
  const Color unseen = palette::kWhite.withAlpha(0);

  // The heroine leaves her place to speak.
  overlay.addChild("bg_mormal")
      .add<Staging>(std::vector<Staging::Change>{{bar, kDimmed}, {figures, unseen}});
  // For the bear the bar is dimmed and the figures keep their colours; for the weapons below it is
  // the other way round. Both move the speech down by 220, clear of what the arrow points at.
  Object& bear = overlay.addChild("bg_8_0");
  bear.add<Staging>(std::vector<Staging::Change>{{bar, kDimmed}, lowSpeech});
  pointUp(bear, {0, 184});
  Object& weapons = overlay.addChild("bg_8_1");
  weapons.add<Staging>(std::vector<Staging::Change>{{figures, kDimmed}, lowSpeech});
  pointUp(*pinned(weapons, "top", Edge::Top), {0, 326});
  return overlay;
}

GuideManager::TextBox buildTextBox(Object& speech, std::string name, Vec2 at, Vec2 nextButtonAt) {
  Object& box = speech.addChild(std::move(name), at);
  const auto heroine =
      character(box, "heroine", {.rig = "heroine", .scale = 0.66f, .at = {-240, -66}});
  heroine->play("talk");
  heroine->object().add<DialogMotion>(DialogMotion::Style::FromLeft).distance = 160;

  const auto text = speechBubble(box, "bubble", "", {.size = kBubbleSize, .textSize = 20});
  // The motion goes on the label's parent, so that the bubble and its text pop up together.
  Object& bubble = *text->object().parent();
  bubble.add<DialogMotion>(DialogMotion::Style::Pop, 0.1f);
  // The tail is turned to the side, where she stands.
  bubble.child("tail").place({4.5f - kBubbleSize.x / 2, 4}).setScale(0.7f).rotation = -90;
  box.add<DialogMotion>(DialogMotion::Style::Fade).inOnEnable = true;
  box.hide();
  return {box, text, nextButtonAt};
}

Object& buildThumb(Object& stage) {
  Object& thumb = stage.addChild("obj_thumb").setScale(kBoardUnitsPerPixel);
  thumb.sortingOrder = kThumbOrder;
  sprite(thumb, "propertySprite", "", {.size = Vec2(56)})->object().hide();
  sprite(thumb, "hand", "thumb", {.scale = 0.66f, .at = {8, -10}});
  return thumb;
}

void buildHighlight(Object& glow) {
  glow.setScale(kBoardUnitsPerPixel).sortingOrder = GuideManager::kOverlayOrder + 1;
  sprite(glow, "halo", "glow", {.size = Vec2(104), .color = palette::kGold.withAlpha(0.55f)});
  sprite(glow, "edge", "white", {.size = Vec2(56), .color = rgb(0xfff1a8)});
}

}  // namespace

void buildTutorial(Object& scene, Object& root, Object& shelf, GameUIManager& gum) {
  auto& guide = gum.object().add<GuideManager>();
  Object& onBoard = scene.addChild("GuideBoard");
  guide.obj_bg = buildBoardOverlay(onBoard, shelf, guide);
  guide.obj_thumb = buildThumb(onBoard);
  guide.highlight = Template("GuideHighlight", buildHighlight);

  Object& onScreen = root.addChild("Guide");
  onScreen.sortingOrder = kSpeechOrder;
  // Made before the top overlay, whose stagings keep a reference to it in order to move it. The
  // boxes and the next button are its children, so one shift moves them together.
  Object& speech = onScreen.addChild("Speech");
  guide.obj_topbg = buildTopOverlay(onScreen, root, speech);
  guide.obj_showlabelSprite = buildTextBox(speech, "usual", kUsualBubble, {97, 193});
  guide.obj_showlabelSprite_10_3 = buildTextBox(speech, "10_3", {60, 82}, {199.6f, 25.79f});
  guide.obj_showlabelSprite_15_1 = buildTextBox(speech, "15_1", {60, 41}, {188.5f, -15.96f});

  const auto next = roundButton(speech, "next", {.icon = "icon_right", .size = 48});
  next->onClick(guide, &GuideManager::ShowNextGuide);
  pulse(next->object(), 0.1f, 0.9f);
  guide.obj_nextbutton = next->object();

  for (const Ref<Object>& part :
       {guide.obj_bg, guide.obj_topbg, guide.obj_thumb, guide.obj_nextbutton}) {
    part->hide();
  }
}

}  // namespace quillby
