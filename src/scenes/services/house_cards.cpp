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
  card.runningTime = kRewardedSeconds;
  card.progress = progressBar(page, "progress", {.width = 230, .height = 28, .at = {-50, -322}});
  Object& disc = sprite(page, "clock", "round_orange", {.at = {-176, -322}})->object();
  card.countdown = label(disc, "countdown", fmt::format("{}", kRewardedSeconds),
                         {.style = kTitleText, .at = {0, 4}});
}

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
              leave = {
                  .text = "Skip", .hue = Hue::Blue, .width = 124, .height = 54, .at = {146, -322}};
            }
            withClick(button(page, "close", leave)).onClick(card, &AdCard::close);
          }};
}

Template houseBanner(Edge edge) {
  return {"HouseBanner", [edge](Object& root) {
            // Clear of the window's edge, which would cut the pill's rounded side.
            const float side = edge == Edge::Top ? 1 : -1;
            const float y = side * ((screen::kDesignSize.y - kBannerHeight) / 2 - kBannerMargin);
            Object& strip =
                pinned(root, "edge", edge)->addChild("strip", {0, y + side * kBannerClearance});
            tween::moveLocal(strip, {0, y, 0}, kBannerSlideSeconds).unscaled();
            const Tip& tip = Random::looks().pick(kTips);
            constexpr float kPillHeight = 32;
            constexpr float kShrink = (kBannerHeight - 2) / kPillHeight;
            sprite(strip, "pill", "pill",
                   {.size = Vec2(370 / kShrink, kPillHeight), .scale = kShrink});
            sprite(strip, "icon", tip.icon, {.size = Vec2(kBannerHeight), .at = {-166, 0}});
            label(strip, "label", tip.text,
                  {.size = 15, .color = palette::kCream, .fit = {316, 0}, .at = {12, 0}});
          }};
}

}  // namespace quillby
