#pragma once

#include <set>
#include <span>

#include "data/level/level_file.h"
#include "platform/platform.h"

namespace quillby {

class Board;
class GameManager;
class WinningConditions;

/// The layout of the level being played, and the builder that turns the fresh grid into its
/// starting board. The type numbers in its arrays are those of the driver's tables.
class BoardLayout : public Component, public LevelLayout {
 public:
  struct PanelLimit {
    int randomLimit = 0;
  };

  /// The level that `LoadLevelInformation` reads.
  int currentLevel = 0;
  Ref<WinningConditions> wc;
  Ref<GameManager> gm;
  /// Replaces the level's panels by random ones.
  bool randomOnStart = false;
  /// By panel type: the most cells that a random layout gives it.
  std::vector<PanelLimit> randomPanelLimit;

  void setupGamePanels();
  void setupGameSubPanels();
  /// Sets kinds and colours only; the views come with `Board::init`.
  void setupGamePieces();
  void randomize();
  void LoadLevelInformation();

 private:
  void buildStack(Board& cell, int index);
  /// Tells whether the layout has decided the cell's colour.
  bool colourPiece(Board& cell, int index, int offset);
  void postPrestartMatch();
  bool findPrematches(int xPos, int yPos);
  /// Gives one of the pieces of a line another colour, the first of them if it can.
  void recolour(std::span<Board* const> candidates) const;
  int generateNumber();
  void setDefaultStrength(int position);

  std::vector<int> randomPanelCount;
  /// The cells whose colour the layout chose.
  std::set<const Board*> isManual;
};

}  // namespace quillby
