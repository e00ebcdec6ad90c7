/*
 * Draws the title's scenery, logo and cast, and holds the small components that keep them moving.
 * Drift moves an object's position and Flutter its pose, each frame, while Greeter runs a timed
 * routine and also answers taps. The garden and the logo can be placed on any page, but the cast
 * is interactive and plays its sounds through the current AudioPlayer.
 */
#include "scenes/menu/title_art.h"

#include "data/audio_player.h"
#include "scenes/kit/widgets.h"

namespace quillby {
namespace {

using namespace widgets;

/// Carries its object across the window from left to right, again and again.
class Drift : public Component {
 public:
  explicit Drift(float speed) : speed_(speed) {}

  // Past the right edge the object jumps to the same distance left of the window. In a window 480
  // wide the edge is 240 + 140 = 380, so at speed 48 one crossing of 760 takes about 16 seconds.
  // The margin hides the jump as long as the picture reaches less than 140 from its centre. The
  // speed must be positive, because there is no wrap on the left.
  void onUpdate() override {
    constexpr float kMargin = 140;
    const float edge = screen::visibleSize().x / 2 + kMargin;
    float& x = object().localPosition.x;
    x = x > edge ? -edge : x + speed_ * Time::delta();
  }

 private:
  float speed_;
};

/// Leads its object round a figure of eight.
class Flutter : public Component {
 public:
  explicit Flutter(float pace) : pace_(pace) {}

  // Computed from the clock, not added up, so uneven frames cannot make the path wander. It writes
  // to the pose and leaves the object's placement alone. The height swings twice for each swing
  // sideways, which gives the eight, and the term with 9 adds a quick tremble of 4. A pace of 0.7
  // makes one round in about 9 seconds, and a negative pace flies the path in the opposite
  // direction.
  void onUpdate() override {
    const float turn = Time::now() * pace_;
    object().pose.offset = {52 * std::sin(turn), 24 * std::sin(2 * turn) + 4 * std::sin(9 * turn)};
    object().pose.rotation = -22 * std::cos(turn);
  }

 private:
  float pace_;
};

/// Plays a character's greeting now and then, and when it is tapped.
class Greeter : public Component {
 public:
  std::string rest;
  std::string greeting;
  float firstDelay = 0;
  // Called on a tap without a check, and an empty std::function throws when called, so whoever
  // adds a Greeter has to set this.
  std::function<void()> speak;

  // Each time the figure is enabled the routine begins anew, with the first delay.
  void onEnable() override { start(live()); }
  // Only a tap makes a sound. The greetings on the timer are silent, and a tap does not shift that
  // timer.
  void onPointerClick() override {
    object().require<Animator>().play(greeting);
    speak();
  }

 private:
  Routine live() {
    constexpr float kPauseSeconds = 7;
    auto& animator = object().require<Animator>();
    // The routine may run again after the figure was disabled and enabled. Dropping the old
    // subscription first keeps the handler from being registered twice.
    animator.finished.unsubscribe(*this);
    // Does not ask which animation has finished, so the resting one follows a timed greeting and a
    // tapped one alike.
    animator.finished.subscribe(*this, [this, &animator](const auto&) { animator.play(rest); });
    co_await seconds(firstDelay);
    while (true) {
      animator.play(greeting);
      // Counted from the start of the greeting, not from its end, so a greeting should be shorter
      // than this pause.
      co_await seconds(kPauseSeconds);
    }
  }
};

// Sets only what the pets and the heroine have in common. The caller must still fill in the two
// animation names and the speech. The collider is centred 95 above the figure's origin and is 190
// high, so it reaches from the origin upwards and takes in nothing below it.
Greeter& greeter(Object& page, const std::string& rig, float scale, Vec2 at, float firstDelay) {
  Object& figure = character(page, rig, {.rig = rig, .scale = scale, .at = at})->object();
  figure.add<BoxCollider>(Vec2(130, 190), Vec2(0, 95));
  auto& greets = figure.add<Greeter>();
  greets.firstDelay = firstDelay;
  return greets;
}

void addPet(Object& page, int pet, float scale, Vec2 at, float firstDelay) {
  Greeter& greets = greeter(page, fmt::format("pet_{}", pet), scale, at, firstDelay);
  greets.rest = "idle1";
  greets.greeting = "idle2";
  greets.speak = [pet] { AudioPlayer::current->PetSounds.at(pet).play(); };
}

}  // namespace

void buildTitleGarden(Object& page) {
  page.addChild("backdrop").add<Backdrop>("backdrop_title");
  sprite(page, "cloud", "title_cloud_0", {.scale = 0.8f, .at = {-150, 300}})
      ->object()
      .add<Drift>(7);
  sprite(page, "cloud", "title_cloud_1", {.scale = 0.9f, .at = {120, 190}})
      ->object()
      .add<Drift>(11);
  Object& bird = character(page, "bird", {.rig = "title_bird", .at = {-260, 118}})->object();
  bird.add<Drift>(48);
  bob(bird, 12, 1.6f);
  character(page, "butterfly", {.rig = "title_butterfly", .scale = 0.8f, .at = {-160, 10}})
      ->object()
      .add<Flutter>(0.7f);
  character(page, "butterfly", {.rig = "title_butterfly", .scale = 0.6f, .at = {165, -10}})
      ->object()
      .add<Flutter>(-0.9f);
}

Object& buildLogo(Object& page) {
  Object& logo = page.addChild("logo", {0, 226});
  // Only the lettering bobs. The sparkles are its sibling under the logo, so they are not carried
  // along.
  bob(sprite(logo, "lettering", "logo", {.scale = 1.05f})->object(), 5, 3);
  sparkles(logo, "sparkles", {.area = {380, 130}, .count = 7});
  return logo;
}

void buildTitleCast(Object& page) {
  // The delays across the cast are 0.5, 1.9, 3.2, 4.5 and 5.8 seconds, so figures that are enabled
  // together greet one after another. The heroine's second greeting comes at 0.5 + 7 = 7.5, after
  // the last pet has had its turn. A delay for another figure should stay below the pause of 7 to
  // fit into this round.
  addPet(page, 5, 0.5f, {-96, -92}, 3.2f);
  addPet(page, 10, 0.52f, {104, -90}, 5.8f);
  Greeter& heroine = greeter(page, "heroine", 1.08f, {0, -140}, 0.5f);
  heroine.rest = "idle";
  heroine.greeting = "wave";
  heroine.speak = [] { AudioPlayer::current->girl_happy.play(); };
  addPet(page, 0, 0.64f, {-142, -168}, 1.9f);
  addPet(page, 2, 0.6f, {146, -168}, 4.5f);
}

}  // namespace quillby
