/*
 * Starts, steps and stops a game engine on a virtual clock. The constructor and restart both go
 * through launch, which resets the settings before it installs the sketches and the game, then
 * runs two frames. Waiting is built on step, which advances the game or, while it is paused, only
 * the clock. After each frame the logged failures are turned into a DriverError, so a fault
 * surfaces at the frame that caused it.
 */
#include "playtest/driver/driver.h"

#include <fmt/format.h>

#include "data/game_data.h"
#include "data/settings.h"
#include "platform/render/renderer.h"
#include "scenes/game.h"

namespace quillby {
namespace {

constexpr const char* kBenchScene = "bench";

// Part of a frame is dropped, so a duration shorter than one frame gives 0.
int framesIn(float duration) {
  return static_cast<int>(Time::toTicks(duration) / Time::kTicksPerFrame);
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
  if (options_.dataFolder.empty() && !options_.inMemory) {
    options_.dataFolder = scratch_.emplace().path();
  }
  launch();
}

// The settings are shared by the whole process, so they are reset for whatever runs next.
Driver::~Driver() {
  close();
  Settings::current() = {};
}

void Driver::launch() {
  engine_ = std::make_unique<Engine>(EngineOptions{.seed = options_.seed,
                                                   .dataFolder = options_.dataFolder,
                                                   .clock = clock_,
                                                   .audio = audio_,
                                                   .screenSize = options_.screenSize});
  // The presets are for the first start; a restart finds what the game has saved since.
  for (const auto& [key, value] : std::exchange(options_.stored, {})) {
    engine_->saveFile().set(key, value);
  }
  // Taken out of the options like the presets, so that a restart keeps the level the game has
  // stored.
  if (const auto level = std::exchange(options_.level, {})) {
    store::setInt(ConfigData::level_name, *level);
  }
  // Must precede installSketches, which puts its own level folder into these settings.
  Settings::current() = Settings::fromJson(options_.settings);
  installSketches();
  installGame(*engine_);
  if (options_.bench) {
    engine_->addScene(kBenchScene, [this](Object& scene) {
      ensureManagers();
      options_.bench(scene);
    });
    scenes::load(kBenchScene);
  } else if (!options_.scene.empty()) {
    scenes::load(options_.scene);
  }
  if (options_.prepare) {
    options_.prepare();
  }
  // One frame loads the scene, and the next starts its components.
  step(2);
}

void Driver::close() {
  renderer_.reset();
  engine_.reset();
}

void Driver::restart(std::int64_t away) {
  close();
  // Thrown only after closing, so that failures logged during the shutdown are reported too.
  throwFailures();
  moveCalendar(away);
  // The restarted game gets another seed and so does not repeat its random choices.
  ++options_.seed;
  launch();
}

void Driver::throwFailures() {
  if (const auto failures = logging::take(logging::Level::Failure); !failures.empty()) {
    throw DriverError(fmt::format("the game failed: {}", fmt::join(failures, "; ")));
  }
}

void Driver::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // As in a window, a paused game runs no frames while the calendar goes on.
    if (engine_->isPaused()) {
      clock_->frameHasPassed();
    } else {
      engine_->step();
      if (options_.afterFrame) {
        options_.afterFrame();
      }
    }
    throwFailures();
  }
}

void Driver::wait(float duration) {
  step(framesIn(duration));
}

void Driver::waitUntil(const std::function<bool()>& condition, std::string_view what,
                       float patience) {
  // The condition is tested before the count, so one that already holds costs no frame, and a
  // patience of 0 still tests it once.
  for (int left = framesIn(patience); !condition(); --left) {
    if (left == 0) {
      throw DriverError(fmt::format("waited {} s in vain for {}", patience, what));
    }
    step();
  }
}

void Driver::waitFor(std::string_view path) {
  waitUntil([&] { return isVisible(path); }, path);
}

void Driver::waitForScene(std::string_view name) {
  waitUntil([&] { return scenes::currentName() == name; }, fmt::format("the scene {}", name));
  step();
}

void Driver::pause() {
  engine_->setPaused(true);
  throwFailures();
}

void Driver::resume() {
  engine_->setPaused(false);
  step();
}

bool Driver::hasPlayed(std::string_view sound) const {
  return std::ranges::find(audio_->sounds, sound) != audio_->sounds.end();
}

}  // namespace quillby
