#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/level/cell.h"
#include "platform/engine.h"
#include "platform/platform.h"
#include "platform/storage/save_file.h"
#include "playtest/driver/temp_folder.h"

namespace quillby {

class Renderer;

/// Thrown when a step cannot be carried out, or when the game has logged a failure.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  std::uint64_t seed = 1;
  /// The first scene; that of the settings when empty.
  std::string scene;
  /// The level that is stored as chosen, which "GameScene" then plays.
  std::optional<int> level;
  /// Levels by number, as sketches, which are played in place of the shipped ones.
  std::map<int, std::string> sketches;
  /// Put into the store before the first scene loads.
  SaveFile::Values stored;
  /// The text of a settings file.
  std::string settings = "{}";
  Vec2 screenSize = screen::kDesignSize;
  /// A temporary folder when empty.
  std::filesystem::path dataFolder;
  /// Keeps the save in memory: quicker for long runs, but a restart then begins afresh.
  bool inMemory = false;
  /// Runs before each start, after the statics and the settings have been reset.
  std::function<void()> prepare;
  /// Runs after every frame, once that has been saved.
  std::function<void()> afterFrame;
  /// Builds a scene named "bench", which is then the first: for trying one thing by itself.
  std::function<void(Object&)> bench;
};

/// Plays the real game without a window, as fast as it can, through the input that a player has.
/// The first scene is running when the constructor returns. Any failure that the game logs is
/// thrown as a `DriverError`.
///
/// A path names an object by the end of its full path: "close", "PanelHeart/close". Where several
/// objects match, the first that is shown is meant.
class Driver {
 public:
  static constexpr float kPatienceSeconds = 60;

  explicit Driver(DriverOptions options = {});
  ~Driver();

  // Time.
  void step(int frames = 1);
  void wait(float duration);
  /// Steps until `condition` holds, and throws if it has not after `patience` seconds.
  void waitUntil(const std::function<bool()>& condition, std::string_view what = "the condition",
                 float patience = kPatienceSeconds);
  void waitFor(std::string_view path);
  void waitForScene(std::string_view name);
  /// Moves the calendar without running any frames.
  void moveCalendar(std::int64_t duration) { clock_->advance(duration); }

  // Looking.
  /// The object, shown or not; null if there is none.
  [[nodiscard]] Object* find(std::string_view path) const;
  [[nodiscard]] Object& require(std::string_view path) const;
  [[nodiscard]] bool isVisible(std::string_view path) const;
  /// The text of the first label that is shown on the object or below it.
  [[nodiscard]] std::string text(std::string_view path) const;
  /// Where the middle of the object's collider, or else its origin, is on the screen.
  [[nodiscard]] Vec2 screenPoint(const Object& object) const;
  /// The screen rectangle around what is drawn of the object and below it; empty for nothing.
  [[nodiscard]] static Rect drawnArea(const Object& object);
  /// The shown objects from `path` down, one to a line, with their texts and pictures.
  [[nodiscard]] std::string tree(std::string_view path = {}) const;

  // Input. Points are screen pixels from the bottom left.
  /// Lets the object come to rest and taps it. Throws if it is hidden, off the screen or covered.
  void tap(std::string_view path);
  void tap(Object& object);
  void tapAt(Vec2 point);
  void drag(Vec2 from, Vec2 to, int frames = 6);
  void back();
  /// Hands the game one event and runs a frame.
  void send(const InputEvent& event);

  // A level.
  /// A level is running, and its board waits for the player.
  [[nodiscard]] static bool isPlayersTurn();
  /// Waits for the player's turn and drags the piece of one cell onto another.
  void swap(Cell from, Cell to);

  // The application.
  void pause();
  void resume();
  /// Closes the game and starts it again on the same save, `away` seconds later.
  void restart(std::int64_t away = 0);

  // Pictures.
  [[nodiscard]] Image capture();
  void screenshot(const std::filesystem::path& file);
  /// Saves `count` pictures, `interval` seconds apart, side by side in rows.
  void strip(const std::filesystem::path& file, int count, float interval);

  [[nodiscard]] Engine& engine() const { return *engine_; }
  [[nodiscard]] VirtualClock& clock() const { return *clock_; }
  [[nodiscard]] RecordingAudio& audio() const { return *audio_; }
  [[nodiscard]] bool hasPlayed(std::string_view sound) const;
  /// Throws the failures that have been logged since the last call.
  static void throwFailures();

 private:
  void launch();
  void close();
  void installSketches();
  void checkReachable(const Object& object, Vec2 point) const;

  DriverOptions options_;
  std::optional<TempFolder> scratch_;
  std::optional<TempFolder> levels_;
  std::shared_ptr<VirtualClock> clock_ = std::make_shared<VirtualClock>();
  std::shared_ptr<RecordingAudio> audio_ = std::make_shared<RecordingAudio>();
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace quillby
