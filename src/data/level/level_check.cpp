#include <fmt/format.h>

#include <map>

#include "data/level/level_fields.h"
#include "data/level/level_text.h"
#include "platform/platform.h"

namespace quillby {
namespace {

/// Small enough that no sum or product which the game forms of a level's numbers overflows.
constexpr int kLargestCount = 1'000'000;
constexpr int kLargestScore = 1'000'000'000;
constexpr int kLongestList = 64;
constexpr int kLeastBossBlood = 3;
constexpr int kCageCells = 4;
/// A freed monster stamps four prints in different columns and rows, away from the edges.
constexpr int kCageBoardWidth = 8;
constexpr int kCageBoardHeight = 7;

template <class... Args>
void require(bool holds, std::string_view element, fmt::format_string<Args...> fault,
             Args&&... args) {
  if (!holds) {
    throw LevelFileError(
        fmt::format("{}: {}", element, fmt::format(fault, std::forward<Args>(args)...)));
  }
}

void requireRange(std::string_view element, int value, int low, int high) {
  require(value >= low && value <= high, element, "{} is not from {} to {}", value, low, high);
}

void requireRange(std::string_view element, const std::vector<int>& values, int low, int high) {
  for (const int value : values) {
    requireRange(element, value, low, high);
  }
}

/// A list by colour or kind may be too long only if the entries beyond the last kind ask nothing.
template <class T>
void requireKinds(std::string_view element, const std::vector<T>& values, int kinds) {
  require(std::ssize(values) <= kLongestList, element, "has {} entries", values.size());
  for (int i = 0; i < std::ssize(values); ++i) {
    requireRange(element, values[i], 0, kLargestCount);
    require(i < kinds || values[i] == T{}, element, "entry {} is set, but there are {} kinds", i,
            kinds);
  }
}

/// Goes through a level, from the sizes that make it safe to index to the rules of its mechanics.
class LevelCheck {
 public:
  explicit LevelCheck(const LevelFile& level)
      : level_(level), info_(level.info), layout_(level.layout), goals_(level.goals) {}

  void run() const {
    lengths();
    colours();
    typeNumbers();
    counts();
    goalCells("treasureGoal", goals_.treasureGoal);
    goalCells("upMonsterGoal", goals_.upMonsterGoal);
    belts();
    boss();
    cages();
    gates();
    noCircles(panel_type::kPortalA, panel_type::kPortalB, &Layer::strength);
    noCircles(panel_type::kPortalAA, panel_type::kPortalBB, &Layer::tag);
    potsAndJellies();
  }

 private:
  struct Layer {
    Cell cell;
    int strength = 0;
    int tag = 0;
    bool onTop = false;
    /// The element that the layer stands in, and its cell.
    std::string place;
  };

  /// The layers of a kind in the order in which the game finds them: by column, from the bottom.
  [[nodiscard]] std::vector<Layer> layersOf(int type) const {
    std::vector<Layer> found;
    for (int i = 0; i < info_.cellCount(); ++i) {
      const Cell cell{i / info_.boardHeight, i % info_.boardHeight};
      const int index = info_.cellIndex(cell);
      const auto stack = layout_.layersAt(index);
      const bool stacked = !layout_.multiPanelArray[index].panelArray.empty();
      // The cells of a belt are built without their tags.
      const bool onBelt = layout_.conveyRowArray[index / info_.boardWidth] != 0;
      for (std::size_t layer = 0; layer < stack.panelArray.size(); ++layer) {
        if (stack.panelArray[layer] == type) {
          found.push_back({cell, stack.pStrength[layer],
                           onBelt ? 0 : layout_.snowPanelSkinArray[index],
                           layer + 1 == stack.panelArray.size(),
                           fmt::format("{} at {},{}", stacked ? "multiPanelArray" : "panelArray",
                                       cell.x, cell.y)});
        }
      }
    }
    return found;
  }

  void lengths() const {
    const LevelFile model{.layout = LevelLayout::blank(info_)};
    for (const LevelField& field : LevelField::ofMap().subspan(1)) {
      const std::size_t has = field.entries(level_).size();
      const std::size_t needs = field.entries(model).size();
      require(has == needs, field.name, "has {} entries, but the board needs {}", has, needs);
    }
  }

