/*
 * Edits a level's layout in place, by single cell or wall or by whole category. Most toggles read
 * the current kind, step it and pass it to the matching setter, which checks it and, for panels
 * and walls, also writes the default strength. Positions given by a caller go through cell or slot
 * before they index an array. The resets reuse the setters where a strength has to follow the
 * type, and resetMe runs them all.
 */
#include "goals/authoring/level_editor.h"

#include "platform/platform.h"

namespace quillby {
namespace {

// Wraps past the end, and turns a negative remainder into the last index: with a count of 5, 4 + 1
// gives 0 and 0 - 1 gives 4. The count must not be zero.
int stepped(int current, int step, int count) {
  // Added in 64 bits, so a large step cannot overflow before the remainder is taken.
  const auto next = static_cast<int>((std::int64_t{current} + step) % count);
  return next < 0 ? count - 1 : next;
}

}  // namespace

int LevelEditor::checked(std::string_view what, int index, int count) {
  if (index < 0 || index >= count) {
    throw LevelFileError(fmt::format("there is no such {}", what));
  }
  return index;
}

int LevelEditor::cell(int position) const {
  return checked("cell", position, info_.cellCount());
}

int LevelEditor::slot(int position) const {
  return checked("wall slot", position, info_.wallCount());
}

void LevelEditor::togglePanel(int position, int step) {
  setPanel(position, stepped(layout_.panelArray[cell(position)], step, panel_type::kCount));
}

void LevelEditor::setPanel(int position, int type) {
  // A bad position or type throws before anything is stored, so type and strength stay in step.
  // The next line can then use position unchecked.
  layout_.panelArray[cell(position)] = checked("panel type", type, panel_type::kCount);
  layout_.pStrength[position] = panel_type::defaultStrength(type);
}

void LevelEditor::clickAll(int step) {
  // Each cell steps from its own kind, so a mixed board stays mixed.
  for (int position = 0; position < info_.cellCount(); ++position) {
    togglePanel(position, step);
  }
}

void LevelEditor::toggleMultiPanel(int position, int step, int layer) {
  const auto& types = layout_.multiPanelArray[cell(position)].panelArray;
  // A toggle needs a layer that exists, so one past the top is refused here although setMultiPanel
  // accepts it.
  const int type = types[checked("layer", layer, static_cast<int>(types.size()))];
  setMultiPanel(position, stepped(type, step, panel_type::kCount), layer);
}

void LevelEditor::setMultiPanel(int position, int type, int layer) {
  auto& stack = layout_.multiPanelArray[cell(position)];
  const auto layers = static_cast<int>(stack.panelArray.size());
  // Checked before the stack can grow, so a bad type leaves no blank layer behind.
  checked("panel type", type, panel_type::kCount);
  // Both lists grow together to keep their lengths equal. In a stack of 2, layer 2 is appended and
  // layer 3 throws.
  if (checked("layer", layer, layers + 1) == layers) {
    stack.panelArray.emplace_back();
    stack.pStrength.emplace_back();
  }
  stack.panelArray[layer] = type;
  setDefaultStrengthMultiPanel(position, layer);
}

void LevelEditor::setDefaultStrengthMultiPanel(int position, int layer) {
  auto& stack = layout_.multiPanelArray[cell(position)];
  checked("layer", layer, static_cast<int>(stack.panelArray.size()));
  stack.pStrength[layer] = panel_type::defaultStrength(stack.panelArray[layer]);
}

void LevelEditor::togglePiece(int position, int step) {
  setPiece(position, stepped(layout_.pieceArray[cell(position)], step, piece_type::kCount));
}

void LevelEditor::setPiece(int position, int type) {
  layout_.pieceArray[cell(position)] = checked("piece type", type, piece_type::kCount);
}

void LevelEditor::toggleColor(int position, int step) {
  int& colour = layout_.colorArray[cell(position)];
  // The range is 0 to NumOfActiveType inclusive, hence the + 1: with 5 active types, a step of 1
  // from 5 returns to 0.
  colour = stepped(colour, step, info_.NumOfActiveType + 1);
}

// Like toggleSnowSkin, this stores the value as given instead of stepping from the old one.
void LevelEditor::toggleConvey(int row, int value) {
  layout_.conveyRowArray[checked("row", row, info_.boardHeight)] = value;
}

void LevelEditor::toggleSnowSkin(int position, int value) {
  layout_.snowPanelSkinArray[cell(position)] = value;
}

void LevelEditor::toggleSubPanelTB(int position, int step) {
  const int type = layout_.subPanelTBArray[slot(position)];
  setSubPanelTB(position, stepped(type, step, wall_type::kCount));
}

void LevelEditor::toggleSubPanelLR(int position, int step) {
  const int type = layout_.subPanelLRArray[slot(position)];
  setSubPanelLR(position, stepped(type, step, wall_type::kCount));
}

void LevelEditor::toggleSubPanelLRAlt(int position, int step) {
  const int type = layout_.subPanelLRAltArray[slot(position)];
  setSubPanelLRAlt(position, stepped(type, step, wall_type::kCount));
}

void LevelEditor::setSubPanelTB(int position, int type) {
  setWall(layout_.subPanelTBArray, layout_.spTBStrength, position, type);
}

void LevelEditor::setSubPanelLR(int position, int type) {
  setWall(layout_.subPanelLRArray, layout_.spLRStrength, position, type);
}

void LevelEditor::setSubPanelLRAlt(int position, int type) {
  setWall(layout_.subPanelLRAltArray, layout_.spLRAltStrength, position, type);
}

// The two lists must belong to the same wall direction, since position is checked once and then
// indexes both.
void LevelEditor::setWall(std::vector<int>& types, std::vector<int>& strengths, int position,
                          int type) {
  types[slot(position)] = checked("wall type", type, wall_type::kCount);
  setDefaultStrengthSubPanel(position, types, strengths);
}

void LevelEditor::setDefaultStrengthSubPanel(int position, const std::vector<int>& types,
                                             std::vector<int>& strengths) {
  // Reads the type back from the list, so the new type has to be stored first; position must
  // already have passed slot.
  strengths[position] = wall_type::defaultStrength(types[position]);
}

void LevelEditor::resetMe() {
  resetPanelOnly();
  resetPieceOnly();
  resetColorOnly();
  resetSubPanelOnly();
  // Unlike a fill, assign also sets the list's length to the current cell count.
  layout_.EmptyPieceArray.assign(info_.cellCount(), false);
}

void LevelEditor::resetPanelOnly() {
  for (int position = 0; position < info_.cellCount(); ++position) {
    // Going through setPanel resets the strength along with the type.
    setPanel(position, panel_type::kBasic);
    layout_.multiPanelArray[position] = {};
  }
  std::ranges::fill(layout_.conveyRowArray, 0);
  level_.goals.isBossGame = false;
}

void LevelEditor::resetPieceOnly() {
  std::ranges::fill(layout_.pieceArray, piece_type::kNormal);
}

void LevelEditor::resetColorOnly() {
  std::ranges::fill(layout_.colorArray, 0);
  layout_.colorWeight.assign(info_.cellCount(), {});
}

void LevelEditor::resetSubPanelOnly() {
  // One loop serves all three directions, as slot holds each to the same wall count.
  for (int position = 0; position < info_.wallCount(); ++position) {
    setSubPanelTB(position, wall_type::kBlank);
    setSubPanelLR(position, wall_type::kBlank);
    setSubPanelLRAlt(position, wall_type::kBlank);
  }
}

void LevelEditor::SaveLevelInformation(const std::filesystem::path& file, int currentLevel) const {
  logging::debug("currentLevel = {}", currentLevel);
  level_.save(file, currentLevel);
}

}  // namespace quillby
