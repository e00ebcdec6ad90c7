/*
 * Opens an SDL window and drives the engine in it in real time. Each turn of the loop measures the
 * window, passes desktop events on to the engine, runs the fixed steps that have fallen due, then
 * lists, draws and presents one picture. While the engine is paused, the loop only handles events
 * and attends to the desktop at a slow poll. Mouse and finger positions arrive in different units
 * and meet in point(), which turns shares of the window into screen pixels.
 */
#include "platform/device/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/hush.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"

namespace quillby {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
constexpr int kMostFramesCaughtUp = 4;
constexpr auto kPausedPoll = std::chrono::milliseconds(100);
constexpr float kShareOfDisplay = 0.88f;

Vec2 firstSize() {
  SDL_Rect display{};
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) {
    return screen::kDesignSize;
  }
  // A usable height of 1040 gives 1040 * 0.88 / 800 = 1.144, which rounds down to 1, so the window
  // opens at 480 by 800. The factor never goes below one half.
  const float fit = static_cast<float>(display.h) * kShareOfDisplay / screen::kDesignSize.y;
  // Whole quarters keep the design pixels on an even grid.
  return screen::kDesignSize * std::max(0.5f, std::floor(fit * 4) / 4);
}

/// When the parts of a frame ended.
struct FrameParts {
  // Taken before the first step, so this one marks a start and not an end.
  SteadyClock::time_point woken;
  int steps = 0;
  SteadyClock::time_point stepped;
  SteadyClock::time_point listed;
  SteadyClock::time_point drawn;
};

/// The game's window, which turns the desktop's events into the engine's.
class Window {
 public:
  Window(Engine& engine, const std::string& title, const std::string& icon) : engine_(engine) {
    // By default SDL also sends mouse events for touches, and a tap would reach the input twice,
    // once as a finger and once as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that brings the window into focus count as a click in the game too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    openWindow(title);
    const glm::ivec2 smallest = screen::kDesignSize / 2.f;
    SDL_SetWindowMinimumSize(window_.get(), smallest.x, smallest.y);
    if (const Picture* picture = art::find(icon)) {
      SDL_SetWindowIcon(window_.get(), cutOut(*picture).get());
    }
  }