  void colours() const {
    requireRange("NumOfActiveType", info_.NumOfActiveType, 1, colour_slot::kCount);
    requireKinds("typeWeight", info_.typeWeight, colour_slot::kCount);
    requireKinds("normalPiece", level_.normalWeights, colour_slot::kListLength);
    requireRange("colorArray", layout_.colorArray, 0, info_.NumOfActiveType);
    for (const auto& cell : layout_.colorWeight) {
      requireKinds("colorWeightString", cell.weights, colour_slot::kListLength);
      require(!cell.useWeights || !cell.weights.empty(), "colorWeightString", "a cell is empty");
    }
  }

  void typeNumbers() const {
    requireRange("panelArray", layout_.panelArray, 0, panel_type::kCount - 1);
    requireRange("pStrength", layout_.pStrength, -1, kLargestCount);
    requireRange("pieceArray", layout_.pieceArray, 0, piece_type::kCount - 1);
    for (const auto& stack : layout_.multiPanelArray) {
      require(std::ssize(stack.panelArray) <= panel_type::kCount, "multiPanelArray",
              "a cell has {} layers", stack.panelArray.size());
      requireRange("multiPanelArray", stack.panelArray, 0, panel_type::kCount - 1);
      requireRange("multiPanelArray", stack.pStrength, -1, kLargestCount);
    }
    requireRange("subPanelTBString", layout_.subPanelTBArray, 0, wall_type::kCount - 1);
    requireRange("subPanelTBString", layout_.spTBStrength, -1, kLargestCount);
    requireRange("subPanelLRString", layout_.subPanelLRArray, 0, wall_type::kCount - 1);
    requireRange("subPanelLRString", layout_.spLRStrength, -1, kLargestCount);
    requireRange("snowMonsterSkinString", layout_.snowPanelSkinArray, 0, kLargestCount);
  }

  void counts() const {
    for (const LevelField& field : LevelField::ofTarget()) {
      const std::string value = field.isList ? "" : field.entries(level_).front();
      const bool isNumber = !value.empty() && value != "True" && value != "False";
      if (isNumber) {
        const int most = field.name.starts_with("score") ? kLargestScore : kLargestCount;
        const auto number = level_text::as<float>(value);
        require(number >= 0 && number <= static_cast<float>(most), field.name,
                "{} is not from 0 to {}", value, most);
      }
    }
    require(!goals_.isTimerGame || goals_.TimeGiven > 0, "TimeGiven", "must be above 0");
    require(!goals_.isMaxMovesGame || goals_.allowedMoves > 0, "allowedMoves", "must be above 0");
    require(!goals_.isHaveAttackCount || goals_.AttackCount > 0, "AttackCount", "must be above 0");
    requireKinds("numToGet", goals_.numToGet, colour_slot::kCount);
    requireKinds("spawnTreasuerType", goals_.spawnTreasuerType, kTreasureKinds);
    requireKinds("numOfupMonster", goals_.numOfupMonster, colour_slot::kOrdinaryCount);
    requireKinds("upMonsterCollected", goals_.upMonsterCollected, colour_slot::kOrdinaryCount);
  }

  void goalCells(std::string_view element, const std::vector<Cell>& cells) const {
    for (const Cell cell : cells) {
      require(info_.contains(cell), element, "{},{} is off the board", cell.x, cell.y);
    }
  }

  void belts() const {
    requireRange("conveyRowString", layout_.conveyRowArray, -1, 1);
    for (int row = 0; row < info_.boardHeight; ++row) {
      const int first = row * info_.boardWidth;
      const bool framed = layout_.hasPanel(first, panel_type::kEmpty) &&
                          layout_.hasPanel(first + info_.boardWidth - 1, panel_type::kEmpty);
      require(framed || layout_.conveyRowArray[row] == 0, "conveyRowString",
              "the belt at y = {} needs a hole at each end", info_.cellAt(first).y);
    }
  }

