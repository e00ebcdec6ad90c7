/*
 * Keeps promotion pictures and a descriptor as files in the data folder, and fetches the pictures
 * from the image server. A download is decoded, made to fit and encoded again before it is
 * written, so what it leaves on disk is a JPEG whatever the name's ending. The objects hold only
 * names; whether something is cached is asked of the disk each time.
 */
#include "services/promotion/promotion_cache.h"

#include <charconv>

#include "data/settings.h"
#include "platform/outside/http.h"
#include "platform/render/image_codec.h"
#include "platform/storage/data_files.h"

namespace quillby {

std::filesystem::path PromotionCache::GetSettingsFilePath() const {
  return dataFiles::path(descriptorName_);
}

bool PromotionCache::ConfigFileExists() const {
  return dataFiles::exists(descriptorName_);
}

std::string PromotionCache::readConfig() const {
  return dataFiles::read(descriptorName_).value_or("");
}

bool PromotionCache::writeConfig(std::string_view text) const {
  return dataFiles::write(descriptorName_, text);
}

std::filesystem::path PromotionCache::GetImagePath(const std::string& name) const {
  // "a.png" becomes "a.png.png" for `MoreAppsUtils` and stays "a.png" for `CrossPromoUtils`, so
  // one icon name gives each its own file.
  return dataFiles::path(name + pictureSuffix_);
}

bool PromotionCache::hasImage(const std::string& name) const {
  return dataFiles::exists(name + pictureSuffix_);
}

std::shared_ptr<const Image> PromotionCache::GetSprite(const std::string& name,
                                                       int longestSide) const {
  auto image = decodeImage(dataFiles::read(name + pictureSuffix_).value_or(""));
  // Without the removal, `hasImage` would go on reporting a file that cannot be shown.
  if (!image) {
    deleteImage(name);
  }
  return fitWithin(std::move(image), longestSide);
}

void PromotionCache::deleteImage(const std::string& name) const {
  dataFiles::remove(name + pictureSuffix_);
}

// `name` is a copy that lasts through the wait, but `error` is a reference, so the caller's string
// must live until the routine ends.
Routine PromotionCache::downloadImage(std::string name, std::string& error, int longestSide) const {
  const std::string& base = Settings::current().imageBaseUrl;
  if (base.empty()) {
    error = "no image address is set";
    co_return;
  }
  const HttpRequest request(base + name);
  co_await request.finished();
  error = request.error();
  if (!error.empty()) {
    co_return;
  }
  // A reply that came without an error but is no picture is caught here, and nothing is written.
  const auto image = fitWithin(decodeImage(request.body()), longestSide);
  const std::string jpeg = image ? encodeJpeg(*image) : std::string();
  if (jpeg.empty()) {
    error = name + " is not a picture of a usable size";
  } else if (!dataFiles::write(name + pictureSuffix_, jpeg)) {
    error = name + " cannot be kept";
  }
}

std::optional<Color> HexStrToColor(std::string text) {
  for (const std::string_view mark : {"0x", "#"}) {
    if (text.starts_with(mark)) {
      text.erase(0, mark.size());
    }
  }
  // Six digits carry no opacity, so they are made fully opaque: "ff8000" becomes "ff8000ff".
  if (text.size() == 6) {
    text += "ff";
  }
  std::uint32_t digits = 0;
  const char* end = text.data() + text.size();
  // Reading must reach the very end: "12x45678" has eight characters but stops at the x, and gives
  // nothing.
  if (text.size() != 8 || std::from_chars(text.data(), end, digits, 16).ptr != end) {
    return std::nullopt;
  }
  // The lowest byte is the opacity: "ff800080" splits into the colour ff8000 and 128 / 255, about
  // 0.5.
  return rgb(digits >> 8, static_cast<float>(digits & 0xff) / 255);
}

}  // namespace quillby
