/*
 * Checks how board panels wear down, let pieces through and keep their views in step. Matches and
 * single hits run as tables through `expectCases`; portals, gates, the boss and slates each get a
 * `SmallBoard` of their own. Several tests rest on `settle`, which waits for a lasting calm and
 * then compares the position of every piece's view with its cell.
 */
#include "goals/blood_bar.h"
#include "types/small_board.h"

namespace quillby {
namespace {

using enum GoalKind;

// clang-format off
TEST(Panels, AMatchWearsDownWhatIsBesideOrUnderIt) {
  const Cell from{3, 3};
  const Cell to{3, 2};
  // Each case but the refused swap completes the middle row with the plant from above, so rows 3
  // and 1 hold what lies beside the match. Ice there stays whole, yet ice over a matched plant
  // loses a layer: "I2r Ir" ends as "I! !". A number is printed only above 1, so the "M2" left of
  // a plain "M" shows that the grid's "M" starts higher than 1.
  expectCases({
      {"covers", "S2 C r / r r . / F2 I F", from, to, "S ! . / ! ! ! / F I ."},
      {"ice over a matched plant", ". . r / I2r Ir . / . . .", from, to, ". . . / I! ! ! / . . ."},
      {"butter", "B . r / B2r Br . / . . .", from, to, "B . . / B! ! ! / . . .",
       "goals butter:3", {{Shade, 2}}},
      {"mushrooms", "M M1 r / r r . / BM1 T1M1 .", from, to, "M2 ! . / ! ! ! / B! M .",
       "goals mushroom:4", {{ChristmasTree, 2}}},
      {"grassland", "G G2 r / r r . / . . .", from, to, "! G . / ! ! ! / . . .",
       "goals grass:4", {{Chocolate, 3}}},
      {"jellies of its colour, whatever they stand on", "Jr Jb r / r r . / BJr . .", from, to,
       "! J . / ! ! ! / B! . .", "goals jelly:3", {{ColorJelly, 1}}},
      {"not pots, octopuses or slates", "O T1 r / r r . / U # T", from, to,
       "O T . / ! ! ! / U # T", "", {}, 0.5f},
      {"ice refuses the swap", ". . Ir / r r . / . . .", from, to, ". . I / . . . / . . ."},
      {"a strawberry jelly beside the sauce", ". . s / s s . / . . Js", from, to,
       ". . . / ! ! . / . . !", "goals jelly:1", {{ColorJelly, 0}}},
  });
}

// Butter that only gets thinner is not counted, so "B2i" leaves "B!" and scores just the coin. The
// vine is struck at {1, 2}, but its cells at heights 4 and 3 go, the "V2" among them in one hit.
TEST(Panels, AHitCountsOnlyWhatItRemoves) {
  expectCases({
      {"any jelly", "Jg .", {1, 1}, {}, "! .", "goals jelly:1", {{ColorJelly, 0}}},
      {"butter under a shell", "B2t . / . .", {1, 2}, {}, "Bt . / . .",
       "goals butter:1", {{Shade, 1}}},
      {"a plant on a slate's back", "T1 .", {1, 1}, {}, "T ."},
      {"a vine loses its top two", "V / V2 / V / U", {1, 2}, {}, "! / ! / V / U"},
      {"a silver coin on double butter", "B2i .", {1, 1}, {}, "B! .", "goals silver:2",
       {{SilverCoin, 1}}},
      {"a silver coin under strong ice", "I2i .", {1, 1}, {}, "I! ."},
  });
}
// clang-format on

TEST(Panels, PortalsPassPiecesToTheirOwnExit) {
  struct Case {
    const char* name;
    const char* grid;
    bool passes;
  };
  // The plant on top of the first column is wanted at the foot of the third.
  for (const Case& each : {
           Case{"solid", "r # Q2 / P2 # Ib", true},
           Case{"solid, of another pair", "r # Q1 / P2 # Ib", false},
           Case{"gate", "D1r # # / # # E1b", true},
           Case{"gate under butter", "D1Br # # / # # E1b", true},
           Case{"gate under a fence", "D1Fr # # / # # E1b", false},
           Case{"gate under ice", "D1Ir # # / # # E1b", false},
       }) {
    SCOPED_TRACE(each.name);
    SmallBoard board(each.grid);
    // The piece itself is remembered, since a full cell at {3, 1} would not show where its plant
    // came from.
    const auto plant = board.gm().board(1, 2).piece();
    board.hit({3, 1});
    board.settle();
    EXPECT_EQ(board.gm().board(3, 1).piece() == plant, each.passes);
  }
}

// Both hits empty a cell, so the plant falls onto the gate at {1, 1} and goes on to {3, 1} in one
// run. `settle` is what checks that its view came along.
TEST(Panels, APieceThatHasJustLandedOnAGateArrivesWithItsView) {
  SmallBoard board("r # # / D1 # E1");
  const auto plant = board.gm().board(1, 2).piece();
  board.hit({1, 1});
  board.hit({3, 1});
  board.settle();
  EXPECT_EQ(board.gm().board(3, 1).piece(), plant);
}

TEST(Panels, GatesShowWhichOfThemBelongTogether) {
  SmallBoard board("D1 D6 C3 E6 E1");
  const auto pictureAt = [&](int x) { return board.gm().board(x, 1).panel.frontPanel()->name; };
  EXPECT_EQ(pictureAt(1), "gate_in_1");
  EXPECT_EQ(pictureAt(2), "gate_in_6");
  EXPECT_EQ(pictureAt(4), "gate_out_6");
}

// The foot of each column leads to the top of the other, so a search upwards for a piece would go
// round without end. Ice holds the plants still, and the test passes by reaching the next turn.
TEST(Panels, PortalsThatLeadToAboveEachOtherDoNotOverflowTheStack) {
  SmallBoard board("Q1 Q2 / Ir Ib / P2 P1");
  board.hit({1, 2});
  board.settle();
}

// The same ring without ice: the plant that is left has an empty cell to move into, and `settle`
// asks for more than a second of calm frames.
TEST(Panels, PiecesDoNotCircleThroughPortalsForEver) {
  SmallBoard board("Q1 Q2 / r b / P2 P1");
  board.hit({1, 2});
  board.settle();
}

TEST(Panels, TheBossChangesByThirdsAndGoesAtZero) {
  SmallBoard board("X X . / X X . / . . .", "goals boss:9");
  const std::array<Ref<Object>, 3> figures{board.wc().BossIdleStatus, board.wc().BossSwim,
                                           board.wc().BossDead};
  int blood = 9;
  // Eight hits take the blood from 9 to 1. The first figure shows at 8 and 7, the second from 6 to
  // 3, the third at 2 and 1.
  for (const int phase : {0, 0, 1, 1, 1, 1, 2, 2}) {
    // A continue starts play again, which must not heal the boss.
    board.wc().startThisGame();
    board.hit({1, 2});
    board.driver().step(2);
    EXPECT_EQ(board.wc().BloodBarobj->require<BloodBar1>().current_count, --blood);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(figures[i]->isActive(), i == phase) << blood;
    }
  }
  board.hit({2, 3});
  board.driver().step(2);
  EXPECT_TRUE(board.wc().isBossDead);
  EXPECT_EQ(board.picture(), "! ! . / ! ! . / . . .");
}

TEST(Panels, ASlateKeepsItsFaceAndItsAnimatorWhenItsViewsAreRebuilt) {
  SmallBoard board("T1M T1 TM");
  board.hit({1, 1});
  board.hit({3, 1});
  board.settle();
  for (const int x : {1, 3}) {
    const BoardPanel& slate = board.gm().board(x, 1).panel;
    auto& animator = slate.findLayer(panel_type::kFlipSlate)->backPanel->require<Animator>();
    // Addresses are compared, because the list must hold the animator of the present back panel,
    // and another one in the same state would not do. The slates fill the row, so column x has
    // entry x - 1.
    EXPECT_EQ(board.wc().FlipSlatePanelAnim[x - 1].get(), &animator);
    EXPECT_EQ(animator.state(), x == 1 ? "LAN 1" : "LAN");
    EXPECT_EQ(slate.frontPanel()->isActive(), x == 3);
  }
}

}  // namespace
}  // namespace quillby
