/*
 * Builds the panels for a won and a lost level on one shared frame. The frame holds the title, the
 * heroine and a hidden group with the buttons, to which each panel then adds its own. The win
 * panel gets three stars with timed bursts, the score, a tally and coins, while the lose panel
 * gets the lost heart and a tally with marks. The panels and their titles go to the interface's
 * manager, and their motions to the dialog controller on the same object. The shared veil must
 * exist before the win panel is built.
 */
#include "level_ui/dialog_animation.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/small_behaviours.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kPanelSize{376, 440};
// The lower edge lies at -220, so the foot is at -212 and the main button is centred close to that
// edge.
constexpr float kFoot = -kPanelSize.y / 2 + 8;

/// The frame that both results share, with the heroine at its corner.
Object& resultDialog(Object& root, std::string name, bool won) {
  // A win differs from a loss only in the ribbon, the rays and the heroine's pose.
  Object& panel = *dialog(root, std::move(name),
                          {.title = "Level",
                           .ribbon = won ? "ribbon" : "ribbon_blue",
                           .width = kPanelSize.x,
                           .height = kPanelSize.y,
                           .close = true,
                           .rays = won,
                           .at = {0, 16}});
  Object& heroine =
      character(panel, "heroine", {.rig = "heroine", .scale = 0.68f, .at = {-166, kFoot - 48}})
          ->object();
  heroine.sortingOrder = 5;
  heroine.require<Animator>().play(won ? "cheer" : "droop");

  // Every way out waits in this group until the ad is over.
  Object& buttons = panel.addChild("ButtonGroup");
  // The group fades in when it is shown, and its buttons with it.
  buttons.add<DialogMotion>(DialogMotion::Style::Fade).inOnEnable = true;
  // The close button is moved into the group, so it is hidden along with the rest. From here on it
  // has to be looked up in the group and no longer in the panel, as both builders below do.
  panel.child("close").setParent(&buttons, false);
  buttons.hide();
  return panel;
}

// The text is also the object's name. The gentle pulse of 0.04 marks this as the choice to take
// first.
Button& mainButton(Object& buttons, const std::string& text) {
  const auto pill = button(buttons, text, {.text = text, .height = 68, .at = {0, kFoot}});
  pulse(pill->object(), 0.04f);
  return *pill;
}

void buildStars(Object& panel, GEAControlr& dialogs) {
  struct Place {
    Vec2 at;
    float size;
    float tilt;
  };
  // The middle star stands 18 higher, is larger (122 against 96) and upright, and its neighbours
  // are tilted 14 degrees in opposite directions.
  constexpr std::array<Place, 3> kPlaces{
      {{{-102, 104}, 96, 14}, {{0, 122}, 122, 0}, {{102, 104}, 96, -14}}};
  for (std::size_t i = 0; i < kPlaces.size(); ++i) {
    const auto& [at, size, tilt] = kPlaces[i];
    Object& socket =
        sprite(panel, "socket", "star_empty", {.size = Vec2(size), .at = at})->object();
    socket.rotation = tilt;
    // As a child of the socket, the star takes over its place and tilt. It is 5 percent larger,
    // 100.8 over a socket of 96, so the empty one does not show around it.
    Object& star =
        sprite(socket, fmt::format("star {}", i + 1), "star", {.size = Vec2(size * 1.05f)})
            ->object();
    star.sortingOrder = 2;
    star.add<DialogMotion>().inOnEnable = true;
    // The socket stays visible while the star is hidden, and showing the star plays its entrance.
    star.hide();
    dialogs.Star_on.at(i) = star;

    // The burst is set off with the panel, and holds back until its star lights.
    const float delay = GEAControlr::starDelay(static_cast<int>(i));
    // Attached to the socket and not to the star, because a burst inside the hidden star could not
    // run while it waits.
    Object& burst = socket.addChild("burst");
    burst.sortingOrder = 3;
    auto& particles = burst.add<ParticleSystem>(std::vector<Emitter>{{.sprites = {"fx_ring"},
                                                                      .delay = delay,
                                                                      .life = {0.4f},
                                                                      .size = {size * 0.7f},
                                                                      .endScale = 2.6f,
                                                                      .colors = {palette::kGold}},
                                                                     {.sprites = {"fx_gold_star"},
                                                                      .count = 12,
                                                                      .delay = delay,
                                                                      .life = {0.5f, 0.9f},
                                                                      .radius = {size / 4},
                                                                      .speed = {150, 320},
                                                                      .drag = 3,
                                                                      .gravity = {0, -260},
                                                                      .size = {12, 26},
                                                                      .spin = {-300, 300}}});
    // The controller has to start the burst itself. Playing on enable would count the delay from
    // the wrong moment if the socket became active earlier.
    particles.playOnEnable = false;
    dialogs.star_par.at(i) = particles;
  }
}

}  // namespace

