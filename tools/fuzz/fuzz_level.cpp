#include "data/level/level_map_manager.h"
#include "data/settings.h"
#include "playtest/driver/driver.h"

// A level that the reader accepts must also build its board and start without a failure.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  using namespace quillby;
  constexpr int kLevel = 100;
  static const TempFolder folder;
  try {
    LevelMapManager::CreateLevelMapXmlFile(LevelFile::parse({data, size}, "input"), kLevel,
                                           folder.path());
  } catch (const LevelFileError&) {
    return 0;
  }
  Driver game({.scene = "GameScene", .level = kLevel, .inMemory = true, .prepare = [] {
                 Settings::current().levelFolder = folder.path();
               }});
  game.wait(2);
  return 0;
}
