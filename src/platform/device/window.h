#pragma once

#include <string>

namespace quillby {

class Engine;

/// Opens a window and runs the engine in it, in real time, until the window is closed or the game
/// quits. `icon` names a baked picture. Throws `std::runtime_error` when no window can be opened.
void runInWindow(Engine& engine, const std::string& title, const std::string& icon);

}  // namespace quillby
