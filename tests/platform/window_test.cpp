/*
 * Runs the engine in an actual window on a virtual display while a second thread plays it through
 * xdotool. The game's thread writes its progress into the atomics of Signs, and the player's
 * thread waits for each sign before its next action. At the end a signal closes the window, and
 * the saved file and the recorded sound are checked once the engine is gone.
 */
#include "platform/device/window.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "platform/storage/save_file.h"
#include "playtest/driver/temp_folder.h"
#include "scenes/kit/widgets.h"
#include "support/virtual_display.h"

namespace quillby {
namespace {

using namespace std::chrono_literals;

/// What the game's thread tells the player's.
struct Signs {
  std::atomic<int> frames = 0;
  std::atomic<int> clicks = 0;
  std::atomic<int> width = 0;
  std::atomic<bool> back = false;
  std::atomic<bool> paused = false;
};

class Reporter : public Component {
 public:
  explicit Reporter(Signs& signs) : signs_(&signs) {}

  void onUpdate() override {
    ++signs_->frames;
    signs_->width = static_cast<int>(screen::size().x);
    // Latched, because the press may last a single frame and the player's thread only looks now
    // and then.
    signs_->back = signs_->back || Input::backPressed();
  }
  void onAppPause(bool paused) override { signs_->paused = paused; }
  void onDestroy() override { store::setInt("clicks", signs_->clicks); }

 private:
  Signs* signs_;
};

void buildScene(Object& scene, Signs& signs) {
  Object& root = *widgets::interfaceRoot(scene);
  root.add<Reporter>(signs);
  Object& dialog = *widgets::dialog(root, "dialog", {.title = "Hello"});
  widgets::sparkles(dialog, "sparkles");
  // The capture adds one AudioSource when the handler is made, and later clicks reuse it.
  widgets::button(dialog, "ok", {.text = "OK", .at = {100, -200}})
      ->onClick([&signs, &source = root.add<AudioSource>()] {
        source.playOnce(AudioClip("button_click"));
        ++signs.clicks;
      });
  dialog.show();
}

void xdotool(const std::string& commands) {
  EXPECT_EQ(std::system(("xdotool search --name '^Bench$' " + commands).c_str()), 0) << commands;
}

void play(Signs& signs) {
  ASSERT_TRUE(eventually([&] { return signs.frames > 20; }));
  xdotool("windowmove 0 0 windowsize 1000 400 windowfocus");
  ASSERT_TRUE(eventually([&] { return signs.width == 1000; }));
  // The window's middle is (500, 200), and its 400 pixels of height show 800 units. The button at
  // (100, -200) is therefore 50 pixels to the right and 100 down, at (550, 300).
  xdotool("mousemove 550 300 click 1");
  ASSERT_TRUE(eventually([&] { return signs.clicks == 1; }));
  // Sent without a window search, so it goes to whatever has the focus, which the bench was given
  // above.
  EXPECT_EQ(std::system("xdotool key Escape"), 0);
  ASSERT_TRUE(eventually([&] { return signs.back.load(); }));
  const int clickFrame = signs.frames;
  ASSERT_TRUE(eventually([&] { return signs.frames > clickFrame + 10; }));

  xdotool("windowunmap");
  ASSERT_TRUE(eventually([&] { return signs.paused.load(); }));
  // Read only after the pause was seen, so a frame counted from here on would mean that the hidden
  // game still runs.
  const int pauseFrame = signs.frames;
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(signs.frames, pauseFrame);
  xdotool("windowmap");
  ASSERT_TRUE(eventually([&] { return !signs.paused && signs.frames > pauseFrame; }));
}

TEST(RealWindow, AnswersThePlayerAndSavesWhenItIsClosed) {
  const TempFolder folder;
  const VirtualDisplay display;
  const auto recording = folder.path() / "sound.raw";
  // SDL reads these variables when it opens its devices, so they are set before the engine and the
  // window are made.
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // The machine's graphics drivers are not under test, and they leak.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);

  Signs signs;
  {
    Engine engine({.dataFolder = folder.path(), .audio = openAudioDevice()});
    engine.addScene("bench", [&](Object& scene) { buildScene(scene, signs); });
    scenes::load("bench");
    // Declared after the engine, so it is joined before the engine is destroyed.
    const std::jthread player([&] {
      play(signs);
      // Without a window manager there is no close button; this signal asks for the same.
      if (signs.frames > 0) {
        // Reached even when play() gave up, since a failed ASSERT leaves only that function;
        // otherwise runInWindow() would go on waiting.
        kill(getpid(), SIGTERM);
      }
    });
    runInWindow(engine, "Bench", "app_icon");
  }

  EXPECT_EQ(SaveFile(folder.path()).values(), (SaveFile::Values{{"clicks", 1}}));
  // A missing file and pure silence both fail here: one reads as empty, the other holds nothing
  // but zero bytes.
  EXPECT_NE(readFile(recording).value_or("").find_first_not_of('\0'), std::string::npos);
}

}  // namespace
}  // namespace quillby
