/*
 * Manages the wall on an edge between two cells: its kind, its strength and its view. setType()
 * tells the old kind, stores the new one and rebuilds the view, while gotHit() lets the kind judge
 * the hit and clears a worn wall. Board::syncSubPanelReference() must have set masters and spt
 * before a view is made, since the wall's place is worked out from them.
 */
#include "engine/cells/sub_board_panel.h"

#include "engine/game_manager.h"

namespace quillby {
namespace {

constexpr float kHexagonWallRatio = 0.6f;
constexpr float kDepthBeforePieces = 6;

/// Where a wall lies, in cells from the first of its two masters, and how it is turned.
struct Placement {
  Vec2 offset;
  float rotation;
};

// Indexed by SubPanelType, so the entries must keep the order of that enum.
constexpr std::array<Placement, 4> kPlacements{
    {{{0.5f, 0}, 0}, {{0, 0.5f}, 90}, {{0.45f, 0.25f}, 30}, {{0.45f, -0.25f}, -30}}};

}  // namespace

int skinForDurability(int durability, std::size_t skinCount) {
  // With three skins, durability 1 shows entry 0, 3 shows entry 2 and 5 also stays at 2. A
  // durability of 0 shows entry 1.
  return std::min(static_cast<int>(skinCount) - 1, std::abs(durability - 1));
}

bool checkSkins(const std::vector<Template>& skins) {
  if (skins.empty()) {
    logging::warn("No panel skin available. Have you forgotten to skin the panel script?");
  }
  return !skins.empty();
}

void SubBoardPanel::setSpnd(SubPanelDefinition* kind) {
  spndHidden = kind;
  activateMasters();
  QVXUtils::gm->notifyBoardHasChanged();
}

void SubBoardPanel::activateMasters() const {
  for (Board* cell : masters) {
    if (cell != nullptr) {
      cell->isActive = true;
    }
  }
}

void SubBoardPanel::setType(SubPanelDefinition* newDefinition, int strength) {
  // Null kinds skip both hooks, so setType() can also put up a wall on an open edge or take one
  // away.
  onPanelDestroy();
  setSpnd(newDefinition);
  durability = strength;
  initPanels();
}

void SubBoardPanel::setStrength(int strength) {
  durability = strength;
  createPanels();
}

void SubBoardPanel::initPanels() {
  createPanels();
  onPanelCreate();
}

void SubBoardPanel::createPanels() {
  destroyPanels();
  createSubPanel();
}

void SubBoardPanel::destroyPanels() {
  QVXUtils::release(subPanel);
}

void SubBoardPanel::onPanelCreate() {
  if (spndHidden != nullptr) {
    spndHidden->onPanelCreate(*this);
  }
}

void SubBoardPanel::onPanelDestroy() {
  if (spndHidden != nullptr) {
    spndHidden->onPanelDestroy(*this);
  }
}

void SubBoardPanel::createSubPanel() {
  const Board* beside = masters[0] != nullptr ? masters[0] : masters[1];
  if (spndHidden == nullptr || spndHidden->hasNoSkin || beside == nullptr ||
      !checkSkins(spndHidden->skin)) {
    return;
  }
  GameManager& gm = *beside->gm;
  const Placement& placement = kPlacements.at(static_cast<std::size_t>(spt));
  // Both masters lead to the same point: at size 80 a vertical wall is 40 to the right of its
  // first cell, or 40 to the left of its second.
  const Vec2 offset = placement.offset * (beside == masters[0] ? gm.size : -gm.size);
  const auto& skins = spndHidden->skin;
  subPanel = QVXUtils::spawn(
      QVXUtils::panelPoolName, skins[skinForDurability(durability, skins.size())],
      beside->position() + Vec3{offset, -kDepthBeforePieces - gm.size}, &gm.object());
  QVXUtils::autoScaleRatio(*subPanel, gm.isHexagon() ? kHexagonWallRatio : 1);
  subPanel->rotation = placement.rotation;
}

bool SubBoardPanel::gotHit() {
  if (spndHidden == nullptr || !spndHidden->gotHit(*this)) {
    return false;
  }
  if (durability <= 0) {
    setSpnd(nullptr);
  }
  // Runs after the kind may have been cleared, so a worn wall loses its view and a weakened one
  // gets the skin for its new durability.
  createPanels();
  return true;
}

}  // namespace quillby
