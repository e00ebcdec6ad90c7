/*
 * Turns the level's arrays into a starting board. The panels come first, cell by cell and then the
 * walls; the pieces follow, because matching depends on the panels and on which cells were
 * emptied. Colouring records in `isManual` the cells whose colour the layout decided, and the last
 * step recolours pieces until no line of three is found or a call limit is reached, touching
 * decided cells only as a last resort on hexagons.
 */
#include "engine/board_layout.h"

#include <span>

#include "data/level/level_map_manager.h"
#include "data/weighted_draw.h"
#include "engine/game_manager.h"
#include "engine/kinds/normal_piece.h"
#include "goals/winning_conditions.h"

namespace quillby {
namespace {

// Bounds the scan, because a recoloured piece can complete another line and the search might
// otherwise never settle.
constexpr int kMostPrematchCalls = 10000;
/// With more colours than this, a colour drawn at random seldom lines up.
constexpr int kFewColours = 3;

bool takesSkinTag(int type) {
  return type == panel_type::kSnowMonster || type == panel_type::kFlipSlate ||
         type == panel_type::kPortalAA || type == panel_type::kPortalBB;
}

/// Whether the next two cells in a direction continue the cell's colour.
bool startsLine(Board& first, BoardDirection direction) {
  Board* cell = &first;
  for (int step = 0; step < 2; ++step) {
    // The wall is fetched before the step, since it lies between the cell being left and the one
    // being entered.
    SubBoardPanel* wall = cell->getSubPanelFrom(direction);
    cell = cell->boardEnumToReference(direction);
    if (cell == nullptr || !cell->canBeMatched(wall) ||
        cell->piece()->slotNum != first.piece()->slotNum) {
      return false;
    }
  }
  return true;
}

}  // namespace

void BoardLayout::setupGamePanels() {
  if (randomOnStart) {
    randomize();
  }
  for (int index = 0; index < gm->cellCount(); ++index) {
    Board& cell = gm->iBoard(gm->cellAt(index));
    buildStack(cell, index);
    if (!EmptyPieceArray.empty() && EmptyPieceArray[index]) {
      cell.piece()->removePiece();
    }
  }
  setupGameSubPanels();
}

void BoardLayout::buildStack(Board& cell, int index) {
  // A row list shorter than the board is ignored as a whole, which keeps the row lookup in range.
  // On a board 9 wide, index 20 reads row 2. A row value of 0 means no belt, 1 a belt to the
  // right, and other values a belt to the left.
  const bool hasRows = std::cmp_greater_equal(conveyRowArray.size(), gm->boardHeight);
  const int belt = hasRows ? conveyRowArray[index / gm->boardWidth] : 0;
  const auto tagFor = [&](int type) {
    return belt == 0 && takesSkinTag(type) ? snowPanelSkinArray[index] : 0;
  };
  const auto addLayer = [&](int type, int strength) {
    cell.panel.addType(gm->panelTypes.at(type), strength, false, false, tagFor(type));
  };

  const int type = panelArray[index];
  const bool onBelt = belt != 0 && type != panel_type::kEmpty;
  if (onBelt) {
    addLayer(belt == 1 ? panel_type::kConveyorRight : panel_type::kConveyorLeft, 1);
  }
  const MultiPanelArray& layers = multiPanelArray[index];
  for (std::size_t layer = 0; layer < layers.panelArray.size(); ++layer) {
    addLayer(layers.panelArray[layer], layers.pStrength[layer]);
  }
  // Listed layers replace the cell's single panel, though that panel's type has already decided
  // above whether the belt runs through here.
  if (!layers.panelArray.empty()) {
    return;
  }
  if (onBelt) {
    addLayer(type, pStrength[index]);
  } else {
    cell.panel.setType(gm->panelTypes.at(type), pStrength[index], tagFor(type));
  }
}

void BoardLayout::setupGameSubPanels() {
  const auto& kinds = gm->subPanelTypes;
  // Both bounds are inclusive, as there is one more wall position than cells each way: the far
  // edges need walls too.
  for (int y = 0; y <= gm->boardHeight; ++y) {
    for (int x = 0; x <= gm->boardWidth; ++x) {
      const int index = gm->wallIndex({x, y});
      gm->subPanelV(x, y).setType(kinds.at(subPanelTBArray[index]), spTBStrength[index]);
      gm->subPanelH(x, y, 0).setType(kinds.at(subPanelLRArray[index]), spLRStrength[index]);
      if (gm->isHexagon()) {
        gm->subPanelH(x, y, 1).setType(kinds.at(subPanelLRAltArray[index]), spLRAltStrength[index]);
      }
    }
  }
}

void BoardLayout::setupGamePieces() {
  // One offset serves the whole board, so cells that share a layout colour still share one after
  // the shift.
  const int offset = gm->isRandomColor ? Random::game().range(0, colour_slot::kListLength) : 0;
  isManual.clear();
  for (int index = 0; index < gm->cellCount(); ++index) {
    Board& cell = gm->iBoard(gm->cellAt(index));
    if (pieceArray[index] != 0) {
      cell.setSpecialPiece(gm->pieceTypes.at(pieceArray[index]));
    }
    // The kind is set before this test, because a special piece takes no layout colour.
    if (cell.isFilled() && !cell.pd()->isSpecial && colourPiece(cell, index, offset)) {
      isManual.insert(&cell);
    }
  }
  postPrestartMatch();
}

bool BoardLayout::colourPiece(Board& cell, int index, int offset) {
  int& slot = cell.piece()->slotNum;
  if (colorArray[index] != 0) {
    // Layout colours count from 1, and 0 leaves the choice open. Colour 3 with offset 4 and 5
    // active colours gives (3 - 1 + 4) % 5 = slot 1.
    slot = (colorArray[index] - 1 + offset) % gm->NumOfActiveType;
    return true;
  }
  const WeightedLayout& layout = colorWeight[index];
  if (!layout.useWeights) {
    // The piece keeps the random colour it got when its cell was built, and may be recoloured
    // freely.
    return false;
  }
  // Weights beyond the active colours are cut off, so that the draw cannot yield a slot that is
  // not in play.
  const std::span inPlay(layout.weights.data(),
                         std::min<std::size_t>(layout.weights.size(), gm->NumOfActiveType));
  // When no weight is positive the piece keeps its colour, yet the cell still counts as decided.
  if (std::ranges::any_of(inPlay, [](int weight) { return weight > 0; })) {
    slot = drawWeighted(inPlay);
  }
  return true;
}

void BoardLayout::postPrestartMatch() {
  // With fewer than two colours there is nothing to change a piece to.
  if (!gm->eliminatePreStartMatch || gm->NumOfActiveType < 2) {
    return;
  }
  const auto& cells = gm->cells();
  int calls = 0;
  for (std::size_t next = 0; next < cells.size();) {
    const Cell cell = cells[next]->arrayRef;
    // A new colour may line up with cells already passed, so each find sends the scan back to the
    // first cell.
    next = findPrematches(cell.x, cell.y) ? 0 : next + 1;
    if (++calls == kMostPrematchCalls) {
      logging::error("failed to eliminate pre-start match...");
      return;
    }
  }
}

// Looks only upwards and to one side, or along three directions on a hexagon. That is enough,
// because each line is met from the end where it starts. Handles one line per call and returns
// true for it, which makes the caller scan again.
bool BoardLayout::findPrematches(int xPos, int yPos) {
  using enum BoardDirection;
  Board& cell = gm->board(xPos, yPos);
  if (!cell.canBeMatched()) {
    return false;
  }
  const bool hexagon = gm->isHexagon();
  for (const BoardDirection direction :
       {Top, hexagon ? TopLeft : Right, hexagon ? TopRight : Null}) {
    if (!startsLine(cell, direction)) {
      continue;
    }
    Board* outer = cell.getBoardFromDirection(direction, 2);
    std::vector<Board*> candidates;
    // The farthest cell comes first, and `recolour` prefers the front of the list.
    for (Board* candidate : {outer, cell.boardEnumToReference(direction), &cell}) {
      if (!isManual.contains(candidate)) {
        candidates.push_back(candidate);
      }
    }
    if (candidates.empty() && hexagon) {
      // A level's fixed colours are laid out for a square board, and may line up along the slants
      // of a hexagon, where they give way.
      candidates.push_back(outer);
    }
    if (!candidates.empty()) {
      recolour(candidates);
    }
    return true;
  }
  return false;
}

void BoardLayout::recolour(std::span<Board* const> candidates) const {
  const std::vector<int> chances = gm->ranTypeChances();
  // A cell of a hexagon meets three lines, and with three colours a colour drawn at random mostly
  // starts another line there. On such boards, and for fixed colours, the line gives up the first
  // of its pieces that can take a colour that lines up with nothing, as a calmed cascade's new
  // pieces do.
  const bool fewColours =
      std::ranges::count_if(chances, [](int chance) { return chance > 0; }) <= kFewColours;
  // Here a plain random colour will do; if it lines up again, the rescan finds it. A fixed colour
  // gets to the front only on a hexagon, when the whole line is fixed.
  if (!gm->isHexagon() || (!fewColours && !isManual.contains(candidates.front()))) {
    candidates.front()->piece()->slotNum = gm->ranType();
    return;
  }
  std::optional<int> first;
  for (Board* candidate : candidates) {
    // The proposed colour is still checked, since it may line up as well; the piece changes only
    // when it does not.
    const int slot = gm->calmColour(candidate->arrayRef, chances);
    if (!gm->makesLine(*candidate, slot)) {
      candidate->piece()->slotNum = slot;
      return;
    }
    first = first.value_or(slot);
  }
  // Each colour lines up wherever it could go: any colour then, which most often breaks the hold
  // of the pieces about the first.
  candidates.front()->piece()->slotNum = *first;
}

void BoardLayout::randomize() {
  // The counts start afresh, so the limits hold for one layout and not across several.
  randomPanelCount.assign(gm->panelTypes.size(), 0);
  for (int position = 0; position < gm->cellCount(); ++position) {
    // The type must be stored first, because the default strength is looked up from it.
    panelArray[position] = generateNumber();
    setDefaultStrength(position);
  }
}

int BoardLayout::generateNumber() {
  const int type = Random::game().range(0, static_cast<int>(gm->panelTypes.size()));
  // Half of the other draws fall back to the basic panel. With 20 panel types, one that has room
  // left comes up with a chance of 1/20 * 1/2, or 1 in 40 cells. A type without an entry in the
  // limits is not placed at all.
  if (type == panel_type::kBasic || Random::game().range(0, 2) != 0 ||
      std::cmp_greater_equal(type, randomPanelLimit.size()) ||
      randomPanelCount[type] >= randomPanelLimit[type].randomLimit) {
    return panel_type::kBasic;
  }
  ++randomPanelCount[type];
  return type;
}

void BoardLayout::setDefaultStrength(int position) {
  pStrength[position] = gm->panelTypes.at(panelArray[position])->defaultStrength;
}

void BoardLayout::LoadLevelInformation() {
  // `gm` and `wc` are dereferenced here, so both must be set before a level is loaded.
  LevelMapManager::readLevelMapXmlFile(currentLevel, *gm, *wc, *this,
                                       gm->pieceManager->require<NormalPiece>().weights);
}

}  // namespace quillby
