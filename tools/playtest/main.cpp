/*
 * Starts the playtest tool and holds the helpers that its commands share for level ranges, files
 * and settings. Each command adds a subcommand with a callback, and parsing the arguments runs the
 * chosen one, so what a command throws comes out of the parse call. Wrong usage and bad settings
 * end in exit code 2, other failures in 1.
 */
#include <charconv>

#include "data/settings.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "playtest/commands.h"
#include "scenes/game.h"

namespace {

/// A level number written in digits alone, checked against the levels of the game.
int levelOf(const std::string& text, std::string_view whole) {
  int level = 0;
  const char* const end = text.c_str() + text.size();
  const auto [stop, fault] = std::from_chars(text.c_str(), end, level);
  // from_chars would take a leading minus, and would stop without a fault at the x of "12x", so
  // both are checked for. The empty test must come before front().
  if (text.empty() || text.front() == '-' || fault != std::errc{} || stop != end) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a level or a range A-B", whole));
  }
  if (level < 1 || level > quillby::Commondata::GameTotalLevelNumber) {
    throw std::invalid_argument(fmt::format("Value {} not in range 1 to {}", level,
                                            quillby::Commondata::GameTotalLevelNumber));
  }
  return level;
}

// "12" gives 12 to 12 and "3-7" gives 3 to 7. The first dash splits the text, so "-5" has an empty
// first half and "3--7" a second half of "-7"; levelOf refuses both.
quillby::LevelSpan levelSpanOf(const std::string& text) {
  const auto dash = text.find('-');
  if (dash == std::string_view::npos) {
    const int level = levelOf(text, text);
    return {.first = level, .last = level};
  }
  const quillby::LevelSpan span{.first = levelOf(text.substr(0, dash), text),
                                .last = levelOf(text.substr(dash + 1), text)};
  if (span.last < span.first) {
    throw std::invalid_argument(fmt::format("the range {} runs backwards", text));
  }
  return span;
}

}  // namespace

// Keeps a reference to `levels` and writes to it during parsing, so the caller's span must live
// until then.
void quillby::addLevelsOption(CLI::App& command, LevelSpan& levels) {
  const CLI::Validator isSpan(
      [](const std::string& text) {
        // An empty answer accepts the text. Handing the message back makes CLI11 raise its own
        // validation error, which main counts as wrong usage; the bare invalid_argument would end
        // in exit code 1.
        try {
          levelSpanOf(text);
          return std::string();
        } catch (const std::invalid_argument& fault) {
          return std::string(fault.what());
        }
      },
      "");
  command
      .add_option_function<std::string>(
          "--levels", [&levels](const std::string& text) { levels = levelSpanOf(text); },
          fmt::format("A level, or a range A-B; all by default (1-{})",
                      Commondata::GameTotalLevelNumber))
      ->type_name("A[-B]")
      ->check(isSpan);
}

std::string quillby::contentsOf(const std::string& file) {
  auto text = readFile(file);
  if (!text) {
    // A CLI error, so that main answers a missing file with exit code 2.
    throw CLI::FileError::Missing(file);
  }
  return *std::move(text);
}

std::string quillby::settingsText(const std::string& file) {
  if (file.empty()) {
    return "{}";
  }
  // Read here too, so that a bad setting is not reported as the failure of a run.
  readSettingsFile(file);
  return contentsOf(file);
}

int main(int argc, char** argv) {
  using namespace quillby;
  try {
    CLI::App app("Plays Quillby without a window.", "playtest");
    // Subcommands take over fallthrough from the app when they are created, so this comes before
    // them. It lets --verbose stand after the subcommand's name as well.
    app.require_subcommand(1)->fallthrough();
    app.add_flag_callback("--verbose", [] { logging::setVerbose(true); }, "Log what the game does");
    addCampaignCommand(app);
    addMonkeyCommand(app);
    addScriptCommand(app);
    addLevelsCommand(app);
    addBenchCommand(app);
    addPaceCommand(app);
    addGalleryCommand(app);
    // Only now: the commands added after it would print it too.
    app.footer(scriptSteps());
    // A request for help arrives as an exception that is a CLI::Error too. Without this inner
    // catch the outer one would report it as a failure.
    try {
      app.parse(argc, argv);
    } catch (const CLI::Success& request) {
      return app.exit(request);
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    const bool badUsage = dynamic_cast<const CLI::Error*>(&error) != nullptr ||
                          dynamic_cast<const SettingsError*>(&error) != nullptr;
    return badUsage ? 2 : 1;
  }
}
