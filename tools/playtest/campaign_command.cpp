/*
 * Adds the "campaign" command, which plays from an empty save up to a chosen level and prints one
 * line of JSON with the results.
 */
#include <fmt/core.h>

#include "data/game_data.h"
#include "platform/core/time.h"
#include "playtest/commands.h"
#include "playtest/soak/campaign.h"

namespace quillby {
namespace {

struct Request {
  std::uint64_t seed = 1;
  int lastLevel = Commondata::GameTotalLevelNumber;
};

void run(const Request& request) {
  const CampaignReport report = runCampaign(request.seed, request.lastLevel);
  // "levels" repeats the level asked for, and the minutes are derived from the frames played, not
  // from a wall clock.
  fmt::print(R"({{"levels":{},"attempts":{},"hardest_level":{},"most_attempts":{},"stars":{},)"
             R"("coins":{},"minutes":{},"early_rss_kb":{},"final_rss_kb":{}}})"
             "\n",
             request.lastLevel, report.attempts, report.hardestLevel, report.mostAttempts,
             report.stars, report.coins, report.frames / Time::kFramesPerSecond / 60,
             report.earlyMemory, report.finalMemory);
}

}  // namespace

// The options write into the request when the command line is parsed, after this function has
// returned. The callback's shared pointer keeps it alive until then.
void addCampaignCommand(CLI::App& app) {
  const auto request = std::make_shared<Request>();
  CLI::App& command = *app.add_subcommand("campaign", "Play through the game from an empty save");
  command.add_option("--seed", request->seed, "The seed of the game and of the bot");
  command.add_option("--to", request->lastLevel, "The last level to win")
      ->check(CLI::Range(1, Commondata::GameTotalLevelNumber));
  command.callback([request] { run(*request); });
}

}  // namespace quillby
