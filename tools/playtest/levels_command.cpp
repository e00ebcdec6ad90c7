/*
 * Plays a span of levels with a bot, several seeds to a level, and prints each run as one JSON
 * line on stdout. The runs form one numbered sequence that is dealt out by stride: the parent
 * process takes share 0 and each forked child one of the others. Trouble goes to stderr, and a
 * child's exit status tells the parent whether its share was sound. One unsound run anywhere makes
 * the whole command fail, but only after the other runs have been played.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "data/game_data.h"
#include "data/settings.h"
#include "playtest/bot/bot.h"
#include "playtest/commands.h"

namespace quillby {
namespace {

struct Request {
  LevelSpan levels;
  int runs = 1;
  std::uint64_t seed = 1;
  int jobs = 1;
  float thinkSeconds = kThinkSeconds;
  // Empty leaves the setting of the level folder alone.
  std::string levelFolder;
  std::string settingsFile;
};

void print(int level, std::uint64_t seed, const LevelRun& run) {
  // Indexed by the numeric value of the result, so the order here must follow that enum.
  constexpr std::array kResults{"won", "lost", "stuck", "error"};
  fmt::print(
      R"({{"level":{},"seed":{},"result":"{}","stars":{},"score":{},"moves":{},"reshuffles":{},)"
      R"("frames":{},"hash":"{:016x}"}})"
      "\n",
      level, seed, kResults.at(static_cast<std::size_t>(run.result)), run.stars, run.score,
      run.moves, run.reshuffles, run.frames, run.hash);
  // One write for each line keeps the lines of several jobs apart.
  std::fflush(stdout);
  if (!run.isSound()) {
    fmt::print(stderr, "level {}, seed {}: {}\n", level, seed, run.trouble);
  }
}

/// Plays every `jobs`th run from `first` on, and tells whether all were sound.
bool playShare(const Request& request, DriverOptions options, int first) {
  const int total = request.levels.count() * request.runs;
  bool sound = true;
  // With levels 5-6, 3 runs, seed 1 and 2 jobs, index 4 falls to job 0 and is level 5 + 4 / 3 = 6
  // with seed 1 + 4 % 3 = 2. The numbers do not depend on the count of jobs; only the order of the
  // lines does.
  for (int index = first; index < total; index += request.jobs) {
    options.level = request.levels.first + index / request.runs;
    options.seed = request.seed + index % request.runs;
    const LevelRun run = playLevel(options, request.thinkSeconds);
    print(*options.level, options.seed, run);
    sound = sound && run.isSound();
  }
  return sound;
}

void run(const Request& request) {
  DriverOptions options{.settings = settingsText(request.settingsFile)};
  if (!request.levelFolder.empty()) {
    options.prepare = [&request] { Settings::current().levelFolder = request.levelFolder; };
  }
  // The game keeps its state in statics, so each job is a process.
  for (int job = 1; job < request.jobs; ++job) {
    const pid_t child = fork();
    if (child == 0) {
      // The child must leave here, or it would go on with the loop and fork jobs of its own. _exit
      // skips the flushing of stdio, which loses no line because print has flushed each.
      _exit(playShare(request, options, job) ? 0 : 1);
    }
    if (child < 0) {
      throw std::runtime_error("cannot start a job");
    }
  }
  bool sound = playShare(request, options, 0);
  // wait returns -1 once no child is left. The raw status is nonzero for an exit code of 1 and for
  // a death by signal, so one comparison covers both.
  for (int status = 0; wait(&status) > 0;) {
    sound = sound && status == 0;
  }
  if (!sound) {
    throw std::runtime_error("some runs were stuck or in error");
  }
}

}  // namespace

void addLevelsCommand(CLI::App& app) {
  const auto request = std::make_shared<Request>();
  CLI::App& command = *app.add_subcommand("levels", "Have a bot play levels; one JSON line a run");
  addLevelsOption(command, request->levels);
  command.add_option("--runs", request->runs, "Runs of each level")->check(CLI::PositiveNumber);
  command.add_option("--seed", request->seed, "The seed of each level's first run");
  command.add_option("--jobs", request->jobs, "Runs at once")->check(CLI::PositiveNumber);
  command
      .add_option("--think", request->thinkSeconds,
                  "Seconds that the bot waits before each move on a timed level")
      ->capture_default_str()
      ->check(CLI::Range(0.f, 60.f));
  command.add_option("--level-dir", request->levelFolder, "A folder of level files to play")
      ->check(CLI::ExistingDirectory);
  command.add_option("--settings", request->settingsFile, "A JSON file of settings");
  // The callback shares ownership of the request, since it runs during parsing, when this function
  // has long returned.
  command.callback([request] { run(*request); });
}

}  // namespace quillby
