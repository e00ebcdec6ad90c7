#pragma once

#include "platform/engine.h"
#include "platform/platform.h"

namespace quillby {

using Notes = std::vector<std::string>;

/// Whether two colours differ by at most `slack` in each channel.
inline bool closeTo(std::uint32_t color, std::uint32_t expected, int slack = 3) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int difference =
        static_cast<int>((color >> shift) & 0xff) - static_cast<int>((expected >> shift) & 0xff);
    if (std::abs(difference) > slack) {
      return false;
    }
  }
  return true;
}

/// A component that does nothing by itself, to own routines and subscriptions.
class Owner : public Component {};

/// The platform without the game: an empty scene "first", and another, "second", to change to.
class Stage : public testing::Test {
 protected:
  Stage() {
    engine.addScene("first", [](Object&) {});
    engine.addScene("second", [](Object&) {});
    scenes::load("first");
    engine.step();
  }

  void step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      engine.step();
    }
  }

  static Owner& newOwner() { return scenes::create("owner").add<Owner>(); }

  /// An interface whose units are screen pixels from the middle of the screen.
  static Object& newInterface() {
    Object& root = scenes::create("ui");
    root.layer = Layer::Interface;
    root.add<Camera>(Layer::Interface, screen::kDesignSize.y / 2);
    return root;
  }

  std::function<void()> noting(std::string note) {
    return [this, note] { notes.push_back(note); };
  }

  Notes taken() { return std::exchange(notes, {}); }

  // Before the engine, whose last callbacks may still write here.
  Notes notes;
  Engine engine;
};

}  // namespace quillby
