#pragma once

#include "platform/platform.h"

namespace quillby {

class MoreAppsScrollController;

/// The page of apps whose pictures ship with the game, each named "title,package id". It waits
/// below the screen and slides up.
class MoreApp : public Component {
 public:
  static constexpr Vec3 showPos{0, 0, 0};
  static constexpr Vec3 closePos{0, -800, 0};

  /// The pictures' folder, below the shipped resources.
  std::filesystem::path loadpath;
  Ref<MoreAppsScrollController> listview;
  Ref<Object> page;
  /// Shown only when the page has rows.
  Ref<Object> openButton;

  void showMoreAppPanel();
  void closeMoreAppPanel();

  void onStart() override;

 private:
  void addRow(const std::filesystem::path& file);

  bool open_ = false;
};

}  // namespace quillby
