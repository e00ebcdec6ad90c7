#pragma once

#include <CLI/CLI.hpp>

#include "data/game_data.h"

namespace quillby {

// Each sub-command adds itself to the program, with a callback that does its work and throws if
// that fails.

void addCampaignCommand(CLI::App& app);
void addMonkeyCommand(CLI::App& app);
void addScriptCommand(CLI::App& app);
void addLevelsCommand(CLI::App& app);
void addBenchCommand(CLI::App& app);
void addPaceCommand(CLI::App& app);
void addGalleryCommand(CLI::App& app);

/// The steps that a script takes, for the help of the program itself.
std::string scriptSteps();

/// The levels that a command plays, from `first` to `last`.
struct LevelSpan {
  int first = 1;
  int last = Commondata::GameTotalLevelNumber;

  [[nodiscard]] int count() const { return last - first + 1; }
};

/// Adds the option --levels, one level or a range A-B of them; every level unless it is given.
/// A level outside the game or a range that runs backwards is refused before anything is played.
void addLevelsOption(CLI::App& command, LevelSpan& levels);

/// The text of a file that an option names.
std::string contentsOf(const std::string& file);
/// The checked text of a --settings file; the defaults when none is named.
std::string settingsText(const std::string& file);

}  // namespace quillby
