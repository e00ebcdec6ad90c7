#pragma once

#include "platform/platform.h"

// What stands on the road in both maps. Lengths are design pixels.
namespace quillby::road {

/// The area in which a level's button is hit, about its anchor.
inline constexpr Vec2 kButtonSize{80, 64};
inline constexpr Vec2 kButtonMiddle{0, -6};

/// Gives the button of a boss level or a timed level its own shape. That takes the level's file,
/// so it waits until the button is about to be seen.
class LevelShape : public Component {
 public:
  LevelShape(int level, Ref<Sprite> face) : level_(level), face_(face) {}
  void onUpdate() override;

 private:
  int level_;
  Ref<Sprite> face_;
};

/// "node_passed", "node_current" or, for a level that only the test mode opens, "node_open".
std::string openLookOf(int level);
Ref<Label> addNumber(Object& button, std::string name);
/// One of the three stars along the front of a button, from the left.
Ref<Sprite> addStar(Object& parent, std::string name, int index, std::string_view picture);
/// The pulsing ring under the next level to play.
void addHalo(Object& button);
/// The arch at the start of a segment, with its name.
Object& addGate(Object& parent, int segment);
/// The pin with the player's picture, anchored at its tip.
Object& addPin(Object& parent);

}  // namespace quillby::road
