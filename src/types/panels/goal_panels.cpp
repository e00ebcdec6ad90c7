/*
 * Counts the layers that a level asks for. A hit wears the layer down, and the hit that finishes
 * it lowers the need and, if the level has that goal, flies an item to it. The lists in the
 * winning conditions hold the cells that still carry a layer, so a hit must also keep them up to
 * date.
 */
#include "types/panels/goal_panels.h"

#include "types/kind_support.h"

namespace quillby {

using kinds::wc;

bool ShadedPanel::gotHit(BoardPanel& bp) {
  PanelDefinition::gotHit(bp);
  // The erase stands before the goal check, so the list is kept right in levels without this goal
  // too. It also makes sure that a cell already off the list is not counted again.
  if (bp.durability() <= 0 && std::erase(wc().shadeList, &bp) > 0 && wc().isClearShadedGame) {
    kinds::countDown(wc().shadesRequiredNeed);
    kinds::collect(GoalKind::Shade, bp.master->position());
  }
  return true;
}

void ShadedPanel::onPanelCreate(BoardPanel& bp) {
  kinds::enlist(wc().shadeList, &bp);
}

void ShadedPanel::playAudioVisuals(BoardPanel& bp) {
  kinds::audio().shadedPanelHitFx.play();
  // At a durability of 1 or less there is a sound but no effect.
  if (bp.durability() > 1) {
    kinds::showEffect(animType::YINSEPOSUI, bp.master->arrayRef);
  }
  gm().unsettle();
}

bool ChocolatePanel::gotHit(BoardPanel& bp) {
  PanelDefinition::gotHit(bp);
  if (bp.durability() == 0) {
    // The need falls even when grassland is not a goal; the flag governs just the collecting.
    kinds::countDown(wc().chocolateNeed);
    if (wc().isCollectChocolate) {
      kinds::collect(GoalKind::Chocolate, bp.master->position());
    }
  }
  // Once hit it spreads no more, however much of it is left.
  std::erase(wc().chocolatePanelList, &bp);
  // The cell may have been sown by an octopus, so each octopus's own list is searched as well.
  for (auto& spread : wc().octopusChocoList) {
    std::erase(spread, &bp);
  }
  wc().isDestroyChoc = true;
  return true;
}

void ChocolatePanel::onPanelCreate(BoardPanel& bp) {
  // An octopus keeps its own list.
  if (!wc().isOctopusPanelGame) {
    kinds::enlist(wc().chocolatePanelList, &bp);
  }
  gm().unsettle();
}

bool ChristmasTreePanel::gotHit(BoardPanel& bp) {
  PanelDefinition::gotHit(bp);
  if (bp.durability() == 0) {
    kinds::countDown(wc().christmasTreeRequiredNeed);
    if (wc().isChristmasTreeGame) {
      kinds::collect(GoalKind::ChristmasTree, bp.master->position());
    }
  }
  return true;
}

bool ChristmasTreePanel::splashDamage(BoardPanel& bp) {
  // A mushroom in a face-down cell ignores the matches beside it, but gotHit itself makes no such
  // check.
  return !bp.master->isFaceDown() && gotHit(bp);
}

bool ColorJellyPanel::gotHit(BoardPanel& bp) {
  playAudioVisuals(bp);
  // Set to zero in one go, since the number stands for a colour and not for hits left.
  bp.durability() = 0;
  std::erase(wc().ColorJellyList, &bp);
  --wc().needColorJelly;
  if (wc().isColorJellyGame) {
    kinds::collect(GoalKind::ColorJelly, bp.master->position());
  }
  return true;
}

bool ColorJellyPanel::splashDamage(BoardPanel& bp, Board& bd) {
  const bool colourless = !bd.piece() || (bd.isFilled() && bd.pd()->isSpecial);
  // A jelly of durability 3 answers to a piece of slot 2. An empty neighbour or a special piece
  // has no colour to compare.
  return !colourless && bd.piece()->slotNum + 1 == bp.durability() && gotHit(bp);
}

void ColorJellyPanel::onPanelCreate(BoardPanel& bp) {
  kinds::enlist(wc().ColorJellyList, &bp);
}

}  // namespace quillby
