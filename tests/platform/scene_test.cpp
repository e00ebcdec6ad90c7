/*
 * Steps an engine frame by frame and compares the notes that callbacks and timed calls leave
 * behind. The fixture has already loaded the empty scene "first" when a test begins. Witness
 * writes its object's name with the callback into the fixture's list, and taken() empties that
 * list, so the next comparison sees only what came after.
 */
#include "platform/stage.h"

namespace quillby {
namespace {

using testing::ElementsAre;

/// Notes each of its callbacks.
class Witness : public Component {
 public:
  explicit Witness(Notes& notes) : notes_(&notes) {}

  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onStart() override { note("start"); }
  void onUpdate() override { note("update"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }

 private:
  void note(const char* callback) { notes_->push_back(object().name + " " + callback); }

  // Not owned: the list must outlive the component, which still writes to it in onDestroy().
  Notes* notes_;
};

using Scenes = Stage;

TEST_F(Scenes, CallbacksFollowTheOrderOfBuildingAndWaitForHiddenObjects) {
  engine.addScene("third", [&](Object& scene) {
    scene.addChild("a").add<Witness>(notes);
    Object& panel = scene.addChild("panel");
    panel.add<Witness>(notes);
    panel.hide();
    scene.addChild("b").add<Witness>(notes);
    notes.emplace_back("built");
  });
  scenes::load("third");
  step(2);
  // No callback runs until the builder has returned, so "built" comes first. The hidden panel
  // leaves no note at all.
  EXPECT_THAT(taken(), ElementsAre("built", "a create", "a enable", "b create", "b enable",
                                   "a start", "b start", "a update", "b update"));

  scenes::require("a").destroy();
  scenes::require("b").hide();
  step();
  EXPECT_THAT(taken(), testing::IsSupersetOf({"b disable", "a disable", "a destroy"}));

  scenes::root().child("panel").show();
  scenes::root().child("b").show();
  step();
  // b was created and started before it was hidden, so showing it again brings only an enable,
  // while the panel goes through its whole beginning.
  EXPECT_THAT(taken(), ElementsAre("panel create", "panel enable", "b enable", "panel start",
                                   "panel update", "b update"));
}

TEST_F(Scenes, AKeptObjectCarriesItsRoutinesIntoTheNextScene) {
  const Ref<Owner> kept = scenes::create("parent").addChild("kept").add<Owner>();
  kept->object().keepAcrossScenes();
  // Still pending when the scene changes; it must fire exactly once, although the object's former
  // parent is gone.
  kept->invoke(0.2f, noting("call"));
  scenes::load("second");
  step(6);
  EXPECT_TRUE(kept);
  EXPECT_EQ(scenes::find("parent"), nullptr);
  EXPECT_EQ(notes, Notes{"call"});
}

TEST_F(Scenes, AHeldLoadWaitsAtNineTenths) {
  const auto load = scenes::loadAsync(1);
  load->allowActivation = false;
  step(60);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_EQ(scenes::currentName(), "first");
  load->allowActivation = true;
  step(2);
  EXPECT_EQ(scenes::currentName(), "second");
}

TEST_F(Scenes, ANewParentLeavesAnObjectWhereItIs) {
  Object& parent = scenes::create("parent").place({10, 0}).setScale(2);
  parent.rotation = 90;
  Object& child = parent.addChild("child", {3, 0});
  child.setParent(&scenes::create("other").place({-4, 1}).setScale(0.5f));
  // The local place (3, 0) is doubled to (6, 0), turned by 90 degrees to (0, 6) and moved by (10,
  // 0), which gives (10, 6). The new parent must change neither this nor the scale of 2.
  EXPECT_NEAR(child.position().x, 10, 1e-4);
  EXPECT_NEAR(child.position().y, 6, 1e-4);
  EXPECT_NEAR(child.worldScale().x, 2, 1e-4);
  EXPECT_EQ(scenes::find("other/child"), &child);
}

TEST_F(Scenes, APooledCopyComesBackFreshAndItsOldHandlesStayEmpty) {
  const Template source("gem", [&](Object& gem) { gem.setScale(3).add<Witness>(notes); });
  Object& first = Pools::spawn("gems", source, {1, 2, 0});
  const Ref<Object> oldHandle = first;
  step();
  tween::scale(first, 9, 1);
  first.require<Witness>().invoke(0.2f, noting("call from the first life"));
  first.destroyAfter(0.3f);
  first.tint.a = 0;
  first.destroy();
  step();
  EXPECT_EQ(Pools::idleCount("gems"), 1);
  taken();

  const Ref<Object> second = Pools::spawn("gems", source, {5, 6, 0});
  ASSERT_EQ(second.get(), &first);
  // Long enough for the first life's 0.2 second call and 0.3 second destruction to come due, had
  // the pool not cancelled them.
  step(20);
  ASSERT_TRUE(second);
  EXPECT_FALSE(oldHandle);
  EXPECT_EQ(second->position(), Vec3(5, 6, 0));
  EXPECT_EQ(second->localScale.x, 3);
  EXPECT_EQ(second->tint.a, 1);
  std::erase(notes, "gem update");
  EXPECT_THAT(notes, ElementsAre("gem enable", "gem start"));

  second->destroy();
  scenes::load("second");
  step();
  EXPECT_EQ(Pools::idleCount("gems"), 0);
}

}  // namespace
}  // namespace quillby
