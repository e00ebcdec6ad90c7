/*
 * Registers the sources of growth with the level and cuts vines back. A vine is not stored as a
 * whole: it is the listed flower cells that share a column, and a cut takes cells off that list.
 */
#include "types/panels/growing_panels.h"

#include "types/kind_support.h"

namespace quillby {

using kinds::wc;

void OctopusPanel::onPanelCreate(BoardPanel& bp) {
  wc().isOctopusPanelGame = true;
  if (kinds::enlist(wc().octopusList, &bp)) {
    // Gives the new octopus an empty list of grassland at its own index.
    wc().octopusChocoList.emplace_back();
  }
}

void FlowerpotPanel::onPanelCreate(BoardPanel& bp) {
  kinds::enlist(wc().flowerpotList, &bp);
}

void FlowerPanel::onPanelCreate(BoardPanel& bp) {
  kinds::enlist(wc().flowerList, &bp);
}

bool FlowerPanel::gotHit(BoardPanel& bp) {
  constexpr int kLowestCutRow = 2;
  const int x = bp.master->arrayRef.x;
  int top = 0;
  for (const BoardPanel* vine : wc().flowerList) {
    if (vine->master->arrayRef.x == x) {
      top = std::max(top, vine->master->arrayRef.y);
    }
  }
  // A vine with its top in row 5 loses rows 5 and 4. One that reaches no higher than row 1 is left
  // alone, and the hit reports false.
  if (top < kLowestCutRow) {
    return false;
  }
  if (BoardPanel& tip = gm().board(x, top).panel; cut(tip)) {
    // Just the tip is recorded, not the second cell.
    wc().destroyFlower.push_back(&tip);
  }
  cut(gm().board(x, top - 1).panel);
  playAudioVisuals(bp);
  return true;
}

bool FlowerPanel::cut(BoardPanel& vine) {
  if (!vine.is(panel_type::kFlower)) {
    return false;
  }
  vine.durability() = 0;
  vine.ForceDestryPanels();
  std::erase(wc().flowerList, &vine);
  vine.master->isActive = true;
  return true;
}

}  // namespace quillby
