/*
 * Makes the game's own cards and banners that take an ad's place. Each template only remembers its
 * argument. The pet, place and tip are picked when an instance is built, so two cards from one
 * template can differ. The full card reports taps, closing and its countdown through AdCard, while
 * the banner is moved each update by BannerStrip.
 */
#include "scenes/services/house_cards.h"

#include "data/game_data.h"
#include "platform/outside/ad_card.h"
#include "scenes/services/parts.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr float kRewardedSeconds = 5;

struct Tip {
  const char* icon;
  const char* text;
};

// Shared by the card and the slim banner. The card wraps a text over several lines, but the banner
// has to fit it into 316 units at a small size, so new tips should stay short.
constexpr std::array<Tip, 9> kTips{{
    {"pet_skill_line", "Match four to clear a whole line."},
    {"pet_skill_bomb", "Match an L or a T to make a bomb."},
    {"pet_skill_rainbow", "Five in a row grow a rainbow plant."},
    {"pet_skill_blast", "Swap two specials for a bigger blast."},
    {"icon_moves", "Match low down to start cascades."},
    {"pet_skill_hammer", "A booster never costs you a move."},
    {"icon_paw", "Upgrade a pet to teach it new skills."},
    {"icon_wheel", "Your first spin of the day is free."},
    {"icon_gift", "A new gift waits for you every day."},
}};

constexpr std::array kPlaces{"backdrop_meadow", "backdrop_orchard", "backdrop_beach",
                             "backdrop_autumn", "backdrop_forest"};

void addHost(AdCard& card, Object& page) {
  const int pet = Random::looks().range(0, GameData::PetName.size());
  rays(page, "rays", {.size = 620, .color = palette::kCream.withAlpha(0.6f), .at = {0, 70}});
  sprite(page, "cushion", "pet_cushion", {.scale = 1.25f, .at = {0, -40}});
  const auto figure = livelyPet(page, pet, 1.25f, {0, -40});
  sparkles(page, "sparkles", {.area = {380, 280}, .count = 10, .at = {0, 90}});
  ribbon(page, "ribbon", fmt::format("{}'s tip", GameData::PetName.at(pet)), {.at = {0, 270}});

  // `card` is captured by reference, which holds because the touch area lies below the same root
  // as the card. The figure is kept as a Ref by value.
  clickable(page.addChild("touch", {0, 80}), {260, 260})->onClick([&card, figure] {
    figure->play("cheer");
    card.tapped.raise();
  });
}

void addTip(Object& page) {
  const Tip& tip = Random::looks().pick(kTips);
  Object& board = sprite(page, "tip", "panel", {.size = Vec2(420, 150), .at = {0, -190}})->object();
  sprite(board, "icon", tip.icon, {.size = Vec2(76), .at = {-138, 4}});
  label(board, "label", tip.text,
        {.style = kHeadingText, .size = 24, .wrap = 260, .fit = {260, 90}, .at = {46, 4}});
}

void addCountdown(AdCard& card, Object& page) {
  // The label starts with the same number as the running time; a float of 5 is formatted as "5",
  // without decimals.
  card.runningTime = kRewardedSeconds;
  card.progress = progressBar(page, "progress", {.width = 230, .height = 28, .at = {-50, -322}});
  Object& disc = sprite(page, "clock", "round_orange", {.at = {-176, -322}})->object();
  card.countdown = label(disc, "countdown", fmt::format("{}", kRewardedSeconds),
                         {.style = kTitleText, .at = {0, 4}});
}

/// Slides the strip in from beyond its edge of the window, or, for a strip of the bottom edge while
/// a panel offers a dock, shows it there: in its place, at its size, fading in and with the panel.
/// In real time, as a paused level's banner comes and goes too.
class BannerStrip : public Component {
 public:
  // Top gives 1 and any other edge gives -1, so the sign serves both as the direction and as the
  // test for the bottom.
  explicit BannerStrip(Edge edge) : side_(edge == Edge::Top ? 1.f : -1.f) {}

  // Places the strip at once, so that it does not appear for a frame where it was last left.
  void onEnable() override {
    shown_ = 0;
    place();
  }
  void onUpdate() override {
    shown_ = std::min(1.f, shown_ + Time::toSeconds(Time::step(true)) / kBannerSlideSeconds);
    place();
  }

