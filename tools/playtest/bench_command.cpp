#include <sys/resource.h>

#include <chrono>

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

template <class Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double percentile99(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples.at(samples.size() * 99 / 100);
}

/// Times the busiest moments of the game, drawn by the software renderer.
class Bench {
 public:
  void run() {
    firstFrame_ = millisecondsOf([this] {
      game_.emplace(DriverOptions{
          .level = kBenchLevel,
          .sketches = {{kBenchLevel, kFullBoard}},
          .stored = {{"global_item_level_num", kBenchLevel - 1}, {"global_item_isRated", 1}}});
      renderer_.emplace();
      draw();
    });
    for (const char* scene : {"LoadScene", "LevelScene", "map"}) {
      load(scene);
      rest(2);
    }
    scrollMap();
    for (int round = 0; round < 3; ++round) {
      sceneLoad_ = std::max(sceneLoad_, load("GameScene"));
      rest(3);
      game_->swap({4, 5}, {5, 5});
      while (!QVXUtils::gm->acceptsInput()) {
        measureFrame();
      }
      sceneLoad_ = std::max(sceneLoad_, load("map"));
      rest(2);
    }
  }

  void print() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print(R"({{"frame_ms_p99":{:.2f},"draw_calls_max":{},"software_frame_ms_p99":{:.1f},)"
               R"("scene_load_ms_max":{:.0f},"first_frame_ms":{:.0f},"peak_rss_mb":{}}})"
               "\n",
               percentile99(ownWork_), drawCalls_, percentile99(wholeFrames_), sceneLoad_,
               firstFrame_, usage.ru_maxrss / 1024);
  }

 private:
  void draw() {
    renderer_->prepare();
    renderer_->submit();
  }

  /// The time until the new scene's first frame has been drawn.
  double load(const char* scene) {
    return millisecondsOf([&] {
      scenes::load(scene);
      game_->step(2);
      draw();
    });
  }

  void rest(int duration) {
    for (int frame = 0; frame < duration * Time::kFramesPerSecond; ++frame) {
      game_->step();
      draw();
    }
  }

  void measureFrame() {
    ownWork_.push_back(millisecondsOf([this] {
      game_->step();
      drawCalls_ = std::max(drawCalls_, renderer_->prepare());
    }));
    wholeFrames_.push_back(ownWork_.back() + millisecondsOf([this] { renderer_->submit(); }));
  }

  void scrollMap() {
    constexpr int kFrames = 900;
    Input& input = game_->engine().input;
    input.push({.kind = InputEvent::Kind::Move, .position = screen::size() / 2.f});
    for (int frame = 0; frame < kFrames; ++frame) {
      input.push({.kind = InputEvent::Kind::Wheel, .wheel = frame < kFrames / 3 ? -0.5f : 0.5f});
      measureFrame();
    }
  }

  std::optional<Driver> game_;
  std::optional<Renderer> renderer_;
  std::vector<double> ownWork_;
  std::vector<double> wholeFrames_;
  int drawCalls_ = 0;
  double sceneLoad_ = 0;
  double firstFrame_ = 0;
};

}  // namespace

void addBenchCommand(CLI::App& app) {
  app.add_subcommand("bench", "Measure speed and memory; one JSON object")->callback([] {
    Bench bench;
    bench.run();
    bench.print();
  });
}

}  // namespace quillby
