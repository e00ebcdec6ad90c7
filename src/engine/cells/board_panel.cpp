/*
 * Keeps a cell's stack of panel layers and the views that show it. Hits go to the top layer's
 * kind, and a counted hit leads to ForceDestryPanels(), which takes off a worn layer or refreshes
 * the views. setType(), addType() and setStrength() end up in createPanels(), which makes the
 * views anew from the list, so the list is what counts and the views follow it. When the last
 * layer wears out, setType() turns it into the plain panel, which keeps the list from becoming
 * empty.
 */
#include "engine/cells/board_panel.h"

#include "engine/cells/trackers.h"
#include "engine/game_manager.h"
#include "engine/visual_manager.h"

namespace quillby {
namespace {

// Depths from the pieces, beyond one cell's size.
constexpr float kSkinDepth = 5;
// Belts lie one unit deeper than other back skins: at a cell size of 60 a belt is at 66, a plain
// back skin at 65 and the background at 70.
constexpr float kBeltDepth = 6;
constexpr float kBackgroundDepth = 10;

void releaseViews(PanelInfo& layer) {
  QVXUtils::release(layer.backPanel);
  QVXUtils::release(layer.frontPanel);
}

}  // namespace

BoardPanel::BoardPanel(PanelDefinition* newDefinition, int strength, Board& myMaster)
    : master(&myMaster), pi(std::make_shared<Layers>(Layers{{newDefinition, strength}})) {}

// Changes the kind of the top layer but neither its durability nor its views, so callers go on to
// createPanels().
void BoardPanel::setPnd(PanelDefinition* kind) {
  pi->back().pnd = kind;
  master->isActive = true;
  master->gm->notifyBoardHasChanged();
}

// The pointer leads into the present list and goes stale once a layer is added or removed, or
// createPanels() replaces the list.
PanelInfo* BoardPanel::findLayer(int typeNumber) const {
  const auto layer = std::ranges::find_if(
      *pi, [typeNumber](const PanelInfo& each) { return each.pnd->typeNumber == typeNumber; });
  return layer != pi->end() ? &*layer : nullptr;
}

void BoardPanel::initPanels() {
  createPanels();
  onPanelCreate();
}

void BoardPanel::setType(PanelDefinition* newDefinition, int strength, int newSkinTag) {
  // The old kind must get its hook before setPnd() overwrites it.
  onPanelDestroy();
  skinTag = newSkinTag;
  setPnd(newDefinition);
  durability() = strength;
  initPanels();
}

void BoardPanel::addType(PanelDefinition* newDefinition, int strength, bool addToExisting,
                         bool reOrder, int newSkinTag) {
  if (newDefinition == nullptr) {
    logging::error("Warning! null panel was given! please check your codes!");
    return;
  }
  if (PanelInfo* existing = addToExisting ? findLayer(newDefinition->typeNumber) : nullptr) {
    existing->durability += strength;
  } else {
    pi->push_back({newDefinition, strength});
    skinTag = newSkinTag != 0 ? newSkinTag : skinTag;
    setPnd(newDefinition);
  }
  if (!newDefinition->hasStartingPiece && master->isFilled()) {
    master->piece()->removePiece();
  }
  if (reOrder) {
    reorderMultiPanelsList();
  }
  createPanels();
  // The create hook goes to the top layer, and reordering may have put the new layer further down.
  if (pnd() == newDefinition) {
    onPanelCreate();
  }
}

void BoardPanel::setStrength(int strength) {
  durability() = strength;
  createPanels();
}

void BoardPanel::reorderMultiPanelsList() {
  // An insertion sort, since layers of one kind must keep their order.
  const auto number = [](const PanelInfo& layer) { return layer.pnd->typeNumber; };
  // The layers before this one are already sorted, and it is rotated in before the first higher
  // number: 2, 7, 4 becomes 2, 4, 7. The highest number ends on top and so takes the hits.
  for (auto layer = pi->begin(); layer != pi->end(); ++layer) {
    std::rotate(std::ranges::upper_bound(pi->begin(), layer, number(*layer), {}, number), layer,
                layer + 1);
  }
}

void BoardPanel::createPanels() {
  // Looks at the top layer again after each removal, so durabilities 2, -1, -1 from the bottom
  // leave just the 2. A negative layer under a sound top stays, and so does a top layer at exactly
  // 0.
  while (durability() < 0 && !is(panel_type::kBasic)) {
    if (pi->size() == 1) {
      // setType() comes back through createPanels() for the plain panel, so the views are complete
      // on return.
      setType(master->gm->panelTypes[panel_type::kBasic], 0);
      return;
    }
    // Must come before pop_back(), because it finds the views to release through the top layer.
    destroyPanels();
    pi->pop_back();
  }
  if (!pnd()->hasStartingPiece && master->isFilled()) {
    master->piece()->removePiece();
  }

  // A list that a belt brought here becomes this cell's own.
  pi = std::make_shared<Layers>(*pi);
  for (PanelInfo& layer : *pi) {
    releaseViews(layer);
    if (!layer.pnd->hasNoSkin && (&layer == &pi->back() || layer.pnd->showSkinUnderMultiPanels)) {
      layer.pnd->isInFront ? createFrontPanel(layer) : createBackPanel(layer);
    }
  }
  QVXUtils::release(defaultPanel);
  if (pnd()->hasDefaultPanel) {
    createDefaultPanel();
  }
  attachPanelScript();
}

void BoardPanel::destroyPanels() {
  releaseViews(pi->back());
  QVXUtils::release(defaultPanel);
}

void BoardPanel::createFrontPanel(PanelInfo& layer) const {
  // The tag says which quarter of a cage this is, or to which pair a gate belongs.
  const int type = layer.pnd->typeNumber;
  const bool byTag = type == panel_type::kSnowMonster || type == panel_type::kPortalAA ||
                     type == panel_type::kPortalBB;
  layer.frontPanel =
      createSkin(*layer.pnd, byTag ? skinTag : layer.durability, -(master->gm->size + kSkinDepth));
}

void BoardPanel::createBackPanel(PanelInfo& layer) const {
  const bool isBelt = layer.pnd->typeNumber == panel_type::kConveyorLeft ||
                      layer.pnd->typeNumber == panel_type::kConveyorRight;
  layer.backPanel = createSkin(*layer.pnd, layer.durability,
                               master->gm->size + (isBelt ? kBeltDepth : kSkinDepth));
}

void BoardPanel::createDefaultPanel() {
  const VisualManager& visuals = *QVXUtils::vm;
  // Colours the board like a chessboard: (2, 3) has parity 1 and takes the alternative template if
  // there is one, or else entry 1 of the list; (2, 4) takes entry 0.
  const std::size_t parity = (master->arrayRef.x + master->arrayRef.y) % 2;
  Template source;
  if (master->gm->isHexagon()) {
    source = visuals.defaultHexBackPanel;
  } else if (parity == 1 && visuals.defaultAltSquareBackPanel) {
    source = visuals.defaultAltSquareBackPanel;
  } else if (parity < visuals.defaultSquareBackPanel.size()) {
    source = visuals.defaultSquareBackPanel[parity];
  }
  if (!source) {
    logging::warn("no default panel template is provided");
    return;
  }
  defaultPanel = createView(source, master->gm->size + kBackgroundDepth);
}

Ref<Object> BoardPanel::createSkin(const PanelDefinition& kind, int number, float depth) const {
  // An empty list would make skinForDurability() return -1, so this check has to come first.
  if (!checkSkins(kind.skin)) {
    return nullptr;
  }
  Object& view = createView(kind.skin[skinForDurability(number, kind.skin.size())], depth);
  // A slate that shows its back hides whatever else is on the cell.
  view.setActive(kind.typeNumber == panel_type::kFlipSlate || !master->isFaceDown());
  return view;
}

Object& BoardPanel::createView(const Template& source, float depth) const {
  Object& view = QVXUtils::spawn(QVXUtils::panelPoolName, source, {}, &master->gm->object());
  view.localPosition = {Vec2(master->localPos), depth};
  QVXUtils::autoScalePanel(view);
  return view;
}

void BoardPanel::attachPanelScript() const {
  const PanelDefinition& kind = *pnd();
  // Touches go to the view that stands for the top layer, or to the background if its kind has no
  // skin.
  const Ref<Object> view = kind.hasNoSkin   ? defaultPanel
                           : kind.isInFront ? frontPanel()
                                            : backPanel();
  if (!view) {
    return;
  }
  // A view over a piece must not take the touches that are meant for the piece.
  if (view != frontPanel() || !kind.hasStartingPiece) {
    getOrAdd<BoxCollider>(*view);
  }
  getOrAdd<PanelTracker>(*view).arrayRef = master->arrayRef;
}

bool BoardPanel::gotHit() {
  return wearIf(pnd()->gotHit(*this));
}

bool BoardPanel::splashDamage() {
  return wearIf(pnd()->splashDamage(*this));
}

bool BoardPanel::splashDamage(Board& board) {
  return wearIf(pnd()->splashDamage(*this, board));
}

// Does not lower the durability itself; it acts on whatever value the kind's hook has left.
bool BoardPanel::wearIf(bool counted) {
  if (counted) {
    ForceDestryPanels();
  }
  return counted;
}

void BoardPanel::ForceDestryPanels() {
  // A layer is worn out at 0 here, whereas createPanels() drops it just below 0. The plain panel
  // stays at 0.
  if (durability() > 0 || is(panel_type::kBasic)) {
    createPanels();
    return;
  }
  if (pi->size() == 1) {
    setType(master->gm->panelTypes[panel_type::kBasic], 0);
  } else {
    destroyPanels();
    pi->pop_back();
    master->isActive = true;
    // The uncovered layer is now on top, so it gets its views and its create hook.
    initPanels();
  }
  // The cell may have opened to gravity.
  master->gm->unsettle();
}

// Spi must be an element of this cell's present list, not a copy, since its index comes from its
// address. The reference is stale afterwards.
void BoardPanel::ForceDestroySpecialPanelInfo(PanelInfo& Spi) {
  if (Spi.pnd->typeNumber == panel_type::kBasic) {
    return;
  }
  if (pi->size() == 1) {
    setType(master->gm->panelTypes[panel_type::kBasic], 0);
    return;
  }
  releaseViews(Spi);
  pi->erase(pi->begin() + (&Spi - pi->data()));
}

bool BoardPanel::allowsGravity() {
  if (pi->size() > 1) {
    // Portal layers are asked for the effect of asking, and their answer is dropped. The local
    // copy of the pointer keeps the list alive if a hook makes the cell replace its own.
    for (const auto layers = pi; const PanelInfo& layer : *layers) {
      if (layer.pnd->typeNumber == panel_type::kPortalAA) {
        layer.pnd->allowsGravity(*this);
      }
    }
  }
  return rulingKind().allowsGravity(*this);
}

PanelDefinition& BoardPanel::rulingKind() {
  // A face-down cell with several layers must have a flip slate among them, as the result of
  // findLayer() is used unchecked.
  return pi->size() > 1 && master->isFaceDown() ? *findLayer(panel_type::kFlipSlate)->pnd : *pnd();
}

}  // namespace quillby
