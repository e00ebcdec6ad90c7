#include "data/settings.h"
#include "platform/core/log.h"
#include "playtest/commands.h"

int main(int argc, char** argv) {
  using namespace quillby;
  try {
    CLI::App app("Plays Quillby without a window.", "playtest");
    app.require_subcommand(1)->fallthrough();
    app.add_flag_callback("--verbose", [] { logging::setVerbose(true); }, "Log what the game does");
    addScriptCommand(app);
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
