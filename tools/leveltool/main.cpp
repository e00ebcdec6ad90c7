/*
 * Checks, prints, imports, draws and edits level files from the command line. The options fill one
 * Request, and the chosen command's callback then runs inside `app.parse`, applying the settings
 * file before its own work. Failures travel as exceptions to `main`, which prints them and picks
 * the exit status; `check` catches level errors itself, so that one bad file does not hide the
 * next. Commands that save level files check them first, so a refused level is not written.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "data/level/level_map_manager.h"
#include "data/settings.h"
#include "goals/authoring/level_editor.h"
#include "goals/authoring/sketch.h"
#include "leveltool/draw.h"
#include "leveltool/operations.h"
#include "platform/storage/resources.h"
#include "scenes/game.h"

namespace quillby {
namespace {

namespace fs = std::filesystem;

// Exit status when a level or file is refused; a run without trouble gives 0.
constexpr int kFailed = 1;
// Exit status when the command line or the settings cannot be used.
constexpr int kBadUsage = 2;

// The option parser writes into these fields by reference, so the object must outlive the parse.
// Commands share the fields, which works because one command runs per call. `edit` uses `file`;
// the other commands use `files`.
struct Request {
  std::vector<std::string> files;
  std::string file;
  std::vector<std::string> operations;
  std::string out;
  std::string settingsFile;
  DrawOptions drawing;
};

/// The number in the file's name; 0 if it is not named by one.
int numberOf(const fs::path& file) {
  const std::string stem = file.stem();
  int number = 0;
  // Reading stops at the first character that is not a digit, so "12-old.xml" gives 12. A name
  // that starts with a letter, or a number too large for an int, leaves the 0 set above.
  std::from_chars(stem.data(), stem.data() + stem.size(), number);
  return number;
}

std::string textOf(const std::string& file) {
  const auto text = readFile(file);
  if (!text) {
    throw LevelFileError(file + ": cannot be read");
  }
  return *text;
}

void report(const std::exception& error) {
  fmt::print(stderr, "leveltool: {}\n", error.what());
}

/// Levels are checked against the settings, since lines run otherwise on hexagons. An author is
/// also told of fixed colours that line up there, though the game would give them other colours.
void useSettings(const Request& request) {
  if (!request.settingsFile.empty()) {
    // Replaces the settings for the whole process, so this has to happen before a level is
    // checked.
    Settings::current() = readSettingsFile(request.settingsFile);
  }
}

int check(const Request& request) {
  int status = 0;
  for (const std::string& file : request.files) {
    try {
      LevelFile::load(file).check(file, LevelFile::Reader::Author);
    } catch (const LevelFileError& error) {
      report(error);
      // Stays set even if later files pass, so one bad file among many fails the run.
      status = kFailed;
    }
  }
  return status;
}

void showSketches(const Request& request) {
  // The first pass prints an empty gap and later ones a newline, so sketches are parted without a
  // stray line at either end.
  for (const char* gap = ""; const std::string& file : request.files) {
    fmt::print("{}{}", std::exchange(gap, "\n"),
               sketch::write(LevelFile::load(file), numberOf(file)));
  }
}

/// Writes nothing unless every level of every sketch is sound.
void importSketches(const Request& request) {
  // Gathers the levels of all the files before anything is saved, so a number used twice is found
  // across files too.
  std::map<int, LevelFile> levels;
  for (const std::string& file : request.files) {
    for (auto& [number, level] : sketch::readAll(textOf(file), file)) {
      if (number == 0) {
        throw LevelFileError(file + ": must begin with a line such as \"level 12\"");
      }
      level.check(fmt::format("{}: level {}", file, number), LevelFile::Reader::Author);
      // Moves the level away, so the check has to come first. The map keeps the first level of a
      // number and reports false for a second.
      if (!levels.emplace(number, std::move(level)).second) {
        throw LevelFileError(fmt::format("{}: level {} is there twice", file, number));
      }
    }
  }
  // Reached once all sketches have passed, so a refused one does not leave even a new folder
  // behind.
  const fs::path folder = request.out.empty() ? LevelMapManager::kSourceFolder : request.out;
  fs::create_directories(folder);
  for (const auto& [number, level] : levels) {
    LevelMapManager::CreateLevelMapXmlFile(level, number, folder);
  }
}

void edit(const Request& request) {
  LevelFile level = LevelFile::load(request.file);
  applyOperations(level, request.operations);
  const fs::path target = request.out.empty() ? request.file : request.out;
  // The operations have changed the level in memory alone; if this throws, the file on disk stays
  // as it was.
  level.check(target.string(), LevelFile::Reader::Author);
  // The number comes from the target: editing 12.xml with `--out 40.xml` saves it as level 40.
  LevelEditor(level).SaveLevelInformation(target, numberOf(target));
}

// Takes a copy of the request, since it fills in the settings text for the drawings.
void draw(Request request) {
  if (!request.settingsFile.empty()) {
    request.drawing.settings = textOf(request.settingsFile);
  }
  // One level with `--out a.png` goes to that file. Two levels, or an output without that exact
  // extension, make it a folder.
  const bool toFolder = request.files.size() > 1 || fs::path(request.out).extension() != ".png";
  if (toFolder) {
    fs::create_directories(request.out);
  }
  // Each drawing puts the settings back to their defaults, so the levels are checked first.
  std::vector<LevelFile> levels;
  levels.reserve(request.files.size());
  for (const std::string& file : request.files) {
    levels.push_back(LevelFile::load(file));
  }
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const fs::path file = request.files[i];
    // With `--out shots`, levels/12.xml becomes shots/12.png.
    const fs::path inFolder = request.out / file.filename().replace_extension(".png");
    // A file not named by a number is drawn as level 1.
    drawLevel(levels[i], std::max(numberOf(file), 1), toFolder ? inFolder : fs::path(request.out),
              request.drawing);
  }
}

int run(int argc, char** argv) {
  Request request;
  int status = 0;
  CLI::App app("Checks, edits and draws Quillby's levels. See docs/level-format.md.", "leveltool");
  app.require_subcommand(1);
  // Every command reads or writes levels through the check.
  const auto addLevelCommand = [&](const char* name, const char* purpose,
                                   std::function<void()> action) {
    // `action` is captured by copy because the parameter is gone when this helper returns;
    // `request` lives until the end of `run`.
    CLI::App* command = app.add_subcommand(name, purpose)->callback([&request, action] {
      useSettings(request);
      action();
    });
    command
        ->add_option("--settings", request.settingsFile,
                     "A settings file; levels are checked for a game with it, and refused where "
                     "fixed colours line up on its board")
        ->type_name("FILE");
    return command;
  };
  const auto addCommand = [&](const char* name, const char* purpose, std::function<void()> action) {
    CLI::App* command = addLevelCommand(name, purpose, std::move(action));
    command->add_option("FILE", request.files)->required();
    return command;
  };

  addCommand("check", "Check level files as the game does", [&] { status = check(request); });
  addCommand("sketch", "Print level files as sketches", [&] { showSketches(request); });
  addCommand("import", "Save the levels of sketch files", [&] {
    importSketches(request);
  })->add_option("-o,--out", request.out, "The folder, if not Assets/Resources/LevelData");

  CLI::App* drawing =
      addCommand("draw", "Draw level files' opening boards", [&] { draw(request); });
  drawing->add_option("-o,--out", request.out, "A PNG file, or a folder for several")->required();
  // The leading "!" makes the flag store false, so giving it turns the grid off.
  drawing->add_flag("!--no-grid", request.drawing.grid, "Leave out the authoring grid");
  drawing->add_option("--seed", request.drawing.seed, "The seed of the pieces");

  CLI::App* editing =
      addLevelCommand("edit", "Change a level file and save it", [&] { edit(request); });
  editing->footer(operationsHelp());
  editing->add_option("FILE", request.file)->required();
  // Not required: without operations the level is still loaded, checked and saved.
  editing->add_option("OPERATION", request.operations,
                      "Each in quotes, such as \"setPanel 3,4 5\"");
  editing->add_option("-o,--out", request.out, "Save to this file instead");

  try {
    // Runs the command's callback too, so errors from the commands also leave from here.
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception. It is handled here, where `app` can print it,
    // before `main` would take it for bad usage.
    return app.exit(help);
  }
  return status;
}

}  // namespace
}  // namespace quillby

int main(int argc, char** argv) {
  using namespace quillby;
  try {
    return run(argc, argv);
  } catch (const CLI::Error& error) {
    // The two narrower handlers must stand before the one for std::exception, which would match
    // their errors as well and return the other status.
    report(error);
    return kBadUsage;
  } catch (const SettingsError& error) {
    report(error);
    return kBadUsage;
  } catch (const std::exception& error) {
    report(error);
    return kFailed;
  }
}
