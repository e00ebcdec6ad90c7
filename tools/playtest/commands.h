#pragma once

#include <CLI/CLI.hpp>

namespace quillby {

// Each sub-command adds itself to the program, with a callback that does its work and throws if
// that fails.

void addScriptCommand(CLI::App& app);

}  // namespace quillby
