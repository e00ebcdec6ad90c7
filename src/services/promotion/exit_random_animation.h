#pragma once

#include "platform/platform.h"

namespace quillby {

/// Decorates the exit panel with one of three banners, each with its own way in and out.
class ExitRandomAnimation : public Component {
 public:
  static constexpr int kBannerCount = 3;

  std::array<Ref<Object>, kBannerCount> banners;
  /// The line under each banner.
  std::array<std::string, kBannerCount> app_urls;
  Ref<Label> banner_url;
  Ref<Animator> animator;

  /// May be called just before the panel is shown.
  void randomAnimation();
  void randomAnimation_close();
  void ChangeBannerBg(int banner);
};

}  // namespace quillby
