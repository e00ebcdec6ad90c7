/*
 * Registers a table of scenes with an engine and asks for the first one to load. The name in the
 * settings is checked against the same table, both when a settings file is read and at
 * installation, so an unknown one ends in a SettingsError. Each registered builder makes sure of
 * the managers before it builds its scene.
 */
#include "scenes/game.h"

#include "data/game_data_manager.h"
#include "data/settings.h"
#include "data/statics.h"
#include "platform/engine.h"
#include "scenes/level/level_scene.h"
#include "scenes/loading/loading_scene.h"
#include "scenes/map/flat_map_scene.h"
#include "scenes/map/map_scene.h"
#include "scenes/menu/menu_scene.h"
#include "scenes/menu/start_page_scene.h"
#include "scenes/services/service_managers.h"

namespace quillby {
namespace {

struct SceneEntry {
  const char* name;
  void (*build)(Object&);
};

// In the order of their build indices.
constexpr std::array<SceneEntry, 6> kScenes{{{"loading", buildLoadingScene},
                                             {"LoadScene", buildMenuScene},
                                             {"map", buildMapScene},
                                             {"GameScene", buildLevelScene},
                                             {"LevelScene", buildFlatMapScene},
                                             {"StartPage", buildStartPageScene}}};

// An empty name selects the first entry of the table. The names gathered along the way serve the
// error message, which is reached only when no entry matched.
std::string firstScene(const std::string& wanted) {
  if (wanted.empty()) {
    return kScenes.front().name;
  }
  std::string names;
  for (const SceneEntry& entry : kScenes) {
    if (wanted == entry.name) {
      return wanted;
    }
    names += fmt::format("{}{}", names.empty() ? "" : ", ", entry.name);
  }
  throw SettingsError(fmt::format("setting \"firstScene\" must be one of {}", names));
}

}  // namespace

Settings readSettingsFile(const std::filesystem::path& file) {
  Settings settings = Settings::fromFile(file);
  try {
    // Called for its check alone. The result is dropped, so an empty name is still empty in the
    // settings returned.
    firstScene(settings.firstScene);
  } catch (const SettingsError& error) {
    throw SettingsError(fmt::format("{}: {}", file.string(), error.what()));
  }
  return settings;
}

void ensureManagers() {
  GameDataManager::ensure();
  ensureServices();
}

void installGame(Engine& engine) {
  resetStatics();
  for (const SceneEntry& entry : kScenes) {
    engine.addScene(entry.name, [build = entry.build](Object& scene) {
      ensureManagers();
      build(scene);
    });
  }
  scenes::load(firstScene(Settings::current().firstScene));
}

}  // namespace quillby
