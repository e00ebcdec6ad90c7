/*
 * Ends an owner in three ways and checks that work tied to it stops, then checks events changed
 * while being raised and references to destroyed objects. The parameterised tests run once for
 * each Ending. Work that still ran after the end would leave a note, and a shared pointer held by
 * the routine shows whether its frame was freed.
 */
#include "platform/stage.h"

namespace quillby {
namespace {

struct Ending {
  const char* name;
  void (*end)(Object&);
};

/// Routines, delayed calls, tweens and subscriptions end with their owner, however that ends.
class Ownership : public Stage, public testing::WithParamInterface<Ending> {
 protected:
  void end() { GetParam().end(owner.object()); }

  // The shared pointer is copied into the coroutine's frame, so its use count falls back to one
  // when that frame is freed.
  Routine tick(std::shared_ptr<int> /*held*/, bool endFromInside) {
    co_await nextFrame();
    co_await inner(endFromInside);
    notes.emplace_back("after the end");
  }

  Routine inner(bool endFromInside) {
    if (endFromInside) {
      // The body runs on from here to the next co_await, so its frame must outlive this call.
      end();
    }
    co_await seconds(0.2f);
  }

  Object& parent = scenes::create("parent");
  Owner& owner = parent.addChild("owner").add<Owner>();
  Ref<Owner> ref = owner;
};

TEST_P(Ownership, NothingRunsAfterTheOwnerHasGone) {
  const auto held = std::make_shared<int>();
  Object& survivor = scenes::create("survivor");
  survivor.keepAcrossScenes();
  Event<> event;
  owner.start(tick(held, false));
  owner.invoke(0.2f, noting("delayed call"));
  event.subscribe(owner, noting("event"));
  // One tween moves the owner and reports to the survivor, the other the reverse. Neither note may
  // come, yet the survivor still moves to 1.
  tween::move(owner.object(), {1, 0, 0}, 0.2f).onDone(survivor, noting("own tween"));
  tween::move(survivor, {1, 0, 0}, 0.2f).onDone(owner, noting("other's tween"));
  step(2);

  end();
  step(20);
  event.raise();

  EXPECT_FALSE(ref);
  EXPECT_EQ(notes, Notes{});
  EXPECT_EQ(held.use_count(), 1) << "the routine's frame was not freed";
  EXPECT_FLOAT_EQ(survivor.position().x, 1);
}

TEST_P(Ownership, ARoutineMayEndItsOwner) {
  const auto held = std::make_shared<int>();
  owner.start(tick(held, true));
  step(20);
  EXPECT_FALSE(ref);
  EXPECT_EQ(notes, Notes{});
  EXPECT_EQ(held.use_count(), 1);
}

TEST_P(Ownership, CallbacksMayEndTheirOwner) {
  Event<> event;
  event.subscribe(owner, [&] {
    // The owner is used again after its end, so it must last until the callback returns.
    end();
    tween::scale(owner.object(), 2, 0.2f).onDone(owner, noting("late tween"));
    owner.invoke(0.2f, noting("late call"));
  });
  tween::fade(owner.object(), 0, 0.1f).onDone(owner, [&] { event.raise(); });
  step(20);
  EXPECT_FALSE(ref);
  EXPECT_EQ(notes, Notes{});
}

// GoogleTest needs the names of the cases to be distinct and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    By, Ownership,
    testing::Values(Ending{"Destruction", [](Object& object) { object.destroy(); }},
                    Ending{"ItsParent", [](Object& object) { object.parent()->destroy(); }},
                    Ending{"SceneChange", [](Object&) { scenes::load("second"); }}),
    [](const auto& info) { return info.param.name; });

using Events = Stage;

TEST_F(Events, HandlersMayChangeTheListWhileItIsRaised) {
  Owner& first = newOwner();
  Owner& second = newOwner();
  Event<> event;
  event.subscribe(first, [&] {
    // The second handler is dropped before its turn, and the added one waits for the next raise.
    event.unsubscribe(first);
    event.unsubscribe(second);
    event.subscribe(first, noting("added"));
    notes.emplace_back("first");
  });
  event.subscribe(second, noting("second"));

  event.raise();
  EXPECT_EQ(taken(), Notes{"first"});
  event.raise();
  EXPECT_EQ(taken(), Notes{"added"});
}

using Refs = Stage;

TEST_F(Refs, StayEmptyWhenTheirSlotIsUsedAgain) {
  const Ref<Object> old = scenes::create("old");
  old->destroy();
  step();
  const Ref<Object> fresh = scenes::create("fresh");
  EXPECT_FALSE(old);
  EXPECT_NE(old, fresh);
  EXPECT_THROW(old->hide(), Failure);
}

}  // namespace
}  // namespace quillby
