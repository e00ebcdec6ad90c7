/*
 * Chooses a hole's border skin from which of its eight neighbours are solid. ChangeStrength
 * gathers them into a bit mask, skinFor matches the mask against an ordered table, and the skin is
 * stored in the strength fields. Setting a panel writes its default strength over the skin, so run
 * this after the panels are in place.
 */
#include "goals/authoring/level_editor.h"
#include "platform/platform.h"

namespace quillby {
namespace {

/// A hole's neighbours: up, down, left, right and the diagonals.
enum Side { UL = 1, U = 2, UR = 4, L = 8, R = 16, DL = 32, D = 64, DR = 128 };

/// The steps to them, in the order of their bits.
constexpr std::array<Cell, 8> kSteps{
    {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

// Fits when every bit of solid is set and no bit of open is; bits named in neither are ignored.
struct SkinRule {
  int skin;
  int solid;
  int open = 0;
};

constexpr int kBlankSkin = 1;

/// The first rule that fits gives the skin; docs/art/board.md shows what each one borders.
constexpr auto kSkinRules = std::to_array<SkinRule>({
    {2, L | U | R | D},
    {4, L | U | D},
    {5, R | U | D},
    {6, L | U | R | DL | DR},
    {29, R | U | DL, L | D},
    {30, D | L | UR, U | R},
    {31, R | UL | D, L | U},
    {32, L | U | DR, D | R},
    {3, L | R | D},
    {41, DL | U | DR, D},
    {44, UL | UR | D, U},
    {6, L | U | R},
    {42, R | UL | DL, L},
    {43, UR | L | DR, R},
    {15, D | L},
    {16, R | D},
    {17, L | U},
    {18, R | U},
    {23, L | R},
    {24, D | U},
    {25, L | DR},
    {26, R | DL},
    {27, UR | L},
    {28, R | UL},
    {34, DL | U},
    {36, UR | D},
    {38, U | DR},
    {40, D | UL},
    {19, UR | DR, R},
    {20, UL | DL, L},
    {21, UL | UR, U},
    {22, DL | DR, D},
    {7, U},
    {8, L},
    {9, R},
    {10, D},
    {11, UR},
    {12, UL},
    {13, DR},
    {14, DL},
});

int skinFor(int solid) {
  // Order decides between rules that both fit. Left, up and down-right solid make 8 + 2 + 128 =
  // 138, which gives skin 32 before the looser left-and-up rule for 17 is reached.
  const auto rule = std::ranges::find_if(kSkinRules, [solid](const SkinRule& candidate) {
    return (solid & candidate.solid) == candidate.solid && (solid & candidate.open) == 0;
  });
  // The single-neighbour rules catch any mask with a bit set, so the blank skin is left for a mask
  // of 0.
  return rule == kSkinRules.end() ? kBlankSkin : rule->skin;
}

bool isHole(const LevelLayout& layout, int position) {
  return layout.panelArray[position] == panel_type::kEmpty ||
         layout.hasPanel(position, panel_type::kEmpty);
}

}  // namespace

void LevelEditor::BuQuanQita() {
  for (int position = 0; position < info_.cellCount(); ++position) {
    if (isHole(layout_, position)) {
      // With a width of 9, position 21 is row 2, column 3.
      ChangeStrength(position / info_.boardWidth, position % info_.boardWidth);
    }
  }
}

void LevelEditor::ChangeStrength(int row, int column) {
  const int position = checked("row", row, info_.boardHeight) * info_.boardWidth +
                       checked("column", column, info_.boardWidth);
  const Cell hole = info_.cellAt(position);
  int solid = 0;
  for (std::size_t side = 0; side < kSteps.size(); ++side) {
    const Cell neighbour{hole.x + kSteps[side].x, hole.y + kSteps[side].y};
    // Neighbours off the board count as open, just like holes. The contains test must come first,
    // so that only cells on the board are looked up.
    if (info_.contains(neighbour) && !isHole(layout_, info_.cellIndex(neighbour))) {
      solid |= 1 << side;
    }
  }
  const int skin = skinFor(solid);
  layout_.pStrength[position] = skin;
  auto& stack = layout_.multiPanelArray[position];
  for (std::size_t layer = 0; layer < stack.panelArray.size(); ++layer) {
    if (stack.panelArray[layer] == panel_type::kEmpty) {
      stack.pStrength[layer] = skin;
    }
  }
}

}  // namespace quillby
