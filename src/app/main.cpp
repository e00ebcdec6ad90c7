/*
 * Turns the command line into a running game, and a failure into one line on stderr and an exit
 * status. The options fill local variables, which set the logging, the settings and the save
 * folder before the engine is built, the game installed in it and the window run. Steps on the way
 * report trouble by throwing, and the handlers at the end choose between the bad-usage status and
 * the general one.
 */
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <random>

#include "data/settings.h"
#include "platform/core/log.h"
#include "platform/device/window.h"
#include "platform/engine.h"
#include "platform/storage/save_file.h"
#include "scenes/game.h"

namespace quillby {
namespace {

constexpr int kBadUsage = 2;

/// A seed in decimal that fits 64 bits without a sign; the option's own reading would take -1 as
/// the largest one.
const CLI::Validator kSeedRange(
    [](const std::string& text) -> std::string {
      // CLI11 takes an empty result as valid text and any other as the error message. For an
      // unsigned type `from_chars` accepts no sign or leading space, so "-1" fails at once; "12x"
      // reads 12 but stops short of `end`, and 2^64 is out of range.
      std::uint64_t seed = 0;
      const char* end = text.data() + text.size();
      const auto read = std::from_chars(text.data(), end, seed);
      return read.ec == std::errc{} && read.ptr == end
                 ? ""
                 : fmt::format("must be a whole number from 0 to {}",
                               std::numeric_limits<std::uint64_t>::max());
    },
    "", "seed");

std::filesystem::path defaultDataFolder() {
  // By the XDG rules a relative path counts as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/') {
    return std::filesystem::path(data) / "quillby";
  }
  // An empty HOME is refused because the path would turn relative and the save would land under
  // the working folder.
  if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / ".local/share/quillby";
  }
  throw CLI::ValidationError("HOME is not set; name a folder for the save with --data-dir");
}

int play(int argc, char** argv) {
  std::string dataFolder;
  std::string settingsFile;
  // Overwritten by the parser when --seed is given, so this is the default.
  std::uint64_t seed = std::random_device()();
  bool verbose = false;

  CLI::App app("Quillby, a match-3 game in a sunny garden.", "quillby");
  app.add_option("--data-dir", dataFolder, "Where the save is kept ($XDG_DATA_HOME/quillby)")
      ->type_name("DIR");
  app.add_option("--settings", settingsFile, "A JSON file of settings")->type_name("FILE");
  app.add_option("--seed", seed, "The seed of the random numbers, from 0 to 2^64 - 1")
      ->type_name("N")
      ->check(kSeedRange);
  app.add_flag("--verbose", verbose, "Log what the game does");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Requests such as --help arrive as `Success`: `exit` prints the text and gives status 0. Real
    // parse errors are not caught here and go on to `main`.
    return app.exit(request);
  }

  logging::setVerbose(verbose);
  logging::debug("the seed is {}", seed);
  if (!settingsFile.empty()) {
    // This assigns into the settings object, so the references that `GameData` bound to its
    // members at startup see the values read here.
    Settings::current() = readSettingsFile(settingsFile);
  }
  // `defaultDataFolder` runs only when --data-dir is empty, so a missing HOME does no harm to a
  // run that names its folder.
  Engine engine({.seed = seed,
                 .dataFolder = dataFolder.empty() ? defaultDataFolder().string() : dataFolder,
                 .clock = std::make_shared<SystemClock>(),
                 .audio = openAudioDevice(),
                 .desktop = openSystemDesktop("quillby")});
  installGame(engine);
  runInWindow(engine, "Quillby", "app_icon");
  return EXIT_SUCCESS;
}

int complain(const std::exception& error, int status) {
  fmt::print(stderr, "quillby: {}\n", error.what());
  return status;
}

}  // namespace
}  // namespace quillby

int main(int argc, char** argv) {
  using namespace quillby;
  // The specific handlers must stay above the one for `std::exception`, which would otherwise
  // catch those errors first and change their status.
  try {
    return play(argc, argv);
  } catch (const CLI::Error& error) {
    return complain(error, kBadUsage);
  } catch (const SettingsError& error) {
    return complain(error, kBadUsage);
  } catch (const DataFolderUnusable& error) {
    return complain(error, kBadUsage);
  } catch (const NoWindow& error) {
    return complain(error, kBadUsage);
  } catch (const std::exception& error) {
    return complain(error, EXIT_FAILURE);
  }
}
