/*
 * Stacks screens over the game, the newest on top, and delays answers on behalf of the other
 * services. A screen leaves through `close()`, which `onUpdate()` calls for the back key.
 * References to destroyed screens stay in `open_` until the next `open()`.
 */
#include "platform/outside/outside_screens.h"

#include "platform/device/input.h"
#include "platform/motion/dialog_motion.h"

namespace quillby {

void OutsideScreen::close() {
  // The flag is set before `closed` is raised, so a second call, even from a subscriber, does
  // nothing.
  if (std::exchange(closing_, true)) {
    return;
  }
  closed.raise();
  if (auto* motion = object().get<DialogMotion>()) {
    motion->moveOut([this] { object().destroy(); });
  } else {
    object().destroy();
  }
}

void OutsideScreens::onCreate() {
  Instance = this;
  object().keepAcrossScenes();
}

OutsideScreen& OutsideScreens::open(const Template& screen) {
  Object& made = screen.create(&object());
  made.show();
  std::erase_if(open_, [](const Ref<OutsideScreen>& each) { return !each; });
  return *open_.emplace_back(made.require<OutsideScreen>());
}

OutsideScreen* OutsideScreens::top() const {
  // NOLINTNEXTLINE(modernize-loop-convert): the newest comes first.
  for (auto each = open_.rbegin(); each != open_.rend(); ++each) {
    // A screen that is moving out no longer counts, so the back key goes to the one below it.
    if (*each && !(*each)->isClosing()) {
      return each->get();
    }
  }
  return nullptr;
}

void OutsideScreens::onUpdate() {
  // This component is older than any of a scene's, so it sees the key first.
  if (OutsideScreen* screen = top(); screen != nullptr && Input::takeBack()) {
    screen->close();
  }
}

void OutsideScreens::answerLater(Tracked& asker, std::function<void()> answer, float delay) {
  start(answerAfter(asker, std::move(answer), delay));
}

Routine OutsideScreens::answerAfter(Ref<Tracked> asker, std::function<void()> answer, float delay) {
  co_await realSeconds(delay);
  if (asker) {
    answer();
  }
}

}  // namespace quillby
