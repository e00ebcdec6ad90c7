#pragma once

#include <memory>

#include "engine/kinds/panel_definition.h"

namespace quillby {

/// One layer of a cell's panel stack.
struct PanelInfo {
  PanelDefinition* pnd = nullptr;
  /// The hits that it still takes; some kinds use it as a state.
  int durability = 0;
  Ref<Object> backPanel;
  Ref<Object> frontPanel;
};

/// The panel layers of one cell, with their views. The top layer answers every question and takes
/// every hit; a cell that has lost all others has the plain panel.
class BoardPanel {
 public:
  using Layers = std::vector<PanelInfo>;

  BoardPanel(PanelDefinition* newDefinition, int strength, Board& myMaster);
  BoardPanel(const BoardPanel&) = delete;
  BoardPanel& operator=(const BoardPanel&) = delete;

  Board* master;
  /// The board's background under the cell.
  Ref<Object> defaultPanel;
  /// Bottom first, and never empty. A belt hands the list itself from cell to cell.
  std::shared_ptr<Layers> pi;
  /// The corner of a cage, the face of a flip slate, or the pair of a portal.
  int skinTag = 0;

  // The top layer.
  [[nodiscard]] PanelDefinition* pnd() const { return pi->back().pnd; }
  void setPnd(PanelDefinition* kind);
  [[nodiscard]] int& durability() const { return pi->back().durability; }
  [[nodiscard]] Ref<Object>& backPanel() const { return pi->back().backPanel; }
  [[nodiscard]] Ref<Object>& frontPanel() const { return pi->back().frontPanel; }
  /// Whether the top layer is of the kind with this `panel_type` number.
  [[nodiscard]] bool is(int typeNumber) const { return pnd()->typeNumber == typeNumber; }
  /// The lowest layer of the kind with this `panel_type` number, or null.
  [[nodiscard]] PanelInfo* findLayer(int typeNumber) const;

  void initPanels();
  /// Replaces the top layer.
  void setType(PanelDefinition* newDefinition, int strength, int newSkinTag = 0);
  /// Adds a layer, or with `addToExisting` strengthens one of the same kind.
  void addType(PanelDefinition* newDefinition, int strength, bool addToExisting = true,
               bool reOrder = true, int newSkinTag = 0);
  void setStrength(int strength);
  /// Puts the layers in the order of the driver's table.
  void reorderMultiPanelsList();
  /// Drops layers below durability 0, and makes all the views anew.
  void createPanels();
  /// Releases the top layer's views and the background.
  void destroyPanels();

  /// Each tells whether the top layer took the hit.
  bool gotHit();
  bool splashDamage();
  bool splashDamage(Board& board);
  /// Removes the top layer if it is worn out, and brings the views up to date.
  void ForceDestryPanels();
  void ForceDestroySpecialPanelInfo(PanelInfo& Spi);

  void onPanelCreate() { pnd()->onPanelCreate(*this); }
  void onPanelDestroy() { pnd()->onPanelDestroy(*this); }
  /// Asking may send the cell's piece through a portal.
  bool allowsGravity();
  bool isMatchable() { return rulingKind().isMatchable(*this); }
  bool isSwitchable() { return rulingKind().isSwitchable(*this); }
  bool isDestructible() { return rulingKind().isDestructible(*this); }
  bool isStealable() { return rulingKind().isStealable(*this); }
  bool isFillable() { return rulingKind().isFillable(*this); }
  bool isSolid() { return rulingKind().isSolid(*this); }

 private:
  /// The top layer's kind, or a slate's while it shows its back and hides the layers on it.
  PanelDefinition& rulingKind();
  bool wearIf(bool counted);
  void createFrontPanel(PanelInfo& layer) const;
  void createBackPanel(PanelInfo& layer) const;
  void createDefaultPanel();
  void attachPanelScript() const;
  [[nodiscard]] Ref<Object> createSkin(const PanelDefinition& kind, int number, float depth) const;
  [[nodiscard]] Object& createView(const Template& source, float depth) const;
};

}  // namespace quillby
