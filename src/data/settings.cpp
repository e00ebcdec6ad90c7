/*
 * Builds a Settings value from JSON text: the defaults stand first, and a key present in the text
 * replaces its field. fromFile reads the text and passes it to fromJson, which parses it, asks a
 * SettingsReader for the known keys one by one, and ends by refusing keys that no read asked for.
 * Bad values surface as SettingsError, and no half-read Settings reaches the caller.
 */
#include "data/settings.h"

#include <fmt/format.h>

#include "platform/platform.h"
#include "platform/storage/json.h"

namespace quillby {
namespace {

/// Moves the values of a settings file into their fields, and remembers which keys it was asked
/// for, so that a misspelt one is noticed.
class SettingsReader {
 public:
  // Keeps a reference, so the parsed file must outlive the reader. A key counts as unknown until a
  // read takes it.
  explicit SettingsReader(const Json& file) : file_(file), unknown_(file.keys()) {}

  void read(std::string_view key, bool& field) {
    if (take(key)) {
      field = require(file_[key].asBool(), key, "true or false");
    }
  }

  void read(std::string_view key, std::string& field) {
    if (take(key)) {
      field = require(file_[key].asString(), key, "a text");
    }
  }

  template <std::size_t Count>
  void read(std::string_view key, std::array<std::string, Count>& field) {
    if (!take(key)) {
      return;
    }
    const std::string wanted = fmt::format("a list of {} texts", Count);
    // A list of another length is refused, not padded or cut: googleAchievementId takes exactly 15
    // texts.
    if (file_[key].kind() != Json::Kind::Array || file_[key].items().size() != Count) {
      reject(key, wanted);
    }
    for (std::size_t i = 0; i < Count; ++i) {
      field[i] = require(file_[key].items()[i].asString(), key, wanted);
    }
  }

  /// `names` are in the order of the enumeration.
  template <class Enum>
  void read(std::string_view key, Enum& field, const std::vector<std::string>& names) {
    if (!take(key)) {
      return;
    }
    // A value that is not a text is looked up as an empty one, matches no name and is refused like
    // a misspelt one.
    const auto found = std::ranges::find(names, file_[key].asString().value_or(""));
    if (found == names.end()) {
      reject(key, fmt::format("one of {}", fmt::join(names, ", ")));
    }
    // The position becomes the enumerator's value: "flat" is entry 1 of the mapFrontEnd names, so
    // it gives MapFrontEnd::Flat.
    field = static_cast<Enum>(found - names.begin());
  }

  /// A folder that is there, as the field's text is read.
  void readFolder(std::string_view key, std::string& field) {
    read(key, field);
    // With an error code, a failed lookup gives a status that is no directory instead of throwing.
    // An empty field passes the check below, since it names no folder.
    std::error_code unknown;
    const auto status = std::filesystem::status(field, unknown);
    if (!field.empty() && !std::filesystem::is_directory(status)) {
      reject(key,
             std::filesystem::exists(status) ? "a folder, not a file" : "a folder that exists");
    }
  }

  // Has meaning only after the last read, when the keys left are those that no read took. Names
  // the first of them.
  void rejectUnknown() const {
    if (!unknown_.empty()) {
      throw SettingsError(fmt::format("unknown setting {}", Json(unknown_.front()).dump()));
    }
  }

 private:
  // True when the key is in the file and was not taken before; otherwise the field keeps its
  // default.
  bool take(std::string_view key) { return std::erase(unknown_, key) > 0; }

  [[noreturn]] static void reject(std::string_view key, std::string_view wanted) {
    throw SettingsError(fmt::format("setting \"{}\" must be {}", key, wanted));
  }

  template <class T>
  static T require(std::optional<T> value, std::string_view key, std::string_view wanted) {
    if (!value) {
      reject(key, wanted);
    }
    return *value;
  }

  const Json& file_;
  std::vector<std::string> unknown_;
};

Json parseObject(std::string_view text) {
  try {
    Json file = Json::parse(text, Json::Repeats::Refused);
    if (file.kind() != Json::Kind::Object) {
      throw SettingsError("the settings must be one JSON object");
    }
    return file;
  } catch (const JsonError& error) {
    // Gives callers one exception type to catch for bad text and bad values.
    throw SettingsError(error.what());
  }
}

}  // namespace

Settings& Settings::current() {
  static Settings settings;
  return settings;
}

Settings Settings::fromFile(const std::filesystem::path& file) {
  try {
    const auto text = readFile(file);
    if (!text) {
      throw SettingsError("the settings file cannot be read");
    }
    return fromJson(*text);
  } catch (const SettingsError& error) {
    // Errors from fromJson pass through here too, so a message reads like: play.json: setting
    // "pooling" must be true or false.
    throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

Settings Settings::fromJson(std::string_view text) {
  const Json file = parseObject(text);
  SettingsReader reader(file);
  Settings settings;
  reader.read("boardType", settings.boardType, {"square", "hexagon"});
  reader.read("gravity", settings.gravity, {"up", "down", "left", "right"});
  reader.read("newPieceMode", settings.newPieceMode, {"appear", "fall"});
  reader.read("pooling", settings.pooling);
  reader.read("mapFrontEnd", settings.mapFrontEnd, {"path", "flat"});
  reader.read("testMode", settings.testMode);
  reader.read("firstScene", settings.firstScene);
  reader.readFolder("levelFolder", settings.levelFolder);
  reader.read("adNetworkEnabled", settings.adNetworkEnabled);
  reader.read("videoAdsEnabled", settings.videoAdsEnabled);
  reader.read("AppId", settings.AppId);
  reader.read("BannerId", settings.BannerId);
  reader.read("InterstitalId", settings.InterstitalId);
  reader.read("RewardAdId", settings.RewardAdId);
  reader.read("videoAdsId", settings.videoAdsId);
  reader.read("googleAchievementId", settings.googleAchievementId);
  reader.read("googleLoaderBoardId", settings.googleLoaderBoardId);
  reader.read("googleShareUrl", settings.googleShareUrl);
  reader.read("packageId", settings.packageId);
  reader.read("websiteUrl", settings.websiteUrl);
  reader.read("configFileUrl", settings.configFileUrl);
  reader.read("DescriptorUrl", settings.DescriptorUrl);
  reader.read("imageBaseUrl", settings.imageBaseUrl);
  // A new field needs its read above this line, or its key is refused here.
  reader.rejectUnknown();
  return settings;
}

}  // namespace quillby
