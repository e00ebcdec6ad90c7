/*
 * Builds the exit dialog's stage with a set of pet banners in a clipped window, and hands the
 * banners, their lines, the label and the animator to ExitRandomAnimation, which is left to choose
 * among them.
 */
#include "scenes/services/exit_banners.h"

#include "data/game_data.h"
#include "scenes/services/parts.h"
#include "services/promotion/exit_random_animation.h"

namespace quillby {
namespace {

using namespace widgets;

struct Banner {
  int leftPet;
  int middlePet;
  int rightPet;
  Color light;
  const char* line;
};

// Each line needs exactly one place for a name, which is the middle pet's. The pattern is only
// checked when it is formatted, so a second {} would throw there.
constexpr std::array<Banner, ExitRandomAnimation::kBannerCount> kBanners{{
    {1, 0, 2, palette::kGold, "{} will miss you!"},
    {4, 5, 6, palette::kPink, "{} wants one more go!"},
    {7, 10, 8, palette::kBlue, "{} is just warming up!"},
}};

}  // namespace

ExitRandomAnimation& addExitBanners(Object& exitPanel) {
  auto& exit = exitPanel.add<ExitRandomAnimation>();
  Object& stage =
      sprite(exitPanel, "stage", "inset", {.size = Vec2(344, 216), .at = {0, 44}})->object();
  Object& window = stage.addChild("window");
  // Six smaller than the stage on each side, so the rays, 340 wide, are cut off inside its frame.
  window.add<ClipArea>(Vec2(332, 204));
  Object& cast = window.addChild("cast");
  for (std::size_t index = 0; index < kBanners.size(); ++index) {
    const Banner& look = kBanners[index];
    Object& banner = cast.addChild(fmt::format("banner{}", index));
    rays(banner, "rays", {.size = 340, .color = look.light.withAlpha(0.7f)});
    livelyPet(banner, look.leftPet, 0.56f, {-110, -80});
    livelyPet(banner, look.rightPet, 0.56f, {110, -80});
    livelyPet(banner, look.middlePet, 0.84f, {0, -88});
    exit.banners.at(index) = banner;
    // Holds the spoken line and not an address. Entry i belongs to banner i.
    exit.app_urls.at(index) =
        fmt::format(fmt::runtime(look.line), GameData::PetName.at(look.middlePet));
  }
  exit.banner_url = label(exitPanel, "line", "",
                          {.style = kHeadingText, .size = 24, .fit = {340, 0}, .at = {0, -94}});
  exit.animator = exitPanel.add<Animator>("exit_panel");
  return exit;
}

}  // namespace quillby
