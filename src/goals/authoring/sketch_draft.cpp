/*
 * Collects the lines of one level and builds the `LevelFile` from them. `take` sorts a line by its
 * first word into goals, weights, mixes, rows or stored `set` lines. Nothing is placed on a board
 * until `build`, so a mix may be defined below the rows that use it. `build` lays out the cells,
 * numbers the cages, picks the colours, fills in missing goal cells and then applies the `set`
 * lines; the later steps read what the earlier ones wrote. Grid lines run from the top, while a
 * cell's y counts up from the bottom.
 */
#include "goals/authoring/sketch_draft.h"

#include <span>

#include "data/level/level_text.h"
#include "goals/authoring/level_editor.h"
#include "goals/authoring/sketch.h"
#include "goals/authoring/sketch_goals.h"
#include "platform/platform.h"

namespace quillby::sketch {
namespace {

using Words = std::span<const std::string>;

constexpr int kUsualColours = 5;

// Gives the first `count` slots the usual weight and the others 0, at full list length: 3 becomes
// 10, 10, 10, 0 and so on.
std::vector<int> firstColours(int count) {
  std::vector<int> weights(std::clamp(count, 0, colour_slot::kOrdinaryCount), kUsualWeight);
  weights.resize(colour_slot::kListLength);
  return weights;
}

/// A count such as "5", or letters with or without weights: "b y r:20".
std::vector<int> readWeights(Words words) {
  std::vector<int> weights(colour_slot::kListLength);
  for (const std::string& word : words) {
    const std::size_t slot = kColourLetters.find(word.front());
    // A digit is a count when it is the sole word; in `3 b` it is refused below, as no colour has
    // that letter.
    const bool isCount = word.size() == 1 && word >= "1" && word <= "6";
    if (isCount && words.size() == 1) {
      return firstColours(level_text::as<int>(word));
    }
    if (slot == std::string_view::npos || (word.size() > 1 && word[1] != ':')) {
      throw LevelFileError(level_text::quoted(word) + " is not a colour such as r or r:20");
    }
    // `b y r:20` gives 10 to slots 0 and 1, and 20 to slot 3. A colour named twice keeps the last
    // weight.
    weights[slot] = word.size() > 1 ? level_text::as<int>(word.substr(2)) : kUsualWeight;
  }
  return weights;
}

const std::string& only(Words values) {
  if (values.size() != 1) {
    throw LevelFileError("this line takes one value");
  }
  return values.front();
}

/// How many slots it takes to reach the list's last entry above 0.
int slotsUsed(const std::vector<int>& bySlot) {
  // The search runs from the back: in 10, 0, 10, 0 it stops at slot 2, which makes 3. A list with
  // nothing above 0 gives 0.
  const auto last = std::find_if(bySlot.rbegin(), bySlot.rend(), [](int n) { return n > 0; });
  return static_cast<int>(bySlot.rend() - last);
}

/// Numbers the cages, which are blocks of two by two, and gives each cell its corner's skin.
void numberCages(LevelFile& level) {
  // Skins 1 to 4 are upper left, upper right, lower left and lower right, since y grows upwards.
  constexpr std::array<Cell, 4> kCornerBySkin{{{0, 1}, {1, 1}, {0, 0}, {1, 0}}};
  LevelLayout& layout = level.layout;
  const auto isOpenCage = [&](Cell cell) {
    const int index = level.info.cellIndex(cell);
    // `contains` must come before the lookups, since a corner can lie past the board's edge. A
    // skin of 0 marks a cell that no cage has claimed.
    return level.info.contains(cell) && layout.hasPanel(index, panel_type::kSnowMonster) &&
           layout.snowPanelSkinArray[index] == 0;
  };
  const auto assign = [&](int index, int cage, int skin) {
    auto& stack = layout.multiPanelArray[index];
    const auto layer = std::ranges::find(stack.panelArray, panel_type::kSnowMonster);
    (stack.panelArray.empty() ? layout.pStrength[index]
                              : stack.pStrength[layer - stack.panelArray.begin()]) = cage;
    layout.snowPanelSkinArray[index] = skin;
  };
  // Goes up the columns from the left, so the first unclaimed cell of a block is its lower left
  // corner. A patch four wide and two high at the origin becomes cage 0 over columns 0 and 1, and
  // cage 1 over columns 2 and 3.
  for (int i = 0, cage = 0; i < level.info.cellCount(); ++i) {
    const Cell origin{i / level.info.boardHeight, i % level.info.boardHeight};
    if (!isOpenCage(origin)) {
      continue;
    }
    for (int skin = 1; const Cell corner : kCornerBySkin) {
      if (const Cell cell{origin.x + corner.x, origin.y + corner.y}; isOpenCage(cell)) {
        assign(level.info.cellIndex(cell), cage, skin);
      }
      ++skin;
    }
    ++cage;
    level.goals.isSnowMonsterGame = true;
  }
}

void placeWalls(LevelFile& level, Cell at, const SketchCell& cell) {
  LevelEditor editor(level);
  // Neighbours share a wall slot: the right side of column x is the left side of x + 1, and
  // likewise upwards.
  for (const int step : {0, 1}) {
    if (step == 0 ? cell.wallLeft : cell.wallRight) {
      editor.setSubPanelLR(level.info.wallIndex({at.x + step, at.y}), wall_type::kWall);
    }
    if (step == 0 ? cell.wallBelow : cell.wallAbove) {
      editor.setSubPanelTB(level.info.wallIndex({at.x, at.y + step}), wall_type::kWall);
    }
  }
}

}  // namespace

Draft::Draft() : weights_(firstColours(kUsualColours)) {
  goals_.startGameImmediately = false;
  goals_.isScoreGame = false;
}

void Draft::take(std::vector<std::string> words) {
  const std::string& key = words.at(0);
  const Words values = Words(words).subspan(1);
  if (key == "moves") {
    goals_.isMaxMovesGame = true;
    level_text::read(only(values), goals_.allowedMoves);
  } else if (key == "time") {
    goals_.isTimerGame = true;
    level_text::read(only(values), goals_.TimeGiven);
  } else if (key == "colours") {
    weights_ = readWeights(values);
  } else if (key == "mix" && !values.empty()) {
    mixes_[level_text::as<int>(values.front())] = readWeights(values.subspan(1));
  } else if (key == "goals" || key == "spawn") {
    for (const std::string& word : values) {
      (key == "goals" ? readGoal : readSpawn)(goals_, word);
    }
  } else if (key == "bear") {
    goals_.isAttackBearGame = true;
    goals_.isHaveAttackCount = !values.empty();
    goals_.AttackCount = values.empty() ? goals_.AttackCount : level_text::as<int>(only(values));
  } else if (key == "frameless" && values.empty()) {
    framed_ = false;
  } else if (key == "set") {
    sets_.emplace_back(values.begin(), values.end());
  } else {
    // A bare `mix`, or `frameless` with values, also ends up here and is read as cells.
    takeRow(std::move(words));
  }
}

void Draft::takeRow(std::vector<std::string> words) {
  // Rows without a belt get 0, so that `belts_` stays in step with `rows_`.
  belts_.push_back(words.back() == kBeltRight ? 1 : words.back() == kBeltLeft ? -1 : 0);
  if (belts_.back() != 0) {
    words.pop_back();
  }
  auto& row = rows_.emplace_back();
  for (const std::string& token : words) {
    row.push_back(SketchCell::parse(token));
  }
  if (row.size() != rows_.front().size()) {
    throw LevelFileError(
        fmt::format("this row has {} cells, the first has {}", row.size(), rows_.front().size()));
  }
}

LevelFile Draft::build() const {
  if (rows_.empty()) {
    throw LevelFileError("there is no grid");
  }
  const int margin = framed_ ? 1 : 0;
  const auto columns = static_cast<int>(rows_.front().size());
  const auto rows = static_cast<int>(rows_.size());
  LevelFile level{.info = {columns + 2 * margin, rows + 2 * margin}, .goals = goals_};
  level.layout = LevelLayout::blank(level.info);
  std::ranges::fill(level.layout.panelArray, panel_type::kEmpty);
  std::ranges::copy(belts_, level.layout.conveyRowArray.begin() + margin);
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      // With three rows, y 0 takes `rows_[2]`, the last line of the grid.
      placeCell(level, {x + margin, y + margin}, rows_[rows - 1 - y][x]);
    }
  }
  LevelEditor(level).BuQuanQita();
  numberCages(level);
  chooseColours(level);
  if (level.goals.isTreasureGame && level.goals.treasureGoal.empty()) {
    level.goals.treasureGoal = columnEnds(level, false);
  }
  if (level.goals.isUpMonsterGame && level.goals.upMonsterGoal.empty()) {
    level.goals.upMonsterGoal = columnEnds(level, true);
  }
  // These go last so that they override whatever was worked out above; `write` relies on that for
  // its corrections.
  for (const auto& words : sets_) {
    set(level, words);
  }
  return level;
}