  void run() {
    // The renderer sizes its sheet of letters by the window's.
    measure();
    // Being a local, the renderer is gone before the SDL renderer it was given, which a member of
    // this window owns.
    Renderer renderer(target_.get());
    renderer.readAhead();
    auto due = SteadyClock::now();
    while (!engine_.isQuitting()) {
      measure();
      for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
      }
      if (engine_.isPaused()) {
        engine_.attendDesktop();
        std::this_thread::sleep_for(kPausedPoll);
        // Restarting the schedule here keeps the pause from being made up in extra steps.
        due = SteadyClock::now();
        // The time away is no late frame.
        shownCount_ = 0;
        continue;
      }
      const auto now = SteadyClock::now();
      // A late loop owes one step for each missed frame, but at most four: with `due` held at
      // three frames before `now`, steps run for -3, -2, -1 and 0. Time lost beyond that is
      // dropped. The upper bound makes sure that at least one step runs.
      due = std::clamp(due, now - kFrame * (kMostFramesCaughtUp - 1), now);
      FrameParts parts{.woken = now};
      for (; due <= now; due += kFrame) {
        engine_.step();
        ++parts.steps;
      }
      // The two sides are equal just when SDL's setting contradicts the game's wish: awake wanted
      // with the screen saver enabled, or not wanted with it disabled. SDL is therefore told only
      // when something must change.
      if (engine_.keepScreenAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        engine_.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
      }
      parts.stepped = SteadyClock::now();
      renderer.prepare();
      parts.listed = SteadyClock::now();
      renderer.submit();
      parts.drawn = SteadyClock::now();
      SDL_RenderPresent(target_.get());
      countShown(parts);
      // `due` now lies one step after the last one run, so the sleep fills the rest of the frame,
      // or returns at once if drawing took longer.
      std::this_thread::sleep_until(due);
    }
  }

 private:
  void openWindow(const std::string& title) {
    // The display libraries that SDL tries in turn say why they cannot be used; the one line
    // thrown says it for all of them.
    const Hush hush;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      // Without a desktop SDL falls back on a window that nobody can see.
      if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") &&
          SDL_GetHint(SDL_HINT_VIDEODRIVER) == nullptr) {
        throw NoWindow("cannot open a window: there is no display");
      }
      const glm::ivec2 size = firstSize();
      window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     size.x, size.y,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    }
    if (window_) {
      target_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    }
    // A failure at any earlier stage leaves this null, so one check covers the video system, the
    // window and the renderer.
    if (!target_) {
      throw NoWindow(fmt::format("cannot open a window: {}", SDL_GetError()));
    }
  }

  // On a high-density display the output can have more pixels than the window has points, say 960
  // by 1600 against 480 by 800. The engine works in pixels while mouse events come in points, so
  // both are kept. The minimum of 1 prevents a division by zero in handle().
  void measure() {
    glm::ivec2 pixels{1};
    glm::ivec2 points{1};
    SDL_GetRendererOutputSize(target_.get(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    engine_.screenSize = glm::max(pixels, 1);
    windowSize_ = glm::max(points, 1);
  }

  /// With --verbose, says once a second how many frames were shown and the longest gap between two,
  /// and what a frame that came late spent its time on.
  void countShown(const FrameParts& parts) {
    if (!logging::isVerbose()) {
      return;
    }
    const auto now = SteadyClock::now();
    // The first picture after the start or a pause has no predecessor to measure from, so it only
    // opens the count.
    if (shownCount_ > 0) {
      longestGap_ = std::max(longestGap_, now - lastShown_);
      if (now - lastShown_ > kFrame * 2) {
        const auto ms = [](SteadyClock::duration part) {
          return std::chrono::duration<double, std::milli>(part).count();
        };
        logging::debug(
            "a frame {:.0f} ms after the one before: {:.0f} ms waited, {} steps in {:.0f} ms, the "
            "list of what is drawn {:.0f} ms, drawing {:.0f} ms, showing {:.0f} ms",
            ms(now - lastShown_), ms(parts.woken - lastShown_), parts.steps,
            ms(parts.stepped - parts.woken), ms(parts.listed - parts.stepped),
            ms(parts.drawn - parts.listed), ms(now - parts.drawn));
      }
    } else {
      countingSince_ = now;
    }
    lastShown_ = now;
    ++shownCount_;
    if (now - countingSince_ >= std::chrono::seconds(1)) {
      // 31 pictures have 30 gaps between them. The last picture also opens the next count, which
      // is why that begins at 1.
      logging::debug("{} frames shown in {:.0f} ms, the longest {:.0f} ms apart", shownCount_ - 1,
                     std::chrono::duration<double, std::milli>(now - countingSince_).count(),
                     std::chrono::duration<double, std::milli>(longestGap_).count());
      shownCount_ = 1;
      countingSince_ = now;
      longestGap_ = {};
    }
  }

  /// `share` runs from 0 to 1 across the window, from its top left.
  void point(InputEvent::Kind kind, Vec2 share, int finger = InputEvent::kMouse) {
    // SDL measures down from the top and the engine up from the bottom: the share (0.5, 0.25) on a
    // screen of 480 by 800 becomes (240, 600).
    engine_.input.push({kind, Vec2{share.x, 1 - share.y} * engine_.screenSize, finger});
  }

  void touch(InputEvent::Kind kind, const SDL_TouchFingerEvent& finger) {
    // The mask keeps the id from being negative, so no finger can be mistaken for `kMouse`, which
    // is -1.
    point(kind, {finger.x, finger.y}, static_cast<int>(finger.fingerId & INT32_MAX));
  }

  void handle(const SDL_Event& event) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
      case SDL_QUIT:
        engine_.quit();
        break;
      case SDL_WINDOWEVENT:
        handle(event.window);
        break;
      case SDL_MOUSEMOTION:
        point(Kind::Move, Vec2(event.motion.x, event.motion.y) / windowSize_);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
          point(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release,
                Vec2(event.button.x, event.button.y) / windowSize_);
        }
        break;
      case SDL_MOUSEWHEEL:
        engine_.input.push({.kind = Kind::Wheel, .wheel = event.wheel.preciseY});
        break;
      case SDL_FINGERDOWN:
        touch(Kind::Press, event.tfinger);
        break;
      case SDL_FINGERMOTION:
        touch(Kind::Move, event.tfinger);
        break;
      case SDL_FINGERUP:
        touch(Kind::Release, event.tfinger);
        break;
      case SDL_KEYDOWN:
        // Holding the key down repeats the event, and only the first one counts.
        if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
          engine_.input.push({.kind = Kind::BackKey});
        }
        break;
      default:
        break;
    }
  }

  void handle(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN) {
      engine_.setPaused(true);
    } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN ||
               event.event == SDL_WINDOWEVENT_MAXIMIZED) {
      engine_.setPaused(false);
    }
  }

  Engine& engine_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, &SDL_DestroyWindow};
  // Declared after `window_` and so destroyed before it, as the renderer belongs to that window.
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target_{nullptr,
                                                                        &SDL_DestroyRenderer};
  Vec2 windowSize_{1};
  int shownCount_ = 0;
  SteadyClock::time_point countingSince_;
  SteadyClock::time_point lastShown_;
  SteadyClock::duration longestGap_{};
};

}  // namespace

void runInWindow(Engine& engine, const std::string& title, const std::string& icon) {
  // The temporary ends with this statement, so the renderer and window are destroyed before the
  // video system shuts down.
  Window(engine, title, icon).run();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace quillby
