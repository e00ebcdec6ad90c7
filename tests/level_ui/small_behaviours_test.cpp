/*
 * Runs two small scene components on a tiny board, letting game time pass and then reading the
 * objects they change.
 */
#include "level_ui/small_behaviours.h"

#include "data/pet_game_data.h"
#include "level_ui/behaviours/play_bg_choice.h"
#include "types/small_board.h"

namespace quillby {
namespace {

TEST(SmallBehaviours, APictureGrowsAndThenRisesAndFades) {
  SmallBoard board(". .");
  Object& object = scenes::create("picture").setScale(2);
  const Sprite& picture = object.add<Sprite>("white");
  object.add<ScaleMe>();
  board.driver().wait(0.1f);
  EXPECT_LT(object.localScale.x, 2);
  // After 2.3 s in all, the picture is back at its own scale of 2 rather than 1, one unit higher
  // and fully transparent.
  board.driver().wait(2.2f);
  EXPECT_FLOAT_EQ(object.localScale.x, 2);
  EXPECT_FLOAT_EQ(object.position().y, 1);
  EXPECT_EQ(picture.color.a, 0);
}

TEST(SmallBehaviours, ThePictureWithAPetNeedsACompanion) {
  SmallBoard board(". .");
  // Pet 0 counts as a companion; only `kNoPet` shows the child alone. Both pictures start hidden,
  // so the component itself must show the right one.
  for (const int pet : {PetGameData::kNoPet, 0}) {
    PetGameData::current_click_pet_ID = pet;
    auto& choice = scenes::create("choice").add<PlayBgChoice>();
    choice.Child = choice.object().addChild("alone");
    choice.ChildAndPets = choice.object().addChild("together");
    choice.Child->hide();
    choice.ChildAndPets->hide();
    board.driver().wait(0.1f);
    EXPECT_EQ(choice.ChildAndPets->isActive(), pet == 0);
    EXPECT_NE(choice.Child->isActive(), pet == 0);
  }
}

}  // namespace
}  // namespace quillby
