#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/level/level_goals.h"

namespace quillby {

/// Thrown for a level that cannot be read, played or saved. The message is one line that names the
/// file and the element.
class LevelFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The size and the colours of a board.
struct LevelInfo {
  static constexpr int kLongestSide = 20;

  int boardWidth = 4;
  int boardHeight = 4;
  /// How many of the ordinary colours are in play.
  int NumOfActiveType = 3;
  /// The driver draws colours by `typeWeight` instead of evenly.
  bool isRandomtype = false;
  std::vector<int> typeWeight;

  [[nodiscard]] bool contains(Cell cell) const {
    return cell.x >= 0 && cell.x < boardWidth && cell.y >= 0 && cell.y < boardHeight;
  }
  /// Per-cell arrays run row by row from the top.
  [[nodiscard]] int cellIndex(Cell cell) const {
    return (boardHeight - 1 - cell.y) * boardWidth + cell.x;
  }
  [[nodiscard]] Cell cellAt(int index) const {
    return {index % boardWidth, boardHeight - 1 - index / boardWidth};
  }
  [[nodiscard]] int cellCount() const { return boardWidth * boardHeight; }
  /// Wall arrays run row by row from the bottom, over a grid one larger each way.
  [[nodiscard]] int wallIndex(Cell slot) const { return slot.y * (boardWidth + 1) + slot.x; }
  [[nodiscard]] int wallCount() const { return (boardWidth + 1) * (boardHeight + 1); }

  bool operator==(const LevelInfo&) const = default;
};

/// What stands on each cell and wall slot when a level starts. In a checked level every array has
/// its full length, also where the file left it out.
struct LevelLayout {
  /// The stacked layers of a cell, lowest first; none for a cell of one layer.
  struct MultiPanelArray {
    std::vector<int> panelArray;
    std::vector<int> pStrength;

    bool operator==(const MultiPanelArray&) const = default;
  };

  /// The weights, by colour slot, from which a cell's first piece is drawn.
  struct WeightedLayout {
    bool useWeights = false;
    std::vector<int> weights;

    bool operator==(const WeightedLayout&) const = default;
  };

  // By `LevelInfo::cellIndex`.
  std::vector<int> panelArray;
  std::vector<int> pStrength;
  std::vector<MultiPanelArray> multiPanelArray;
  std::vector<int> pieceArray;
  /// A fixed colour slot plus one; 0 for none.
  std::vector<int> colorArray;
  std::vector<WeightedLayout> colorWeight;
  /// The cell starts without a piece.
  std::vector<bool> EmptyPieceArray;
  /// The skin tag of a cage, flip slate or paired portal.
  std::vector<int> snowPanelSkinArray;

  /// For each row from the top: 0, or the direction of its belt, 1 or -1.
  std::vector<int> conveyRowArray;

  // Wall types and strengths, by `LevelInfo::wallIndex`.
  std::vector<int> subPanelTBArray;
  std::vector<int> spTBStrength;
  std::vector<int> subPanelLRArray;
  std::vector<int> spLRStrength;
  /// The second slanted side of a hexagon. Files do not carry these two.
  std::vector<int> subPanelLRAltArray;
  std::vector<int> spLRAltStrength;

  /// Plain cells with nothing on them.
  static LevelLayout blank(const LevelInfo& size);
  /// The layers of a cell, whether it has one or several.
  [[nodiscard]] MultiPanelArray layersAt(int index) const;
  [[nodiscard]] bool hasPanel(int index, int type) const;

  bool operator==(const LevelLayout&) const = default;
};

/// One level, as its XML file holds it. docs/level-format.md describes the file.
struct LevelFile {
  LevelInfo info;
  LevelLayout layout;
  LevelGoals goals;
  /// The ordinary piece's weight for each colour slot.
  std::vector<int> normalWeights = std::vector<int>(colour_slot::kListLength);

  /// Who checks a level. On hexagons, where lines run along slants, the fixed colours of a level
  /// laid out for square boards may line up; there the game gives them other colours, and only an
  /// author is told.
  enum class Reader { Game, Author };

  /// Reads and checks a level; `name` is for the error. All four throw `LevelFileError`.
  static LevelFile parse(std::string_view xml, std::string_view name);
  static LevelFile load(const std::filesystem::path& file);
  /// Requires everything that the game relies on.
  void check(std::string_view name, Reader reader = Reader::Game) const;
  /// Checks the level and then replaces the file, so a saved level always loads.
  void save(const std::filesystem::path& file, int levelNumber) const;

  [[nodiscard]] std::string serialise(int levelNumber) const;

  bool operator==(const LevelFile&) const = default;
};

}  // namespace quillby