void Draft::placeCell(LevelFile& level, Cell at, const SketchCell& cell) const {
  LevelLayout& layout = level.layout;
  const int index = level.info.cellIndex(at);
  // One layer goes into the plain arrays and leaves the stack empty; two or more go into the
  // stack, over a basic panel. A cell without layers is a basic panel with an empty stack.
  const bool isSingle = cell.layers.panelArray.size() == 1;
  layout.panelArray[index] = isSingle ? cell.layers.panelArray.front() : panel_type::kBasic;
  layout.pStrength[index] = isSingle ? cell.layers.pStrength.front() : 0;
  layout.multiPanelArray[index] = isSingle ? LevelLayout::MultiPanelArray{} : cell.layers;
  if (layout.hasPanel(index, panel_type::kEmpty)) {
    layout.panelArray[index] = panel_type::kEmpty;
  }
  // An untagged cage cell gets 0 here, which is how `numberCages` knows that it is still free.
  layout.snowPanelSkinArray[index] = cell.tag;
  layout.pieceArray[index] = cell.piece;
  layout.colorArray[index] = cell.colour;
  layout.EmptyPieceArray[index] = cell.startsEmpty;
  if (cell.mix != 0) {
    if (!mixes_.contains(cell.mix)) {
      throw LevelFileError(fmt::format("there is no line \"mix {}\"", cell.mix));
    }
    layout.colorWeight[index] = {true, mixes_.at(cell.mix)};
  }
  if (cell.treasureExit) {
    level.goals.treasureGoal.push_back(at);
  }
  if (cell.climberGoal) {
    level.goals.upMonsterGoal.push_back(at);
  }
  level.goals.isOctopusPanelGame |= layout.hasPanel(index, panel_type::kOctopus);
  placeWalls(level, at, cell);
}

