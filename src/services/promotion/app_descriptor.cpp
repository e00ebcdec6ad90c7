/*
 * Turns a server's JSON text into a list whose picture names and package ids can serve as file
 * names and in store links. Each entry is checked first and dropped whole if either does not fit;
 * only then is its title cut. Faults are counted over the whole text and logged together, and a
 * set kept for the run remembers the hash of each text already logged.
 */
#include "services/promotion/app_descriptor.h"

#include <cctype>
#include <optional>
#include <set>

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
  // Works on a lower-case copy, so that "Icon.PNG" passes while the entry keeps its own spelling.
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
  return dataFiles::isPlainName(name) &&
         (name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg"));
}

bool isSafe(const AppItem& item) {
  return item.IconUrl.size() <= kLongestAppLink && item.Id.size() <= kLongestAppLink &&
         isPictureName(item.IconUrl) && isPackageId(item.Id);
}

bool isFollowingByte(char byte) {
  constexpr unsigned char kFollowingMask = 0xc0;
  constexpr unsigned char kFollowing = 0x80;
  // In UTF-8 each byte after the first of a letter has the form 10xxxxxx, so the mask leaves 0x80
  // for those alone.
  return (static_cast<unsigned char>(byte) & kFollowingMask) == kFollowing;
}

/// Makes a name one line, and cuts one of more than `kLongestAppTitle` letters to as many, the
/// last three of them dots. True if it was cut.
bool cutToFit(std::string& title) {
  constexpr std::string_view kDots = "...";
  std::ranges::replace_if(
      title, [](unsigned char letter) { return std::iscntrl(letter) != 0; }, ' ');
  std::size_t letters = 0;
  std::size_t end = 0;
  for (std::size_t at = 0; at < title.size(); ++at) {
    if (isFollowingByte(title[at])) {
      continue;
    }
    // Tested before the count goes up, so `end` is the first byte of letter 28: of a limit of 30,
    // 27 letters stay and three dots follow. Cutting at a first byte never splits a letter.
    if (letters == kLongestAppTitle - kDots.size()) {
      end = at;
    }
    // A title of exactly 30 letters stays whole; the 31st brings the cut.
    if (++letters > kLongestAppTitle) {
      title.resize(end);
      title += kDots;
      return true;
    }
  }
  return false;
}

/// The descriptors read in this run whose faults have been logged.
std::set<std::size_t>& reported() {
  static std::set<std::size_t> texts;
  return texts;
}

}  // namespace

bool isPackageId(std::string_view id) {
  // Starting as if after a dot puts the first letter under the rule for the start of a word:
  // "a.b1" passes, while ".a", "a..b" and "1a.b" fail.
  unsigned char previous = '.';
  for (const unsigned char letter : id) {
    const bool fits = previous == '.' ? std::isalpha(letter) != 0
                                      : std::isalnum(letter) != 0 || letter == '_' || letter == '.';
    if (!fits) {
      return false;
    }
    previous = letter;
  }
  // Refuses a dot at the end, a single word, and the empty id, for which `previous` is still the
  // first dot.
  return previous != '.' && id.find('.') != std::string_view::npos;
}

AppDescriptor AppDescriptor::parse(std::string_view json) {
  const Json root = Json::parse(json);
  if (root.kind() != Json::Kind::Object) {
    throw JsonError("a descriptor must be an object");
  }
  AppDescriptor descriptor;
  descriptor.Version = root[KEY_VERSION].asInt().value_or(0);
  std::optional<AppItem> firstSkipped;
  int skipped = 0;
  int cut = 0;
  for (const Json& entry : root[KEY_APPLIST].items()) {
    AppItem item{.AppTitle = entry[KEY_APP_TITLE].asString().value_or(""),
                 .IconUrl = entry[KEY_IMAGE_URL].asString().value_or(""),
                 .Id = entry[KEY_ID].asString().value_or("")};
    // A missing picture or id has become empty text and fails here; a missing title is let
    // through.
    if (!isSafe(item)) {
      ++skipped;
      if (!firstSkipped) {
        firstSkipped = std::move(item);
      }
      continue;
    }
    cut += cutToFit(item.AppTitle) ? 1 : 0;
    descriptor.Items.push_back(std::move(item));
  }
  if ((skipped > 0 || cut > 0) && reported().insert(std::hash<std::string_view>{}(json)).second) {
    if (firstSkipped) {
      // Written as JSON strings, so that a line break in a bad name cannot split the log line.
      logging::warn("{} of a descriptor's entries are skipped, the first: icon {:.80}, pkg {:.80}",
                    skipped, Json(firstSkipped->IconUrl).dump(), Json(firstSkipped->Id).dump());
    }
    if (cut > 0) {
      logging::warn("{} of a descriptor's names are cut to {} letters", cut, kLongestAppTitle);
    }
  }
  return descriptor;
}

void AppDescriptor::forgetReported() {
  reported().clear();
}

void AppItem::Print() const {
  logging::debug("Title: {}, icon url: {}, id: {}", AppTitle, IconUrl, Id);
}

void AppDescriptor::Print() const {
  logging::debug("Version: {}, AppsCount: {}", Version, AppsCount());
}

}  // namespace quillby
