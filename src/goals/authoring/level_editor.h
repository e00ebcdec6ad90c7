#pragma once

#include "data/level/level_file.h"

namespace quillby {

/// The operations with which a designer changes a level's layout. The game never calls them.
///
/// `position` is an index into the per-cell arrays, or for a wall into the wall arrays; rows count
/// from the top. A toggle steps through the kinds and wraps around. A position or type that does
/// not exist throws `LevelFileError`.
class LevelEditor {
 public:
  explicit LevelEditor(LevelFile& level)
      : level_(level), info_(level.info), layout_(level.layout) {}

  // A new panel or wall gets its kind's default strength.
  void togglePanel(int position, int step);
  void setPanel(int position, int type);
  void clickAll(int step);
  void toggleMultiPanel(int position, int step, int layer);
  /// The layer just above the stack's top is added to it.
  void setMultiPanel(int position, int type, int layer);
  void setDefaultStrengthMultiPanel(int position, int layer);
  void togglePiece(int position, int step);
  void setPiece(int position, int type);
  void toggleColor(int position, int step);
  void toggleConvey(int row, int value);
  void toggleSnowSkin(int position, int value);

  void toggleSubPanelTB(int position, int step);
  void toggleSubPanelLR(int position, int step);
  void toggleSubPanelLRAlt(int position, int step);
  void setSubPanelTB(int position, int type);
  void setSubPanelLR(int position, int type);
  void setSubPanelLRAlt(int position, int type);

  // When the board changes size, its walls, belts and goal cells move with their cells.
  /// Deletes a row, counted from 1 at the top.
  void ShanHang(int shan_hang);
  /// Deletes a column, counted from 1 at the left.
  void ShanLie(int shan_lie);
  /// Adds a row of holes at the top and at the bottom, where there is none.
  void BuHang();
  /// Adds a column of holes at the left and at the right, where there is none.
  void BuQuanLie();

  /// Gives every hole its border skin.
  void BuQuanQita();
  /// Gives one hole the border skin that fits its neighbours.
  void ChangeStrength(int row, int column);

  void resetMe();
  /// The belts and the boss goal go too, since they cannot do without their holes and cells.
  void resetPanelOnly();
  void resetPieceOnly();
  void resetColorOnly();
  void resetSubPanelOnly();

  void SaveLevelInformation(const std::filesystem::path& file, int currentLevel) const;

 private:
  /// `index` itself, once it is known to lie below `count`.
  static int checked(std::string_view what, int index, int count);
  [[nodiscard]] int cell(int position) const;
  [[nodiscard]] int slot(int position) const;
  void setWall(std::vector<int>& types, std::vector<int>& strengths, int position, int type);
  static void setDefaultStrengthSubPanel(int position, const std::vector<int>& types,
                                         std::vector<int>& strengths);

  LevelFile& level_;
  LevelInfo& info_;
  LevelLayout& layout_;
};

}  // namespace quillby