// The game knows only "the first N slots", so N must reach every colour that the level names, and
// weights keep out those in between.
void Draft::chooseColours(LevelFile& level) const {
  // `colorArray` holds the slot plus one, so its largest value already is a count.
  int slots = std::max(
      {slotsUsed(weights_), slotsUsed(goals_.numToGet), std::ranges::max(level.layout.colorArray)});
  for (const auto& [number, weights] : mixes_) {
    slots = std::max(slots, slotsUsed(weights));
  }
  level.normalWeights = weights_;
  level.info.NumOfActiveType = slots;
  // `colours b r` needs 4 slots but differs from the plain first four, so its weights are stored.
  // `colours 4` matches them and needs none, as long as no goal, cell or mix reaches further.
  level.info.isRandomtype = weights_ != firstColours(slots);
  if (level.info.isRandomtype) {
    level.info.typeWeight = weights_;
  }
}

// Goes from left to right, and a column without a fitting cell adds nothing. The writer compares
// whole lists, so the order matters.
std::vector<Cell> columnEnds(const LevelFile& level, bool highest) {
  const int height = level.info.boardHeight;
  std::vector<Cell> ends;
  for (int x = 0; x < level.info.boardWidth; ++x) {
    for (int step = 0; step < height; ++step) {
      const Cell cell{x, highest ? height - 1 - step : step};
      const auto has = [&](int type) {
        return level.layout.hasPanel(level.info.cellIndex(cell), type);
      };
      using namespace panel_type;
      if (std::ranges::none_of(std::array{kEmpty, kEmptyNoFalling, kBlock, kFlowerpot, kOctopus},
                               has)) {
        ends.push_back(cell);
        break;
      }
    }
  }
  return ends;
}

}  // namespace quillby::sketch
