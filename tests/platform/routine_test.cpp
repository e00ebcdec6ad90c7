/*
 * Checks how routines, delayed calls and tweens share frames, and what ends a routine early. The
 * fixture's small coroutines wait and then append to `notes`, so a test starts them on an owner,
 * steps whole frames and compares what was noted. A text that is absent shows that a coroutine
 * never got past its wait.
 */
#include "platform/stage.h"

namespace quillby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Routines : public Stage {
 protected:
  // The note is taken by value so that the coroutine frame holds its own copy while suspended; a
  // reference could dangle.
  Routine after(Wait wait, std::string note) {
    co_await wait;
    notes.push_back(note);
  }

  Routine following(Running other) {
    co_await other;
    notes.emplace_back("follower");
  }

  // The second wait gives `deed` a chance to end this routine: "went on" appears only if it
  // survived into a later frame.
  Routine doing(std::function<void()> deed) {
    co_await nextFrame();
    deed();
    co_await nextFrame();
    notes.emplace_back("went on");
  }

  Routine nesting(std::function<void()> deed) {
    co_await doing(deed);
    notes.emplace_back("outer went on");
  }

  Owner& owner = newOwner();
};

TEST_F(Routines, WaitsTakeWholeFrames) {
  // At 30 frames a second a part of a frame counts as a whole one: 0.21 s is 6.3 frames, so 7.
  // Even a wait of 0 takes one.
  for (const auto [duration, frames] : {std::pair{0.f, 1},
                                        {0.01f, 1},
                                        {0.1f, 3},
                                        {0.2f, 6},
                                        {0.21f, 7},
                                        {0.3f, 9},
                                        {0.6f, 18},
                                        {1.1f, 33}}) {
    const Running running = owner.start(after(seconds(duration), "done"));
    step(frames - 1);
    EXPECT_TRUE(running.isRunning()) << duration;
    step();
    EXPECT_FALSE(running.isRunning()) << duration;
  }
}

TEST_F(Routines, AFrameKeepsItsOrder) {
  // The end-of-frame wait begins in the middle of the frame, yet must end in that same frame.
  owner.start(doing([&] { owner.start(after(endOfFrame(), "end of frame")); }));
  tween::fade(owner.object(), 0, 0).onDone(owner, noting("tween"));
  owner.start(after(nextFrame(), "first"));
  owner.invoke(0, noting("second"));
  owner.start(after(seconds(0), "third"));
  step();
  EXPECT_THAT(notes, ElementsAre("first", "second", "third", "tween", "end of frame"));
}

TEST_F(Routines, APauseFreezesGameTimeOnly) {
  owner.start(after(seconds(0.1f), "game"));
  owner.start(after(realSeconds(0.1f), "real"));
  owner.invoke(0.1f, noting("call"));
  Time::setScale(0);
  step(10);
  EXPECT_EQ(taken(), Notes{"real"});
  Time::setScale(1);
  // Three frames make 0.1 s only if the ten paused ones added nothing.
  step(3);
  EXPECT_THAT(notes, ElementsAre("game", "call"));
}

TEST_F(Routines, HidingEndsRoutinesButNotDelayedCalls) {
  owner.start(after(seconds(0.1f), "routine"));
  owner.invoke(0.1f, noting("call"));
  owner.object().hide();
  owner.start(after(seconds(0.1f), "started hidden"));
  step();
  owner.object().show();
  step(5);
  EXPECT_EQ(notes, Notes{"call"});
}

TEST_F(Routines, MayStopThemselves) {
  owner.start(nesting([&] { owner.stop("named"); }), "named");
  owner.start(after(seconds(0.1f), "bystander"));
  owner.invokeRepeating(
      0, 0,
      [&] {
        owner.stop("repeat");
        // Noted after the stop, so a repeating call that cancels itself still finishes its current
        // run.
        notes.emplace_back("once");
      },
      "repeat");
  Owner& shy = newOwner();
  shy.start(nesting([&] { shy.object().hide(); }));
  step(10);
  EXPECT_THAT(notes, ElementsAre("once", "bystander"));
}

TEST_F(Routines, AWaiterGoesOnWhenTheAwaitedOneIsDestroyed) {
  Owner& other = newOwner();
  owner.start(following(other.start(after(seconds(100), "never"))));
  step(3);
  EXPECT_EQ(notes, Notes{});
  // Destroying the owner ends the 100 s wait without its note, and that alone must release the
  // follower.
  other.object().destroy();
  step(2);
  EXPECT_EQ(notes, Notes{"follower"});
}

TEST_F(Routines, AFailureIsLoggedWithItsObjectAndEndsThatRoutineAlone) {
  owner.start(nesting([] { throw Failure("broken"); }));
  owner.start(after(nextFrame(), "bystander"));
  step(5);
  EXPECT_EQ(notes, Notes{"bystander"});
  EXPECT_THAT(logging::take(logging::Level::Failure),
              ElementsAre(testing::AllOf(HasSubstr("owner"), HasSubstr("broken"))));
}

}  // namespace
}  // namespace quillby
