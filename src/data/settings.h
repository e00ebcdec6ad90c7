#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/board_options.h"

namespace quillby {

/// Thrown for a settings file that cannot be used. The message is one line that names the setting.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Which level map the game shows: the path in perspective, or the flat board of buttons.
enum class MapFrontEnd { Path, Flat };

/// What can be changed without building the game again. A settings file is one JSON object whose
/// keys are these fields' names; docs/settings.md lists them.
struct Settings {
  /// The settings of this run. The application assigns them before its first scene.
  static Settings& current();
  /// The defaults with the file's values over them. Both throw `SettingsError`.
  static Settings fromFile(const std::filesystem::path& file);
  static Settings fromJson(std::string_view text);

  BoardType boardType = BoardType::Square;
  Gravity gravity = Gravity::DOWN;
  NewPieceMethod newPieceMode = NewPieceMethod::FallByGravity;
  bool pooling = true;
  MapFrontEnd mapFrontEnd = MapFrontEnd::Path;
  /// Opens every level on the map.
  bool testMode = false;
  /// The scene to start in; the loading scene when empty.
  std::string firstScene;
  /// A folder of level files to play in place of the shipped ones.
  std::string levelFolder;

  bool adNetworkEnabled = true;
  bool videoAdsEnabled = true;
  std::string AppId = "quillby-house-cards-application-000001";
  std::string BannerId = "quillby-house-cards-banner-00000000001";
  std::string InterstitalId = "quillby-house-cards-interstitial-00001";
  std::string RewardAdId = "quillby-house-cards-rewarded-000000001";
  std::string videoAdsId = "1000001";

  std::array<std::string, 15> googleAchievementId = {
      "quillby-achieve-01", "quillby-achieve-02", "quillby-achieve-03", "quillby-achieve-04",
      "quillby-achieve-05", "quillby-achieve-06", "quillby-achieve-07", "quillby-achieve-08",
      "quillby-achieve-09", "quillby-achieve-10", "quillby-achieve-11", "quillby-achieve-12",
      "quillby-achieve-13", "quillby-achieve-14", "quillby-achieve-15"};
  std::array<std::string, 2> googleLoaderBoardId = {"quillby-ranking-01", "quillby-ranking-02"};

  // An address that is empty is never opened or requested.
  /// The game's store page, for sharing and rating.
  std::string googleShareUrl;
  /// The game's id in the store.
  std::string packageId;
  /// The page that the flat map's link button opens.
  std::string websiteUrl;
  /// The descriptor of the more-apps page.
  std::string configFileUrl;
  /// The descriptor of the cross-promotion window.
  std::string DescriptorUrl;
  /// What stands before the name of a descriptor's picture.
  std::string imageBaseUrl;
};

}  // namespace quillby
