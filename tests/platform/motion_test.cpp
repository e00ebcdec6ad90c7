/*
 * Advances tweens, dialog motions and animation clips by a counted number of frames, then checks
 * the object's state and the notes left by callbacks. Thirty frames make one second, which is how
 * the durations below turn into step counts. The fixture keeps the owner of the callbacks apart
 * from the object being moved, so the tweens of one can be cancelled without touching the other.
 */
#include "platform/stage.h"

namespace quillby {
namespace {

using testing::ElementsAre;

class Motion : public Stage {
 protected:
  Owner& owner = newOwner();
  Object& object = scenes::create("mover");
};

TEST_F(Motion, EveryEaseRunsFromZeroToOne) {
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    EXPECT_NEAR(eased(static_cast<Ease>(ease), 0), 0, 1e-5) << ease;
    EXPECT_NEAR(eased(static_cast<Ease>(ease), 1), 1, 1e-5) << ease;
  }
}

TEST_F(Motion, ADelayedTweenStartsFromWhereItsObjectIsByThen) {
  tween::move(object, {10, 0, 0}, 0.2f).delay(0.1f).onDone(owner, noting("done"));
  step();
  object.place({4, 0});
  step(5);
  // The delay takes three frames and the move six, so after six frames it is halfway from 4 to 10,
  // at 7; it ends with the ninth.
  EXPECT_FLOAT_EQ(object.position().x, 7);
  step(2);
  EXPECT_EQ(notes, Notes{});
  step();
  EXPECT_EQ(object.position().x, 10);
  EXPECT_EQ(notes, Notes{"done"});
}

TEST_F(Motion, AnOvertakenTweenStillCompletesButACancelledOneDoesNot) {
  tween::move(object, {10, 0, 0}, 1).onDone(owner, noting("overtaken"));
  tween::fade(owner.object(), 0, 1).onDone(owner, noting("cancelled"));
  step(3);
  // Ends in the sixth frame and cancels the fade there, long before the fade's thirtieth.
  tween::move(object, {-5, 0, 0}, 0.1f).onDone(owner, [&] { tween::cancel(owner.object()); });
  step(27);
  EXPECT_EQ(object.position().x, -5);
  EXPECT_EQ(notes, Notes{"overtaken"});
}

TEST_F(Motion, PathsShakesAndPingPongsEndWhereTheyShould) {
  const std::vector<Vec3> way{{2, 0, 0}, {9, 0, 0}};
  const float duration = tween::timeAtSpeed(object, way, 9);
  EXPECT_NEAR(duration, 1, 0.1);
  tween::moveAlong(object, way, 1);
  tween::shake(object, {5, 5}, 0.5f);
  // Two runs, up to twice the size and back, so the scale ends at 1.
  tween::scale(object, 2, 0.2f).pingPong(2);
  step(15);
  EXPECT_NEAR(object.position().x, 4.5, 0.4);
  step(15);
  EXPECT_FALSE(tween::isRunning(object));
  EXPECT_EQ(object.position(), way.back());
  EXPECT_EQ(object.pose.offset, Vec2(0));
  EXPECT_EQ(object.localScale, Vec3(1));
}

TEST_F(Motion, ADialogShownAgainOnItsWayOutStays) {
  object.place({0, 30}).hide();
  auto& motion = object.add<DialogMotion>(DialogMotion::Style::FromTop);
  // A dialog moves even while game time stands still. Each turn comes two frames into a move, so
  // the place of rest must not be taken from where the dialog happens to be.
  Time::setScale(0);
  motion.moveIn();
  step(2);
  motion.moveOut();
  step(2);
  motion.moveIn();
  step(30);
  EXPECT_TRUE(motion.isIn());
  EXPECT_EQ(object.position(), Vec3(0, 30, 0));
  EXPECT_EQ(object.pose.alpha, 1);

  motion.moveOut(noting("gone"));
  step(30);
  EXPECT_FALSE(object.isActive());
  EXPECT_EQ(notes, Notes{"gone"});
}

TEST_F(Motion, AClipRaisesItsEventsOnceAndMovesPosesOnly) {
  buildRig(object, "pet_0");
  auto& animator = object.add<Animator>("pet_common");
  animator.on("PlayPetFlySound", owner, noting("event"));
  animator.finished.subscribe(owner, [&](const std::string& state) { notes.push_back(state); });
  const Object& body = *object.findBelow("body");
  const Vec3 rest = body.position();

  animator.setTrigger("Skill");
  step(19);
  animator.applyPose();
  EXPECT_GT(body.clipPose.offset.y, 10);
  // The clip shows in clipPose, while the object's own position stays as it was.
  EXPECT_EQ(body.position(), rest);
  step(90);
  EXPECT_THAT(notes, ElementsAre("event", "shifa"));

  animator.play("idle1");
  step(30);
  animator.applyPose();
  EXPECT_EQ(body.clipPose.offset.y, 0);
  animator.play("no such state");
  EXPECT_EQ(logging::take(logging::Level::Failure).size(), 1);
}

TEST_F(Motion, EveryMotionFileLoadsAndStarts) {
  int files = 0;
  for (const auto& file : std::filesystem::directory_iterator(resources::folder() / "Motion")) {
    scenes::create("actor").add<Animator>(file.path().stem().string());
    ++files;
  }
  step(90);
  // Keeps an empty folder from passing.
  EXPECT_GT(files, 20);
}

}  // namespace
}  // namespace quillby
