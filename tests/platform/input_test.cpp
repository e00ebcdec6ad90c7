/*
 * Pushes pointer events into the engine's input queue and reads from the notes which buttons were
 * clicked. Buttons built by the fixture note their own names, so an empty list means that no such
 * button took the click. Pointer positions are offsets from the middle of the screen, the same
 * measure that places the objects. Sending an event steps a frame, so events meant to share a
 * frame are pushed straight into the queue.
 */
#include "platform/stage.h"

namespace quillby {
namespace {

using Kind = InputEvent::Kind;

class Pointer : public Stage {
 protected:
  Object& newButton(Object& parent, const std::string& name, Vec2 at = {0, 0}) {
    Object& object = parent.addChild(name, at);
    object.add<BoxCollider>(Vec2(100, 50));
    object.add<Button>().onClick(noting(name));
    return object;
  }

  void send(Kind kind, Vec2 at, int finger = InputEvent::kMouse) {
    engine.input.push({.kind = kind, .position = screen::size() / 2.f + at, .finger = finger});
    step();
  }

  void drag(Vec2 from, Vec2 to) {
    send(Kind::Press, from);
    for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) {
      send(Kind::Move, glm::mix(from, to, share));
    }
    send(Kind::Release, to);
  }

  // A drag that goes nowhere, so six frames pass: press, four moves and release. Taking the notes
  // empties them for the next click.
  Notes click(Vec2 at) {
    drag(at, at);
    return taken();
  }

  // Ten rows of 50 make a content of 500 behind a window of 200, which leaves 300 to scroll. The
  // content starts at the window's top edge, y 100, so row 0 has its middle at 75 and row 9 at
  // -375.
  ScrollView& newList() {
    Object& window = ui.addChild("list");
    window.add<BoxCollider>(Vec2(200, 200));
    Object& content = window.addChild("content", {0, 100});
    for (int row = 0; row < 10; ++row) {
      newButton(content, std::to_string(row), {0, -25 - 50 * row});
    }
    ScrollView* list = nullptr;
    scenes::build([&] {
      list = &window.add<ScrollView>(Vec2(200, 200));
      list->content = content;
      list->contentLength = 500;
    });
    return *list;
  }

  Object& ui = newInterface();
};

TEST_F(Pointer, WhatIsDrawnOnTopTakesTheClick) {
  Object& first = newButton(ui, "first");
  newButton(ui, "later");
  EXPECT_EQ(click({0, 0}), Notes{"later"});
  EXPECT_EQ(click({60, 0}), Notes{});

  first.sortingOrder = 1;
  EXPECT_EQ(click({0, 0}), Notes{"first"});
  // A button that can't be used still takes the pointer from the one beneath it; a hidden one lets
  // it through.
  first.require<Button>().setInteractable(false);
  EXPECT_EQ(click({0, 0}), Notes{});
  EXPECT_TRUE(Input::pointerOverInterface());
  first.hide();
  EXPECT_EQ(click({0, 0}), Notes{"later"});
}

TEST_F(Pointer, APanelShieldsTheWorld) {
  Object& board = scenes::create("board");
  board.add<Camera>(Layer::World, 400);
  newButton(board, "cell").sortingOrder = 1000;
  EXPECT_EQ(click({0, 0}), Notes{"cell"});
  EXPECT_FALSE(Input::pointerOverInterface());
  ui.addChild("veil").add<BoxCollider>(Vec2(1e6f));
  EXPECT_EQ(click({0, 0}), Notes{});
}

TEST_F(Pointer, AClickMustBeginAndEndOnTheButton) {
  Object& button = newButton(ui, "button");
  drag({0, 0}, {200, 0});
  drag({200, 0}, {0, 0});
  send(Kind::Press, {0, 0});
  button.destroy();
  step();
  send(Kind::Release, {0, 0});
  EXPECT_EQ(notes, Notes{});
}

TEST_F(Pointer, ClicksWithinOneFrameAllCountEvenInAPause) {
  newButton(ui, "button");
  Time::setScale(0);
  for (const Kind kind : {Kind::Press, Kind::Release, Kind::Press, Kind::Release}) {
    engine.input.push({.kind = kind, .position = screen::size() / 2.f});
  }
  step(4);
  EXPECT_EQ(notes, (Notes{"button", "button"}));
}

TEST_F(Pointer, ADialogOnItsWayOutTakesNoSecondClick) {
  auto& motion = ui.addChild("dialog").add<DialogMotion>(DialogMotion::Style::Fade);
  motion.outSeconds = 1;
  newButton(motion.object(), "buy").require<Button>().onClick([&] { motion.moveOut(); });
  // The way out takes thirty frames and a click six, so the second click meets a dialog still on
  // show.
  EXPECT_EQ(click({0, 0}), Notes{"buy"});
  EXPECT_EQ(click({0, 0}), Notes{});
  motion.moveIn();
  EXPECT_EQ(click({0, 0}), Notes{"buy"});
}

TEST_F(Pointer, ASecondFingerDoesNotTakeThePress) {
  newButton(ui, "left", {-100, 0});
  newButton(ui, "right", {100, 0});
  send(Kind::Press, {-100, 0}, 1);
  send(Kind::Press, {100, 0}, 2);
  EXPECT_EQ(Input::touches().size(), 2);
  send(Kind::Release, {100, 0}, 2);
  send(Kind::Release, {-100, 0}, 1);
  EXPECT_EQ(notes, Notes{"left"});
}

TEST_F(Pointer, AListClipsItsRowsAndADragIsNoClick) {
  const ScrollView& list = newList();
  EXPECT_EQ(click({0, 75}), Notes{"0"});
  EXPECT_EQ(click({0, -125}), Notes{}) << "the row lies outside the window";

  drag({0, -80}, {0, 320});
  step(90);
  EXPECT_EQ(notes, Notes{});
  EXPECT_NEAR(list.offset(), 300, 0.5) << "it comes to rest at its end";
  // Row 9 has moved up by 300, from -375 to -75.
  EXPECT_EQ(click({0, -75}), Notes{"9"});

  engine.input.push({.kind = Kind::Wheel, .position = screen::size() / 2.f, .wheel = 1});
  step(60);
  EXPECT_LT(list.offset(), 290);
}

TEST_F(Pointer, FollowsTheDesignScreenInAnyWindow) {
  newButton(ui, "corner", {190, 375});
  for (const auto& [window, density] : {std::pair{Vec2(1920, 1600), 2.f}, {{240, 900}, 0.5f}}) {
    engine.screenSize = window;
    // The button reaches from 140 to 240 across, so 235 hits and 135 misses; at density 2 the same
    // points lie at 470 and 270 pixels.
    EXPECT_EQ(click(Vec2(235, 395) * density), Notes{"corner"});
    EXPECT_EQ(click(Vec2(135, 395) * density), Notes{});
  }
}

}  // namespace
}  // namespace quillby
