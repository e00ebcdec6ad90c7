#include <fmt/format.h>

#include <map>
#include <ranges>

#include "data/level/level_fields.h"
#include "data/level/level_text.h"
#include "data/settings.h"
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
/// The screen shows this many columns and rows of cells round the middle of the board.
constexpr int kShownSide = 9;
/// With two colours dropping in, a full board lines up again with nearly every refill and does not
/// come to rest; with three it does, if slowly.
constexpr int kLeastDroppingColours = 3;
constexpr int kLine = 3;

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
  LevelCheck(const LevelFile& level, LevelFile::Reader reader)
      : level_(level),
        info_(level.info),
        layout_(level.layout),
        goals_(level.goals),
        reader_(reader) {}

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
    lines();
    fixedColours();
    fitsTheScreen();
    droppingColours();
    goals();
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
      for (std::size_t layer = 0; layer < stack.panelArray.size(); ++layer) {
        if (stack.panelArray[layer] == type) {
          found.push_back({cell, stack.pStrength[layer], tagAt(index),
                           layer + 1 == stack.panelArray.size(),
                           fmt::format("{} at {},{}", stacked ? "multiPanelArray" : "panelArray",
                                       cell.x, cell.y)});
        }
      }
    }
    return found;
  }

  /// The tag that the game gives the slate, gate or cage of a cell.
  [[nodiscard]] int tagAt(int index) const {
    // The cells of a belt are built without their tags.
    const bool onBelt = layout_.conveyRowArray[index / info_.boardWidth] != 0;
    return onBelt ? 0 : layout_.snowPanelSkinArray[index];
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
    // The colours are drawn from the whole list, so none beyond those in play may have a weight.
    requireKinds("typeWeight", info_.typeWeight, info_.NumOfActiveType);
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
    require(std::ssize(cells) <= info_.cellCount(), element,
            "has {} entries, but the board has {} cells", cells.size(), info_.cellCount());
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

  [[nodiscard]] bool isHole(int index) const {
    return layout_.hasPanel(index, panel_type::kEmpty) ||
           layout_.hasPanel(index, panel_type::kEmptyNoFalling);
  }

  /// Whether a piece that can be swapped may ever stand in the cell: the top layer that either
  /// holds one or keeps pieces out for good decides, and the plain layer under every stack holds
  /// one.
  [[nodiscard]] bool canHoldAPiece(Cell cell) const {
    const auto layers = layout_.layersAt(info_.cellIndex(cell)).panelArray;
    for (const int type : layers | std::views::reverse) {
      if (panel_type::holds(type) != panel_type::Hold::Covers) {
        return panel_type::holds(type) == panel_type::Hold::Piece;
      }
    }
    return true;
  }

  [[nodiscard]] static bool isSquare() {
    return Settings::current().boardType == BoardType::Square;
  }

  /// The lines along which pieces match: columns, and rows or the two slants of a hexagon.
  [[nodiscard]] static std::vector<Cell (*)(Cell)> lineSteps() {
    if (isSquare()) {
      return {[](Cell c) { return Cell{c.x, c.y + 1}; }, [](Cell c) { return Cell{c.x + 1, c.y}; }};
    }
    // Even columns stand half a cell higher than odd ones.
    return {[](Cell c) { return Cell{c.x, c.y + 1}; },
            [](Cell c) { return Cell{c.x + 1, c.y + (c.x % 2 == 0 ? 1 : 0)}; },
            [](Cell c) { return Cell{c.x + 1, c.y - (c.x % 2 == 0 ? 0 : 1)}; }};
  }

  /// The cells with which a piece can be swapped.
  [[nodiscard]] static std::vector<Cell> neighbours(Cell c) {
    if (isSquare()) {
      return {{c.x, c.y + 1}, {c.x, c.y - 1}, {c.x + 1, c.y}, {c.x - 1, c.y}};
    }
    const int low = c.y - (c.x % 2 == 0 ? 0 : 1);
    return {{c.x, c.y + 1}, {c.x, c.y - 1},     {c.x + 1, low},
            {c.x - 1, low}, {c.x + 1, low + 1}, {c.x - 1, low + 1}};
  }

  [[nodiscard]] bool isOpen(Cell cell) const { return info_.contains(cell) && canHoldAPiece(cell); }

  /// Three cells in a line that can hold pieces, and a fourth beside them, whose piece a swap
  /// brings into the line.
  [[nodiscard]] bool hasRoomForALine() const {
    const auto steps = lineSteps();
    for (int i = 0; i < info_.cellCount(); ++i) {
      for (const auto step : steps) {
        std::vector<Cell> line{info_.cellAt(i)};
        while (std::ssize(line) < kLine && isOpen(line.back())) {
          line.push_back(step(line.back()));
        }
        if (std::ssize(line) < kLine || !isOpen(line.back())) {
          continue;
        }
        for (const Cell cell : line) {
          for (const Cell next : neighbours(cell)) {
            if (isOpen(next) && std::ranges::find(line, next) == line.end()) {
              return true;
            }
          }
        }
      }
    }
    return false;
  }

  void lines() const {
    const bool small =
        info_.cellCount() <= kLine || (info_.boardWidth < kLine && info_.boardHeight < kLine);
    const std::string_view shortSide = info_.boardWidth <= info_.boardHeight ? "Width" : "Height";
    require(hasRoomForALine(), small ? shortSide : "panelArray",
            "no line of {} can ever form by a swap on this board: it needs {} cells in a line that "
            "can hold pieces, and one more beside them",
            kLine, kLine);
  }

  /// The one colour, from 1, that a cell's first piece can take when its mix leaves only one
  /// colour in play, or 0.
  [[nodiscard]] int onlyColourOf(const LevelLayout::WeightedLayout& mix) const {
    const auto inPlay = mix.weights | std::views::take(info_.NumOfActiveType);
    const auto above0 = [](int weight) { return weight > 0; };
    if (!mix.useWeights || std::ranges::count_if(inPlay, above0) != 1) {
      return 0;
    }
    return static_cast<int>(std::ranges::find_if(inPlay, above0) - inPlay.begin()) + 1;
  }

  /// The colour, from 1, that an ordinary piece which a line can take in at the start is sure to
  /// have, or 0: its fixed colour, or the only colour in play of its mix.
  [[nodiscard]] int fixedColourAt(Cell cell) const {
    if (!info_.contains(cell)) {
      return 0;
    }
    const int index = info_.cellIndex(cell);
    const int top = layout_.layersAt(index).panelArray.back();
    // Ice keeps its piece in place but in play; the other covers keep theirs out of play, and so
    // does a slate anywhere in the stack that starts face down.
    const bool faceDown = layout_.hasPanel(index, panel_type::kFlipSlate) && tagAt(index) != 0;
    const bool inPlay =
        (top == panel_type::kLocked || panel_type::holds(top) == panel_type::Hold::Piece) &&
        !faceDown;
    const bool startsEmpty = !layout_.EmptyPieceArray.empty() && layout_.EmptyPieceArray[index];
    if (!inPlay || startsEmpty || layout_.pieceArray[index] != piece_type::kNormal) {
      return 0;
    }
    return layout_.colorArray[index] != 0 ? layout_.colorArray[index]
                                          : onlyColourOf(layout_.colorWeight[index]);
  }

  /// No line stands at the start that the game could not break by giving a piece another colour.
  void fixedColours() const {
    if (reader_ == LevelFile::Reader::Game && !isSquare()) {
      return;
    }
    for (int i = 0; i < info_.cellCount(); ++i) {
      const Cell first = info_.cellAt(i);
      for (const auto step : lineSteps()) {
        const std::array line{first, step(first), step(step(first))};
        const int colour = fixedColourAt(first);
        const bool linesUp = colour != 0 && std::ranges::all_of(line, [&](Cell cell) {
                               return fixedColourAt(cell) == colour;
                             });
        // The game does not recolour a piece drawn from its cell's mix either.
        const bool mixed = linesUp && std::ranges::any_of(line, [&](Cell cell) {
                             return layout_.colorArray[info_.cellIndex(cell)] == 0;
                           });
        require(!linesUp, mixed ? "colorWeightString" : "colorArray",
                "the fixed colours at {},{}, {},{} and {},{} line up{}{}, so the board would start "
                "with a line",
                line[0].x, line[0].y, line[1].x, line[1].y, line[2].x, line[2].y,
                isSquare() ? "" : " on hexagons",
                mixed ? " (a mix with one colour in play fixes it)" : "");
      }
    }
  }

  void fitsTheScreen() const {
    // Twice the distance from the middle, in cells.
    const auto outside = [](int at, int side) { return std::abs(2 * at - side + 1) >= kShownSide; };
    for (int i = 0; i < info_.cellCount(); ++i) {
      const Cell cell = info_.cellAt(i);
      const bool wide = outside(cell.x, info_.boardWidth);
      require(isHole(i) || !(wide || outside(cell.y, info_.boardHeight)), wide ? "Width" : "Height",
              "the screen shows the middle {} columns and rows of a board, and the cell at {},{} "
              "lies outside them; make it a hole",
              kShownSide, cell.x, cell.y);
    }
  }

  /// The colours that drop in. A piece that falls in draws from the ordinary piece's weights; one
  /// that appears in its cell, the first pieces of the board and those of a reshuffle draw from
  /// `typeWeight` when the level has it.
  void droppingColours() const {
    const auto above0 = [](auto&& weights) {
      return std::ranges::count_if(weights, [](int weight) { return weight > 0; });
    };
    const auto weighted = above0(level_.normalWeights | std::views::take(info_.NumOfActiveType));
    // Without any weight the colours in play drop evenly.
    const bool byWeight = weighted > 0;
    const auto falling = byWeight ? weighted : info_.NumOfActiveType;
    const auto requireEnough = [](std::string_view element, std::ptrdiff_t colours) {
      require(colours >= kLeastDroppingColours, element,
              "the colours that drop in are {}, and the board needs {} or more to come to rest",
              colours, kLeastDroppingColours);
    };
    requireEnough(byWeight ? "normalPiece" : "NumOfActiveType", falling);
    if (info_.isRandomtype) {
      requireEnough("typeWeight", above0(info_.typeWeight));
    }
  }

  struct Goal {
    bool enabled;
    /// The level ends as soon as this goal is met.
    bool endsTheLevel;
    bool metAtTheStart;
    /// The element that says how much is asked.
    std::string_view asked;
  };

  [[nodiscard]] std::array<Goal, 14> goalsAtTheStart() const {
    const auto noneAbove0 = [](const std::vector<int>& counts, int kinds) {
      return std::ranges::none_of(counts | std::views::take(kinds),
                                  [](int count) { return count > 0; });
    };
    const LevelGoals& g = goals_;
    // Roaming monsters hold the colour goal back, unless a bear without life stands for it.
    const bool coloursMet =
        noneAbove0(g.numToGet, info_.NumOfActiveType) &&
        (g.isAttackBearGame || !g.isRandomMonsterGame || g.randomMonsterNeed <= 0);
    return {{
        {g.isGetTypesGame, g.typeEndsGame, coloursMet, "numToGet"},
        {g.isRandomMonsterGame, false, g.randomMonsterNeed <= 0, "randomMonsterNeed"},
        {g.isTreasureGame, g.treasureEndsGame, noneAbove0(g.spawnTreasuerType, kTreasureKinds),
         "spawnTreasuerType"},
        {g.isClearShadedGame, g.shadesEndsGame, g.shadesRequiredNeed <= 0, "shadesRequiredNeed"},
        // The boss has cells and blood, as seen to above.
        {g.isBossGame, g.bossEndGame, false, "totalbloodcount"},
        {g.isUpMonsterGame, g.upMonsterEndsGame,
         noneAbove0(g.upMonsterCollected, colour_slot::kOrdinaryCount), "upMonsterCollected"},
        {g.isLollipopGame, false, g.lollipopNeed <= 0, "lollipopNeed"},
        {g.isChristmasTreeGame, g.christmasTreeEndsGame, g.christmasTreeRequiredNeed <= 0,
         "christmasTreeRequiredNeed"},
        {g.isColorJellyGame, g.isColorJellyEnd, g.needColorJelly <= 0, "needColorJelly"},
        {g.isCollectSpecialHV, false, g.SpecialHVNeed <= 0, "SpecialHVNeed"},
        {g.isCollectSpecialBoom, false, g.SpecialBoomNeed <= 0, "SpecialBoomNeed"},
        {g.isCollectSpecialRainbow, false, g.SpecialRainbowNeed <= 0, "SpecialRainbowNeed"},
        {g.isCollectSilverCoin, false, g.silverCoinNeed <= 0, "silverCoinNeed"},
        {g.isCollectChocolate, false, g.chocolateNeed <= 0, "chocolateNeed"},
    }};
  }

  /// A goal that ends the level once it is met must not be met at the start.
  void goals() const {
    const auto goals = goalsAtTheStart();
    for (const Goal& goal : goals) {
      require(!goal.enabled || !goal.endsTheLevel || !goal.metAtTheStart, goal.asked,
              "asks for nothing, and the level ends once this goal is met, so it ends before the "
              "first move");
    }
    require(goals_.isScoreGame ||
                std::ranges::any_of(goals, [](const Goal& goal) { return goal.enabled; }),
            "LevelTarget", "sets no goal, so the level would be won without a move that matters");
    require(!goals_.isMultiCollectGame ||
                std::ranges::any_of(
                    goals, [](const Goal& goal) { return goal.enabled && !goal.metAtTheStart; }),
            "isMultiCollectGame",
            "the level ends once every goal is met, and no goal asks for anything, so it ends "
            "before the first move");
  }

  const LevelFile& level_;
  const LevelInfo& info_;
  const LevelLayout& layout_;
  const LevelGoals& goals_;
  LevelFile::Reader reader_;
};

}  // namespace

void LevelFile::check(std::string_view name, Reader reader) const {
  level_text::within(name, [this, reader] { LevelCheck(*this, reader).run(); });
}

}  // namespace quillby
