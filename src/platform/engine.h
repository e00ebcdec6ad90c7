#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/random.h"
#include "platform/device/audio.h"
#include "platform/device/calendar.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/outside/desktop.h"

namespace quillby {

class SaveFile;
class World;

struct EngineOptions {
  std::uint64_t seed = 1;
  /// Where the save and the caches live. When empty, nothing is kept after the engine is gone.
  std::filesystem::path dataFolder{};
  std::shared_ptr<Clock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<AudioDevice> audio = std::make_shared<AudioDevice>();
  std::shared_ptr<Desktop> desktop = std::make_shared<Desktop>();
  Vec2 screenSize = screen::kDesignSize;
};

/// The running application without its window: scenes, time, input and the save. There is one at a
/// time, and the platform's free functions all refer to it.
class Engine {
 public:
  /// Throws `DataFolderInUse` when another game has the data folder.
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Ends the scene with its callbacks, and saves.
  ~Engine();

  static Engine& current();

  /// Adds a scene at the next build index. `build` puts the scene's objects under its argument.
  void addScene(std::string name, std::function<void(Object&)> build);
  /// Runs one frame. The first scene that is asked for loads at the end of the first.
  void step();
  /// Delivers the reminders that are due. Frames do this themselves; a paused game has none.
  void attendDesktop();
  /// Tells the components that the game has gone to the background or come back.
  void setPaused(bool paused);
  [[nodiscard]] bool isPaused() const { return paused_; }
  void quit() { quitting_ = true; }
  [[nodiscard]] bool isQuitting() const { return quitting_; }

  [[nodiscard]] const std::filesystem::path& dataFolder() const { return options_.dataFolder; }
  [[nodiscard]] Clock& clock() const { return *options_.clock; }
  [[nodiscard]] AudioDevice& audio() const { return *options_.audio; }
  [[nodiscard]] Desktop& desktop() const { return *options_.desktop; }
  [[nodiscard]] SaveFile& saveFile() const { return *saveFile_; }
  [[nodiscard]] World& world() const { return *world_; }

  Input input;
  Random gameRandom;
  Random looksRandom;
  Vec2 screenSize;
  bool keepScreenAwake = false;
  std::map<std::string, Template, std::less<>> templates;

 private:
  EngineOptions options_;
  std::unique_ptr<SaveFile> saveFile_;
  std::unique_ptr<World> world_;
  bool paused_ = false;
  bool quitting_ = false;
};

}  // namespace quillby
