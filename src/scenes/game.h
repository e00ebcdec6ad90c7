#pragma once

#include "data/settings.h"

namespace quillby {

class Engine;

/// A settings file as the game takes it: `Settings::fromFile`, and a first scene that exists. The
/// `SettingsError` that it throws names the file.
Settings readSettingsFile(const std::filesystem::path& file);

/// Makes a fresh engine the game: resets the statics, adds the scenes, and asks for the first one.
/// Throws `SettingsError` when the settings name a first scene that does not exist.
void installGame(Engine& engine);

/// Makes those of the managers that outlive scenes which are not there yet. It runs before every
/// scene is built, so any scene can be the first, and can read the saved game as it is built.
void ensureManagers();

}  // namespace quillby
