/*
 * Gives the game random input for a stretch of game time, cut into games with consecutive seeds.
 * All games add to one tally, which is printed as a JSON line at the end. A game that fails is
 * reported with its seed and the next one still runs; the command itself fails after the summary
 * is out.
 */
#include "playtest/commands.h"
#include "playtest/driver/driver.h"
#include "playtest/soak/monkey.h"

namespace quillby {
namespace {

/// Each game has a seed of its own, so that a failure can be had again in a few seconds.
constexpr int kMinutesPerGame = 20;

struct Request {
  std::uint64_t seed = 1;
  int minutes = kMinutesPerGame;
  bool listTaps = false;
};

void run(const Request& request) {
  MonkeyTally tally;
  int games = 0;
  int failed = 0;
  // From seed 1, 50 minutes make games of 20, 20 and 10 minutes with the seeds 1, 2 and 3.
  for (int left = request.minutes; left > 0; left -= kMinutesPerGame) {
    const std::uint64_t seed = request.seed + games++;
    try {
      runMonkey(seed, std::min(left, kMinutesPerGame), tally);
      // Inside the try, so that what it throws counts against this seed.
      Driver::throwFailures();
    } catch (const std::exception& error) {
      fmt::print(stderr, "seed {}: {}\n", seed, error.what());
      logging::take(logging::Level::Failure);
      ++failed;
    }
  }
  if (request.listTaps) {
    for (const auto& [path, count] : tally.taps) {
      // On stderr, which leaves the JSON line alone on stdout.
      fmt::print(stderr, "{:7} {}\n", count, path);
    }
  }
  // The minutes come from the frames in the tally, not from the request, and "buttons" counts the
  // different paths tapped, not the taps.
  fmt::print(R"({{"games":{},"failed":{},"minutes":{},"actions":{},"buttons":{},"restarts":{},)"
             R"("levels":{}}})"
             "\n",
             games, failed, tally.frames / Time::kFramesPerSecond / 60, tally.actions,
             tally.taps.size(), tally.restarts, tally.levels);
  if (failed > 0) {
    throw std::runtime_error("some games failed");
  }
}

}  // namespace

void addMonkeyCommand(CLI::App& app) {
  const auto request = std::make_shared<Request>();
  CLI::App& command = *app.add_subcommand("monkey", "Give the game random input on every screen");
  command.add_option("--seed", request->seed, "The seed of the first game");
  command.add_option("--minutes", request->minutes, "Game time; a new game begins every 20")
      ->check(CLI::PositiveNumber);
  command.add_flag("--taps", request->listTaps, "List how often each button was tapped");
  command.callback([request] { run(*request); });
}

}  // namespace quillby
