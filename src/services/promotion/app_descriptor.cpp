#include "services/promotion/app_descriptor.h"

#include <cctype>

#include "platform/platform.h"
#include "platform/storage/data_files.h"
#include "platform/storage/json.h"

namespace quillby {
namespace {

constexpr const char* KEY_VERSION = "Version";
constexpr const char* KEY_APPLIST = "games";
constexpr const char* KEY_APP_TITLE = "name";
constexpr const char* KEY_IMAGE_URL = "icon";
constexpr const char* KEY_ID = "pkg";

/// The ending keeps a picture from taking the place of the save or of a descriptor.
bool isPictureName(std::string name) {
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return dataFiles::isPlainName(name) &&
         (name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg"));
}

}  // namespace

bool isPackageId(std::string_view id) {
  unsigned char previous = '.';
  for (const unsigned char letter : id) {
    const bool fits = previous == '.' ? std::isalpha(letter) != 0
                                      : std::isalnum(letter) != 0 || letter == '_' || letter == '.';
    if (!fits) {
      return false;
    }
    previous = letter;
  }
  return previous != '.' && id.find('.') != std::string_view::npos;
}

AppDescriptor AppDescriptor::parse(std::string_view json) {
  const Json root = Json::parse(json);
  if (root.kind() != Json::Kind::Object) {
    throw JsonError("a descriptor must be an object");
  }
  AppDescriptor descriptor;
  descriptor.Version = root[KEY_VERSION].asInt().value_or(0);
  for (const Json& entry : root[KEY_APPLIST].items()) {
    AppItem item{.AppTitle = entry[KEY_APP_TITLE].asString().value_or(""),
                 .IconUrl = entry[KEY_IMAGE_URL].asString().value_or(""),
                 .Id = entry[KEY_ID].asString().value_or("")};
    if (isPictureName(item.IconUrl) && isPackageId(item.Id)) {
      descriptor.Items.push_back(std::move(item));
    } else {
      logging::warn("a descriptor's entry is skipped: icon {:.80}, pkg {:.80}",
                    Json(item.IconUrl).dump(), Json(item.Id).dump());
    }
  }
  return descriptor;
}

void AppItem::Print() const {
  logging::debug("Title: {}, icon url: {}, id: {}", AppTitle, IconUrl, Id);
}

void AppDescriptor::Print() const {
  logging::debug("Version: {}, AppsCount: {}", Version, AppsCount());
}

}  // namespace quillby
