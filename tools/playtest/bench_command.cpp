#include <fmt/ranges.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <numeric>

#include "platform/outside/ad_card.h"
#include "platform/render/renderer.h"
#include "playtest/bot/bot.h"
#include "playtest/commands.h"

namespace quillby {
namespace {

constexpr int kBenchLevel = 100;
constexpr const char* kFullBoard = R"(moves 30
goals r:999 b:999 g:999
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . w xr . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .
. . . . . . . . .)";
/// Longer than art was ever kept unused, so that each screen comes back to a renderer that has had
/// the time to let its pictures go.
constexpr float kAway = 6;
/// How long a screen is watched once it has been asked for.
constexpr float kWatched = 2;

template <class Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

/// The processor time of the whole program, all its threads together, which other programs on the
/// machine do not lengthen.
double processorMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

double percentile99(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples.at(samples.size() * 99 / 100);
}

/// What the process holds in memory now.
long residentMegabytes() {
  std::ifstream status("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  status >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

struct BenchOptions {
  std::vector<float> window{screen::kDesignSize.x, screen::kDesignSize.y};
  int rounds = 2;
};

/// The longest frame of each moment that a player waits through.
struct Moments {
  double title = 0;
  double sceneChange = 0;
  double tipCard = 0;
};

/// Times the busiest moments of the game, drawn by the software renderer. Every frame is timed
/// whole: the game's step, the list of what is drawn, and the drawing.
class Bench {
 public:
  explicit Bench(const BenchOptions& options) : options_(options) {}

  void run() {
    firstFrame_ = millisecondsOf([this] {
      game_.emplace(DriverOptions{
          .level = kBenchLevel,
          .sketches = {{kBenchLevel, kFullBoard}},
          .stored = {{"global_item_level_num", kBenchLevel - 1}, {"global_item_isRated", 1}},
          .screenSize = {options_.window.at(0), options_.window.at(1)}});
      renderer_.emplace();
      renderer_->readAhead();
      draw();
    });
    // The loading bar, and the title as it first appears.
    while (scenes::currentName() != "LoadScene") {
      frame();
    }
    watch(moments_.title, kWatched);
    rest(kAway);
    change("map", kAway);
    tipCard();
    change("LevelScene", kWatched);
    change("map", kWatched);
    scrollMap();
    for (int round = 0; round < options_.rounds; ++round) {
      change("GameScene", 3);
      blast();
      change("map", kAway);
      tipCard();
      change("LoadScene", kAway, &moments_.title);
      change("map", kAway);
      memory_.push_back(residentMegabytes());
    }
  }

  void print() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto slowest = [](const std::vector<double>& rates) {
      return rates.empty() ? 0 : std::ranges::min(rates);
    };
    const auto mean = [](const std::vector<double>& rates) {
      return std::accumulate(rates.begin(), rates.end(), 0.0) /
             static_cast<double>(std::max<std::size_t>(1, rates.size()));
    };
    fmt::print(R"({{"window":"{}x{}","frame_ms_p99":{:.2f},"draw_calls_max":{},)"
               R"("software_frame_ms_p99":{:.1f},"scene_load_ms_max":{:.0f},)"
               R"("first_frame_ms":{:.0f},"title_frame_ms_max":{:.0f},)"
               R"("scene_change_frame_ms_max":{:.0f},"tip_card_frame_ms_max":{:.0f},)"
               R"("blast_fps_min":{:.1f},"blast_fps_mean":{:.1f},)"
               R"("blast_cpu_fps_min":{:.1f},"blast_cpu_fps_mean":{:.1f},"rss_mb_by_round":[{}],)"
               R"("peak_rss_mb":{}}})"
               "\n",
               options_.window.at(0), options_.window.at(1), percentile99(ownWork_), drawCalls_,
               percentile99(wholeFrames_), sceneLoad_, firstFrame_, moments_.title,
               moments_.sceneChange, moments_.tipCard, slowest(blastRates_), mean(blastRates_),
               slowest(blastProcessorRates_), mean(blastProcessorRates_), fmt::join(memory_, ","),
               usage.ru_maxrss / 1024);
  }

 private:
  void draw() {
    renderer_->prepare();
    renderer_->submit();
  }

  /// One whole frame, timed.
  double frame() {
    const double processorStart = processorMilliseconds();
    const double own = millisecondsOf([&] {
      game_->step();
      drawCalls_ = std::max(drawCalls_, renderer_->prepare());
    });
    const double drawing = millisecondsOf([this] { renderer_->submit(); });
    lastProcessorTime_ = processorMilliseconds() - processorStart;
    ownWork_.push_back(own);
    wholeFrames_.push_back(own + drawing);
    return own + drawing;
  }

  /// Runs frames for `duration` seconds, and keeps the longest in `longest`.
  void watch(double& longest, float duration) {
    for (int frame = 0; frame < static_cast<int>(duration * Time::kFramesPerSecond); ++frame) {
      longest = std::max(longest, this->frame());
    }
  }

  void rest(float duration) {
    double ignored = 0;
    watch(ignored, duration);
  }

  /// Asks for a scene, and watches it arrive. Its longest frame goes to `alsoInto` as well.
  void change(const char* scene, float duration, double* alsoInto = nullptr) {
    scenes::load(scene);
    double longest = 0;
    double firstFrames = 0;
    for (int frame = 0; frame < 2; ++frame) {
      const double took = this->frame();
      firstFrames += took;
      longest = std::max(longest, took);
    }
    sceneLoad_ = std::max(sceneLoad_, firstFrames);
    watch(longest, duration);
    moments_.sceneChange = std::max(moments_.sceneChange, longest);
    if (alsoInto != nullptr) {
      *alsoInto = std::max(*alsoInto, longest);
    }
  }

  /// The card between a won level and the map, shown and closed again.
  void tipCard() {
    AdCard* card = AdCard::open(false);
    if (card == nullptr) {
      throw DriverError("the tip card did not open");
    }
    watch(moments_.tipCard, kWatched);
    card->close();
    watch(moments_.tipCard, 1);
    rest(kAway);
  }

  /// A bomb swapped with a rainbow plant on a full board. Each second of game time is counted as
  /// the frames that a window could show in it.
  void blast() {
    game_->swap({4, 5}, {5, 5});

    double second = 0;
    double processorSecond = 0;
    int frames = 0;
    const auto rate = [&](double milliseconds) {
      return std::min<double>(Time::kFramesPerSecond, frames * 1000 / milliseconds);
    };
    while (!QVXUtils::gm->acceptsInput()) {
      second += frame();
      processorSecond += lastProcessorTime_;
      if (++frames == Time::kFramesPerSecond) {
        blastRates_.push_back(rate(second));
        blastProcessorRates_.push_back(rate(processorSecond));
        second = 0;
        processorSecond = 0;
        frames = 0;
      }
    }
  }

  void scrollMap() {
    constexpr int kFrames = 900;
    Input& input = game_->engine().input;
    input.push({.kind = InputEvent::Kind::Move, .position = screen::size() / 2.f});
    for (int frame = 0; frame < kFrames; ++frame) {
      input.push({.kind = InputEvent::Kind::Wheel, .wheel = frame < kFrames / 3 ? -0.5f : 0.5f});
      this->frame();
    }
  }

  BenchOptions options_;
  std::optional<Driver> game_;
  std::optional<Renderer> renderer_;
  std::vector<double> ownWork_;
  std::vector<double> wholeFrames_;
  std::vector<double> blastRates_;
  /// The same by processor time: what the frames would give if one processor did all their work.
  std::vector<double> blastProcessorRates_;
  double lastProcessorTime_ = 0;
  std::vector<long> memory_;
  Moments moments_;
  int drawCalls_ = 0;
  double sceneLoad_ = 0;
  double firstFrame_ = 0;
};

}  // namespace

void addBenchCommand(CLI::App& app) {
  const auto options = std::make_shared<BenchOptions>();
  CLI::App& command = *app.add_subcommand("bench", "Measure speed and memory; one JSON object");
  command.add_option("--window", options->window, "The window's width and height")->expected(2);
  command.add_option("--rounds", options->rounds, "Rounds of level, map, card and title");
  command.callback([options] {
    Bench bench(*options);
    bench.run();
    bench.print();
  });
}

}  // namespace quillby
