/*
 * Writes a level as a sketch and checks the text by reading it back. `write` takes the level
 * through the file format, lets `Outline` put what it can into header lines and a grid, feeds
 * those to a `Draft`, and appends `set` lines for the differences that remain. `Outline` may thus
 * leave out what the notation lacks, but what it omits on purpose must match what `Draft` fills
 * in: the frame and the goal cells from `columnEnds`.
 */
#include <fmt/format.h>

#include "data/level/level_fields.h"
#include "data/level/level_text.h"
#include "goals/authoring/sketch.h"
#include "goals/authoring/sketch_draft.h"
#include "goals/authoring/sketch_goals.h"
#include "platform/platform.h"

namespace quillby::sketch {
namespace {

using Lines = std::vector<std::string>;

// An empty list gives no line, since a key without words can have a meaning of its own: a bare
// `colours` would set the weights to 0.
void addLine(Lines& lines, std::string_view key, const std::vector<std::string>& words) {
  if (!words.empty()) {
    lines.push_back(fmt::format("{} {}", key, fmt::join(words, " ")));
  }
}

// The reverse of the letter form in `readWeights`: 10, 0, 0, 20 becomes `b r:20`. Weights of 0 or
// less are left out.
std::vector<std::string> weightWords(const std::vector<int>& weights) {
  std::vector<std::string> words;
  for (std::size_t slot = 0; slot < std::min(weights.size(), kColourLetters.size()); ++slot) {
    if (weights[slot] == kUsualWeight) {
      words.emplace_back(1, kColourLetters[slot]);
    } else if (weights[slot] > 0) {
      words.push_back(fmt::format("{}:{}", kColourLetters[slot], weights[slot]));
    }
  }
  return words;
}

bool isFramed(const LevelFile& level) {
  const LevelInfo& info = level.info;
  for (int index = 0; index < info.cellCount(); ++index) {
    const auto [x, y] = info.cellAt(index);
    const bool onEdge = x == 0 || y == 0 || x == info.boardWidth - 1 || y == info.boardHeight - 1;
    if (onEdge && !level.layout.hasPanel(index, panel_type::kEmpty)) {
      return false;
    }
  }
  // At a width or height of 2 or less, nothing would be left inside the frame to draw as a grid.
  return info.boardWidth > 2 && info.boardHeight > 2;
}

/// Says as much of a level as the header lines and the grid can.
class Outline {
 public:
  explicit Outline(const LevelFile& level) : level_(level), margin_(isFramed(level) ? 1 : 0) {
    const LevelGoals& goals = level.goals;
    // Goal cells that `build` would work out by itself need no marks, so the list then stays
    // empty.
    if (goals.isTreasureGame && goals.treasureGoal != columnEnds(level, false)) {
      exits_ = goals.treasureGoal;
    }
    if (goals.isUpMonsterGame && goals.upMonsterGoal != columnEnds(level, true)) {
      summits_ = goals.upMonsterGoal;
    }
    for (const auto& cell : level.layout.colorWeight) {
      const auto words = weightWords(cell.weights);
      // Compared as words, so that cells with equal weights share one mix. Its number is its place
      // in `mixes_` plus one.
      if (!words.empty() && std::ranges::count(mixes_, words) == 0) {
        mixes_.push_back(words);
      }
    }
  }

  [[nodiscard]] Lines header() const {
    const LevelGoals& goals = level_.goals;
    Lines lines;
    if (goals.isMaxMovesGame) {
      addLine(lines, "moves", {level_text::write(goals.allowedMoves)});
    }
    if (goals.isTimerGame) {
      addLine(lines, "time", {level_text::write(goals.TimeGiven)});
    }
    addLine(lines, "colours", weightWords(level_.normalWeights));
    for (std::size_t i = 0; i < mixes_.size(); ++i) {
      addLine(lines, fmt::format("mix {}", i + 1), mixes_[i]);
    }
    addLine(lines, "goals", goalWords(goals));
    addLine(lines, "spawn", spawnWords(goals));
    if (goals.isAttackBearGame) {
      lines.push_back(goals.isHaveAttackCount ? fmt::format("bear {}", goals.AttackCount) : "bear");
    }
    if (margin_ == 0) {
      lines.emplace_back("frameless");
    }
    return lines;
  }

