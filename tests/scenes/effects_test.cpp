/*
 * Plays every kind of board effect, with pooling and without, and checks that each adds objects to
 * the scene and that all of them are gone afterwards.
 */
#include "types/small_board.h"

namespace quillby {
namespace {

TEST(Effects, EveryKindShowsSomethingAndEndsItself) {
  for (const char* settings : {R"("pooling": true)", R"("pooling": false)"}) {
    SmallBoard board(". . . / . . . / . . .", "", settings);
    const CustomAnimations& effects = *SmallBoard::gm().animScript;
    const auto objects = [] { return scenes::root().children().size(); };
    const auto atRest = objects();
    // Relies on SnowMonsterClearScreen being the last kind; one added after it would not be tried.
    for (int kind = 0; kind <= static_cast<int>(animType::SnowMonsterClearScreen); ++kind) {
      const auto before = objects();
      effects.doAnim(static_cast<animType>(kind), 2, 2);
      effects.doAnim(static_cast<animType>(kind), Vec3{0});
      EXPECT_GT(objects(), before) << "kind " << kind;
    }
    board.driver().wait(0.2f);
    // Draws a frame while the effects are still on screen.
    EXPECT_GT(board.driver().capture().width, 0);
    board.driver().wait(3);
    EXPECT_EQ(objects(), atRest);
  }
}

}  // namespace
}  // namespace quillby
