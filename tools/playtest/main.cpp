#include "data/settings.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "playtest/commands.h"
#include "scenes/game.h"

std::string quillby::contentsOf(const std::string& file) {
  auto text = readFile(file);
  if (!text) {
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
