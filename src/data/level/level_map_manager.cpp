/*
 * Maps level numbers to files or shipped resources and leaves the reading, checking and writing of
 * levels to `LevelFile`.
 */
#include "data/level/level_map_manager.h"

#include "data/settings.h"
#include "platform/platform.h"

namespace quillby {

LevelFile LevelMapManager::load(int levelnumber) {
  // A folder in the settings replaces the shipped levels entirely: a level missing there is an
  // error, with no fallback to the resources.
  if (const std::string& folder = Settings::current().levelFolder; !folder.empty()) {
    return LevelFile::load(fileOf(levelnumber, folder));
  }
  const std::string resource = fmt::format("LevelData/{}", levelnumber);
  const auto bytes = resources::readText(resource);
  if (!bytes) {
    throw LevelFileError(resource + ".xml: cannot be read");
  }
  return LevelFile::parse(*bytes, resource + ".xml");
}

void LevelMapManager::readLevelMapXmlFile(int levelnumber, LevelInfo& info, LevelGoals& goals,
                                          LevelLayout& layout, std::vector<int>& normalWeights) {
  // Loads into a local level first, so an error leaves the caller's four objects untouched.
  LevelFile level = load(levelnumber);
  info = std::move(level.info);
  goals = std::move(level.goals);
  layout = std::move(level.layout);
  normalWeights = std::move(level.normalWeights);
}

void LevelMapManager::CreateLevelMapXmlFile(const LevelFile& level, int levelnumber,
                                            const std::filesystem::path& folder) {
  level.save(fileOf(levelnumber, folder), levelnumber);
}

void LevelMapManager::CreateFile(const std::filesystem::path& path, std::string_view name,
                                 std::string_view change_value) {
  std::string ascii;
  for (const unsigned char byte : change_value) {
    const bool continuesCharacter = (byte & 0xC0) == 0x80;
    if (!continuesCharacter) {
      ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
    }
  }
  if (!writeFile(path / name, ascii)) {
    throw LevelFileError((path / name).string() + ": cannot be written");
  }
}

std::filesystem::path LevelMapManager::fileOf(int levelnumber,
                                              const std::filesystem::path& folder) {
  return folder / fmt::format("{}.xml", levelnumber);
}

}  // namespace quillby