  void boss() const {
    const auto layers = layersOf(panel_type::kBoss);
    require(goals_.isBossGame != layers.empty(), "isBossGame",
            "must be True exactly when the board has boss cells");
    if (goals_.isBossGame) {
      requireRange("totalbloodcount", goals_.totalbloodcount, kLeastBossBlood, kLargestCount);
    }
    constexpr int kPhases = panel_type::defaultStrength(panel_type::kBoss);
    for (const Layer& layer : layers) {
      require(layer.strength == kPhases && layer.onTop, layer.place,
              "a boss cell must be a top layer with pStrength {}", kPhases);
    }
  }

  void cages() const {
    std::vector<int> sizes;
    for (const Layer& layer : layersOf(panel_type::kSnowMonster)) {
      require(goals_.isSnowMonsterGame, "isSnowMonsterGame", "must be True on a board with cages");
      require(layer.strength >= 0 && layer.strength <= std::ssize(sizes), layer.place,
              "cages must be numbered 0, 1, ... in pStrength, by column from the bottom left");
      require(layer.tag >= 1 && layer.tag <= kCageCells, "snowMonsterSkinString",
              "the cage cell at {},{} needs a skin from 1 to {}, and no belt", layer.cell.x,
              layer.cell.y, kCageCells);
      sizes.resize(std::max<std::size_t>(sizes.size(), layer.strength + 1));
      ++sizes[layer.strength];
    }
    for (std::size_t cage = 0; cage < sizes.size(); ++cage) {
      require(sizes[cage] == kCageCells, "panelArray", "cage {} has {} cells instead of {}", cage,
              sizes[cage], kCageCells);
      require(info_.boardWidth >= kCageBoardWidth && info_.boardHeight >= kCageBoardHeight,
              "isSnowMonsterGame", "cages need a Width of {} and a Height of {} or more",
              kCageBoardWidth, kCageBoardHeight);
    }
  }

  void gates() const {
    std::map<int, std::pair<int, int>> ends;
    for (const Layer& layer : layersOf(panel_type::kPortalAA)) {
      ++ends[layer.tag].first;
    }
    for (const Layer& layer : layersOf(panel_type::kPortalBB)) {
      ++ends[layer.tag].second;
    }
    for (const auto& [tag, count] : ends) {
      require(count == std::pair{1, 1}, "snowMonsterSkinString",
              "portal tag {} has {} entrances and {} exits instead of one of each", tag,
              count.first, count.second);
    }
  }

  /// Pieces that fell from an exit straight into its own entrance would go round for ever.
  void noCircles(int entranceType, int exitType, int Layer::* pair) const {
    auto stops = layersOf(panel_type::kBlock);
    std::ranges::copy(layersOf(panel_type::kEmptyNoFalling), std::back_inserter(stops));
    for (const Layer& entrance : layersOf(entranceType)) {
      for (const Layer& exit : layersOf(exitType)) {
        const auto isBelowExit = [&](Cell cell) {
          return cell.x == exit.cell.x && cell.y < exit.cell.y;
        };
        const bool stopped = std::ranges::any_of(stops, [&](const Layer& stop) {
          return isBelowExit(stop.cell) && stop.cell.y > entrance.cell.y;
        });
        require(entrance.*pair != exit.*pair || !isBelowExit(entrance.cell) || stopped, exit.place,
                "a portal's exit drops pieces into its own entrance");
      }
    }
  }

  void potsAndJellies() const {
    for (const Layer& layer : layersOf(panel_type::kFlowerpot)) {
      require(layer.cell.y + 1 < info_.boardHeight, layer.place, "a pot needs a cell above it");
    }
    for (const Layer& layer : layersOf(panel_type::kColorJelly)) {
      require(layer.strength >= 1 && layer.strength <= colour_slot::kCount, layer.place,
              "a colour jelly's pStrength is its colour, from 1 to {}", int{colour_slot::kCount});
    }
  }

  const LevelFile& level_;
  const LevelInfo& info_;
  const LevelLayout& layout_;
  const LevelGoals& goals_;
};

}  // namespace

void LevelFile::check(std::string_view name) const {
  level_text::within(name, [this] { LevelCheck(*this).run(); });
}

}  // namespace quillby
