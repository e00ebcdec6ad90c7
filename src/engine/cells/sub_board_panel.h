#pragma once

#include "engine/kinds/sub_panel_definition.h"

namespace quillby {

class Board;

/// How a wall lies. The slants run from top right to bottom left, and from top left to bottom
/// right.
enum class SubPanelType { Vertical, Horizontal, TRBL, TLBR };

/// The edge between two cells, which may hold a wall. One without a kind lets everything through.
class SubBoardPanel {
 public:
  int durability = 0;
  /// The cell below or to the left, and the cell above or to the right; null off the board.
  std::array<Board*, 2> masters{};
  SubPanelType spt = SubPanelType::Vertical;
  Ref<Object> subPanel;

  [[nodiscard]] SubPanelDefinition* spnd() const { return spndHidden; }
  void setSpnd(SubPanelDefinition* kind);
  void setType(SubPanelDefinition* newDefinition, int strength);
  void setStrength(int strength);
  void initPanels();
  void createPanels();
  void destroyPanels();
  void onPanelCreate();
  void onPanelDestroy();
  /// Has the board check look at both cells again.
  void activateMasters() const;

  /// Tells whether the wall took the hit.
  bool gotHit();
  bool allowsGravity() { return spndHidden == nullptr || spndHidden->allowsGravity(*this); }
  bool isMatchable() { return spndHidden == nullptr || spndHidden->isMatchable(*this); }
  bool isSwitchable() { return spndHidden == nullptr || spndHidden->isSwitchable(*this); }
  bool isSolid() { return spndHidden != nullptr && spndHidden->isSolid(*this); }

 private:
  void createSubPanel();

  SubPanelDefinition* spndHidden = nullptr;
};

/// The entry of a list of `skinCount` skins that shows a durability.
int skinForDurability(int durability, std::size_t skinCount);
/// Logs a kind without skins, and tells whether it has any.
bool checkSkins(const std::vector<Template>& skins);

}  // namespace quillby
