#pragma once

#include <stdexcept>
#include <string>

namespace quillby {

class Engine;

/// Thrown when no window can be opened: there is no display, or it refuses one.
class NoWindow : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Opens a window and runs the engine in it, in real time, until the window is closed or the game
/// quits. `icon` names a baked picture. Throws `NoWindow` when none can be opened.
void runInWindow(Engine& engine, const std::string& title, const std::string& icon);

}  // namespace quillby
