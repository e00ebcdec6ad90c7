/*
 * Draws one index at random and uses it for the banner, the way in and the line of text alike. The
 * index is kept in `GameData`, where `randomAnimation_close` finds it, so the way out matches the
 * last way in.
 */
#include "services/promotion/exit_random_animation.h"

#include "data/game_data.h"

namespace quillby {
namespace {

constexpr std::array kClips{"exitPanel", "exitPanel1", "exitPanel2"};

}  // namespace

void ExitRandomAnimation::randomAnimation() {
  const int banner = Random::looks().range(0, kBannerCount);
  ChangeBannerBg(banner);
  GameData::current_exit_animation = banner;
  animator->play(kClips.at(banner));
  banner_url->text = app_urls.at(banner);
}

void ExitRandomAnimation::randomAnimation_close() {
  const int banner = GameData::current_exit_animation;
  // An index outside 0 to 2 plays nothing; 1 plays "exitPanel1_back".
  if (banner >= 0 && banner < kBannerCount) {
    animator->play(fmt::format("{}_back", kClips.at(banner)));
  }
}

void ExitRandomAnimation::ChangeBannerBg(int banner) {
  for (int each = 0; each < kBannerCount; ++each) {
    banners.at(each)->setActive(each == banner);
  }
}

}  // namespace quillby
