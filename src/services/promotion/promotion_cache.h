#pragma once

#include "platform/platform.h"
#include "platform/render/image_codec.h"

namespace quillby {

/// The files of one promotion page in the data folder: its descriptor, and a JPEG for each entry.
class PromotionCache {
 public:
  /// `pictureSuffix` follows an entry's icon name in the name of its file.
  constexpr PromotionCache(const char* descriptorName, const char* pictureSuffix)
      : descriptorName_(descriptorName), pictureSuffix_(pictureSuffix) {}

  [[nodiscard]] std::filesystem::path GetSettingsFilePath() const;
  [[nodiscard]] bool ConfigFileExists() const;
  /// Empty when there is no file.
  [[nodiscard]] std::string readConfig() const;
  /// False if the old file stays.
  [[nodiscard]] bool writeConfig(std::string_view text) const;

  [[nodiscard]] std::filesystem::path GetImagePath(const std::string& name) const;
  [[nodiscard]] bool hasImage(const std::string& name) const;
  /// Null when there is no file. One that holds no picture is deleted, to be fetched again. The
  /// picture is made smaller where a side is longer than `longestSide`.
  [[nodiscard]] std::shared_ptr<const Image> GetSprite(const std::string& name,
                                                       int longestSide = kLongestImageSide) const;
  void deleteImage(const std::string& name) const;
  /// Fetches a picture from the image server into the cache, made smaller where a side is longer
  /// than `longestSide`. `error` stays empty on success.
  Routine downloadImage(std::string name, std::string& error,
                        int longestSide = kLongestImageSide) const;

 private:
  const char* descriptorName_;
  const char* pictureSuffix_;
};

inline constexpr PromotionCache MoreAppsUtils{"adsMore.json", ".png"};
inline constexpr PromotionCache CrossPromoUtils{"adsFull.json", ""};

/// The stored index of the entry that the cross-promotion shows next.
inline constexpr const char* kPromoIndexKey = "AdsFullIndex";

/// A colour from six or eight hexadecimal digits, "0x" and "#" aside. Nothing for any other text.
std::optional<Color> HexStrToColor(std::string text);

}  // namespace quillby