  [[nodiscard]] Lines grid() const {
    // For a framed board 9 high, `top` is 7 and the 7 rows run from y 7 down to 1.
    const int top = level_.info.boardHeight - 1 - margin_;
    Lines rows(top + 1 - margin_);
    for (int x = margin_; x < level_.info.boardWidth - margin_; ++x) {
      std::size_t column = 0;
      // The longest row so far plus one space is where this column starts, so tokens line up
      // whatever their length.
      for (const std::string& row : rows) {
        column = std::max(column, row.empty() ? 0 : row.size() + 1);
      }
      for (int y = top; y >= margin_; --y) {
        rows[top - y].resize(column, ' ');
        rows[top - y] += cellAt({x, y}).token();
      }
    }
    // Belts come after the last column, where `Draft::takeRow` looks for them and where they
    // cannot shift the tokens.
    for (std::size_t row = 0; row < rows.size(); ++row) {
      if (const int belt = level_.layout.conveyRowArray[row + margin_]; belt != 0) {
        rows[row] += fmt::format("  {}", belt > 0 ? kBeltRight : kBeltLeft);
      }
    }
    return rows;
  }

 private:
  [[nodiscard]] SketchCell cellAt(Cell at) const {
    const LevelLayout& layout = level_.layout;
    const int index = level_.info.cellIndex(at);
    const auto hasWall = [&](const std::vector<int>& types, Cell slot) {
      return types[level_.info.wallIndex(slot)] == wall_type::kWall;
    };
    // A cell without weights gives no words, and `mixes_` holds no empty entry, so the cell's mix
    // becomes 0.
    const auto mix = std::ranges::find(mixes_, weightWords(layout.colorWeight[index].weights));
    // A wall between two cells is written once, as the right wall of the left cell or the lower
    // wall of the upper one. Left and upper walls are therefore marked just at the grid's own
    // edge.
    return {.layers = layout.layersAt(index),
            .tag = layout.snowPanelSkinArray[index],
            .piece = layout.pieceArray[index],
            .colour = layout.colorArray[index],
            .mix = mix == mixes_.end() ? 0 : static_cast<int>(mix - mixes_.begin()) + 1,
            .startsEmpty = layout.EmptyPieceArray[index],
            .treasureExit = std::ranges::count(exits_, at) > 0,
            .climberGoal = std::ranges::count(summits_, at) > 0,
            .wallLeft = at.x == margin_ && hasWall(layout.subPanelLRArray, at),
            .wallRight = hasWall(layout.subPanelLRArray, {at.x + 1, at.y}),
            .wallAbove = at.y + 1 == level_.info.boardHeight - margin_ &&
                         hasWall(layout.subPanelTBArray, {at.x, at.y + 1}),
            .wallBelow = hasWall(layout.subPanelTBArray, at)};
  }

  // The outline refers to the caller's level, which must outlive it.
  const LevelFile& level_;
  int margin_;
  /// The goal cells that have to be marked.
  std::vector<Cell> exits_;
  std::vector<Cell> summits_;
  std::vector<std::vector<std::string>> mixes_;
};

/// The `set` lines that turn `outlined` into `level`.
Lines corrections(const LevelFile& outlined, const LevelFile& level) {
  Lines lines;
  const auto correct = [&](const LevelField& field, bool byEntry) {
    const auto wanted = field.entries(level);
    const auto got = field.entries(outlined);
    if (!byEntry && wanted != got) {
      lines.push_back(fmt::format("set {} {}", field.name, fmt::join(wanted, " ")));
    }
    // Going by entry, one odd cell costs one short line instead of the whole field. `at` throws if
    // the outlined list is the shorter one.
    for (std::size_t i = 0; byEntry && i < wanted.size(); ++i) {
      if (wanted[i] != got.at(i)) {
        lines.push_back(fmt::format("set {}[{}] {}", field.name, i, wanted[i]));
      }
    }
  };
  for (const auto block :
       {LevelField::ofInfo(), LevelField::ofMap().first(1), LevelField::ofTarget()}) {
    for (const LevelField& field : block) {
      correct(field, false);
    }
  }
  for (const LevelField& field : LevelField::ofMap().subspan(1)) {
    correct(field, true);
  }
  return lines;
}

}  // namespace

std::string write(const LevelFile& level, int number) {
  // Works from what the file carries, so that a setting it drops does not turn into a `set` line.
  const LevelFile saved =
      LevelFile::parse(level.serialise(number), fmt::format("level {}", number));
  const Outline outline(saved);
  Lines lines = outline.header();
  std::ranges::copy(outline.grid(), std::back_inserter(lines));
  // Whatever the notation cannot say shows up as a difference when the outline is read back.
  Draft draft;
  for (const std::string& line : lines) {
    draft.take(level_text::words(line));
  }
  std::ranges::copy(corrections(draft.build(), saved), std::back_inserter(lines));
  // Added after the check, because `Draft` knows no `level` line and would take it for a row. A
  // number of 0 or below gives no title.
  const std::string title = number > 0 ? fmt::format("level {}\n", number) : "";
  return fmt::format("{}{}\n", title, fmt::join(lines, "\n"));
}

}  // namespace quillby::sketch
