/*
 * Owns the world and the save file, registers itself as the one running engine, and moves the game
 * on a frame at a time. step() fixes the order: time, then input, then the world, then the save,
 * so each part works with what the earlier ones did in the same frame.
 */
#include "platform/engine.h"

#include "platform/core/time.h"
#include "platform/outside/reminders.h"
#include "platform/scene/world.h"
#include "platform/storage/save_file.h"

namespace quillby {
namespace {

Engine* running = nullptr;

}  // namespace

// The second generator takes the complement of the seed, so the two start from different values
// while one seed still fixes both.
Engine::Engine(EngineOptions options)
    : gameRandom(options.seed),
      looksRandom(~options.seed),
      screenSize(options.screenSize),
      options_(std::move(options)) {
  if (running != nullptr) {
    throw Failure("an engine is running already");
  }
  saveFile_ = std::make_unique<SaveFile>(options_.dataFolder);
  world_ = std::make_unique<World>();
  Time::reset();
  running = this;
  reminders::skipDue();
}

Engine::~Engine() {
  // The world goes first, so that code run by its destruction can still reach the save file and
  // current().
  world_.reset();
  saveFile_.reset();
  running = nullptr;
}

Engine& Engine::current() {
  if (running == nullptr) {
    throw Failure("no engine is running");
  }
  return *running;
}

void Engine::addScene(std::string name, std::function<void(Object&)> build) {
  world_->sceneList.push_back({std::move(name), std::move(build)});
}

void Engine::step() {
  Time::advance();
  clock().frameHasPassed();
  input.beginFrame();
  world_->runFrame();
  saveFile_->commit();
  if (Time::frameCount() % Time::kFramesPerSecond == 0) {
    attendDesktop();
  }
}

void Engine::attendDesktop() {
  reminders::deliverDue();
  desktop().poll();
  saveFile_->commit();
}

void Engine::setPaused(bool paused) {
  // Repeating the present state does nothing, so the device and the world are told only of real
  // changes.
  if (std::exchange(paused_, paused) != paused) {
    audio().suspend(paused);
    world_->tellPause(paused);
    saveFile_->commit();
  }
}

}  // namespace quillby