 private:
  void place() {
    // Asked for on each update, so the strip moves over as a dock comes or goes. A strip at the
    // top never uses one.
    const BannerDock* dock = side_ < 0 ? BannerDock::current() : nullptr;
    if (dock == nullptr) {
      // Clear of the window's edge, which would cut the pill's rounded side.
      const float rest = side_ * ((screen::kDesignSize.y - kBannerHeight) / 2 - kBannerMargin);
      // At shown_ = 0 the strip lies a full clearance beyond its resting place, and at 1 exactly
      // on it.
      object().localPosition = {0, rest + side_ * kBannerClearance * (1 - shown_), 0};
      // The dock branch changes scale and alpha, so both are reset here in case a dock has just
      // gone.
      object().localScale = Vec3(1);
      object().pose.alpha = 1;
      return;
    }
    const Object& spot = dock->object();
    const Layer from = spot.effectiveLayer();
    const Layer to = object().effectiveLayer();
    // The dock may be in another layer than the strip, so its centre and right end are carried
    // over before they are compared with anything here.
    const Vec3 middle = betweenLayers(spot.toWorld(Vec3(0)), from, to);
    const Vec3 end = betweenLayers(spot.toWorld({dock->width / 2, 0, 0}), from, to);
    const Object& parent = *object().parent();
    object().localPosition = Vec3(Vec2(parent.toLocal(middle)), 0);
    // Centre to end is half the dock's width, hence the 2. Dividing by the parent's scale gives
    // local units: a distance of 80 under a parent scaled by 2 makes a width of 80. Both axes use
    // the same factor, so the strip keeps its shape.
    const float width = 2 * glm::distance(Vec2(middle), Vec2(end)) / parent.worldScale().x;
    object().localScale = Vec3(width / kBannerWidth, width / kBannerWidth, 1);
    object().pose.alpha = shown_ * alphaOf(spot);
  }

  /// How opaque the object is drawn, by its own fade and those above it.
  static float alphaOf(const Object& drawn) {
    float alpha = 1;
    // Multiplies up to the root: an opaque dock in a panel faded to 0.5 gives 0.5, so the strip
    // fades along with the panel.
    for (const Object* each = &drawn; each != nullptr; each = each->parent()) {
      alpha *= each->tint.a * each->pose.alpha * each->clipPose.alpha;
    }
    return alpha;
  }

  float side_;
  /// From 0 as it appears to 1 once it is in.
  float shown_ = 0;
};

}  // namespace

Template houseCard(bool rewarded) {
  return {"HouseCard", [rewarded](Object& root) {
            auto& card = root.add<AdCard>();
            auto& fade = root.add<DialogMotion>(DialogMotion::Style::Fade);
            fade.inOnEnable = true;
            fade.inSeconds = 0.2f;

            Object& page = *screenCover(root, "page", {.order = order::kNotice});
            page.show();
            page.addChild("place").add<Backdrop>(Random::looks().pick(kPlaces));
            addHost(card, page);
            addTip(page);

            ButtonOptions leave{.text = "Continue", .width = 230, .at = {0, -322}};
            if (rewarded) {
              addCountdown(card, page);
              // Narrower than "Continue", to leave room for the countdown in the same line: the
              // bar ends at x = 65 and this button begins at 84. Either version is named "close"
              // and calls AdCard::close.
              leave = {
                  .text = "Skip", .hue = Hue::Blue, .width = 124, .height = 54, .at = {146, -322}};
            }
            withClick(button(page, "close", leave)).onClick(card, &AdCard::close);
          }};
}

Template houseBanner(Edge edge) {
  return {"HouseBanner", [edge](Object& root) {
            Object& strip = pinned(root, "edge", edge)->addChild("strip");
            strip.add<BannerStrip>(edge);
            const Tip& tip = Random::looks().pick(kTips);
            constexpr float kPillHeight = 32;
            // The pill is laid out 32 high and scaled down to two less than the banner's height.
            // Its width is divided by the same factor, so it comes out as kBannerWidth after
            // scaling.
            constexpr float kShrink = (kBannerHeight - 2) / kPillHeight;
            sprite(strip, "pill", "pill",
                   {.size = Vec2(kBannerWidth / kShrink, kPillHeight), .scale = kShrink});
            sprite(strip, "icon", tip.icon, {.size = Vec2(kBannerHeight), .at = {-166, 0}});
            label(strip, "label", tip.text,
                  {.size = 15, .color = palette::kCream, .fit = {316, 0}, .at = {12, 0}});
          }};
}

}  // namespace quillby