void buildWinPanel(Object& root, GameUIManager& gum) {
  Object& panel = resultDialog(root, "GameWinPanel", true);
  auto& dialogs = gum.object().require<GEAControlr>();
  dialogs.DialogWin = panel.require<DialogMotion>();
  // Copied once at this point, so buildPausePanel, which makes the veil, has to run first.
  dialogs.PanelBG = gum.PanelBG;
  gum.GameWinPanel = panel;
  gum.WinPanel_LevelNum = titleOf(panel);

  buildStars(panel, dialogs);
  gum.currentScore =
      label(panel, "score", "0", {.style = kScoreText, .fit = {280, 0}, .at = {0, 30}});
  // Nothing is ticked or crossed here, unlike in the lose panel.
  buildTally(panel, gum, false, {0, -48});
  Object& coins = panel.addChild("Coins", {0, -134});
  sprite(coins, "icon", "icon_coin", {.size = Vec2(46), .at = {-36, 0}});
  label(coins, "amount", "0",
        {.style = kNumberText, .size = 30, .align = Align::Left, .at = {-8, 0}});
  confetti(panel, "confetti", {.delay = 0.2f, .at = {0, 190}});

  // Looked up by the name given in resultDialog, so the two must agree. Buttons placed directly on
  // the panel would be usable before the group is shown.
  Object& buttons = panel.child("ButtonGroup");
  mainButton(buttons, "Next").onClick(gum, &GameUIManager::GotoNextLevel);
  roundButton(buttons, "Replay", {.icon = "icon_replay", .hue = Hue::Blue, .at = {146, kFoot}})
      ->onClick(gum, &GameUIManager::RestartGame);
  closeButtonOf(buttons)->onClick(gum, &GameUIManager::CloseWinPanel);
}

void buildLosePanel(Object& root, GameUIManager& gum) {
  Object& panel = resultDialog(root, "GameLosePanel", false);
  // Only the motion is registered here, as the veil is handed to the controller by the win panel's
  // builder.
  gum.object().require<GEAControlr>().DialogLose = panel.require<DialogMotion>();
  gum.GameLosePanel = panel;
  gum.LosePanel_LevelNum = titleOf(panel);

  bob(sprite(panel, "heart", "heart_big_sad", {.at = {0, 96}})->object(), 4);
  // Stands beside the big heart, at the same height as the small one that floats off.
  label(panel, "cost", "−1", {.style = kTitleText, .outlineColor = rgb(0x7d0a3c), .at = {86, 52}});
  // The heart that the level cost floats away.
  sprite(panel, "lost", "icon_heart", {.size = Vec2(38), .at = {128, 52}})->object().add<ScaleMe>();
  label(panel, "verdict", "Level failed", {.style = kHeadingText, .size = 30, .at = {0, -6}});
  buildTally(panel, gum, true, {0, -86});

  Object& buttons = panel.child("ButtonGroup");
  // Retry calls the same method as the replay button of the win panel.
  mainButton(buttons, "Retry").onClick(gum, &GameUIManager::RestartGame);
  closeButtonOf(buttons)->onClick(gum, &GameUIManager::CloseLosePanel);
}

}  // namespace quillby
