/*
 * Measures in game seconds how long a player waits for the next turn after a move, and how long a
 * won level takes to reach its win panel. The first two tables come from boards built here: a
 * layout is written out as a sketch, a fresh driver plays it under each seed, and one swap is
 * timed in frames. The third comes from a bot that plays the real levels. The samples are reduced
 * to medians and high percentiles before they are printed.
 */
#include <fmt/ranges.h>

#include "data/game_data.h"
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/commands.h"

namespace quillby {
namespace {

// The level number under which each built board is handed to the driver.
constexpr int kLevel = 100;
constexpr int kSeeds = 15;
// A layout of n colours uses the first n letters, so three colours are b, y and g, and five are
// the most there can be.
constexpr std::string_view kColourLetters = "bygrn";

double seconds(std::int64_t frames) {
  return static_cast<double>(frames) / Time::kFramesPerSecond;
}

// Picks a sample by rank, rounded down, without interpolating. Of 15 samples, 50 percent gives
// index 14 * 50 / 100 = 7, the eighth smallest, and 100 percent gives index 14, the largest. The
// samples are taken by value because they get sorted. No samples give 0, as when no level was won.
double share(std::vector<double> samples, int percent) {
  if (samples.empty()) {
    return 0;
  }
  std::ranges::sort(samples);
  return samples.at((samples.size() - 1) * static_cast<std::size_t>(percent) / 100);
}

/// An open square board whose colours form no line, into which a case puts its own pieces.
class Layout {
 public:
  // Cells count from 1, with row 1 at the bottom. Every cell gets a token here, which sketch
  // relies on when it looks each one up.
  explicit Layout(int side, int colours = 5) : side_(side), colours_(colours) {
    for (int y = 1; y <= side; ++y) {
      for (int x = 1; x <= side; ++x) {
        put({x, y}, std::string(1, kColourLetters.at(colourAt({x, y}))));
      }
    }
  }

  /// The colour that the pattern gives the cell, as an index of the letters.
  [[nodiscard]] std::size_t colourAt(Cell cell) const {
    // One step to the right adds 1 and one step up adds 2, so with three to five colours no two
    // neighbours match. Two colours would fill each column with a single one. With five, cell 3,5
    // gives 13 % 5 = 3, the letter r.
    return static_cast<std::size_t>((cell.x + 2 * cell.y) % colours_);
  }
  [[nodiscard]] char letterAt(Cell cell) const { return kColourLetters.at(colourAt(cell)); }

  // Replaces what the cell held. A token is a colour letter, a kind followed by a colour such as
  // "hr", or a kind alone such as "w".
  Layout& put(Cell cell, std::string token) {
    tokens_[cell] = std::move(token);
    return *this;
  }

  /// Throws if the board would start with a line, which would not be the case it is meant to be.
  void checkNoLine(std::string_view name) const {
    for (int y = 1; y <= side_; ++y) {
      for (int x = 1; x <= side_; ++x) {
        for (const Cell step : {Cell{1, 0}, Cell{0, 1}}) {
          // Looking only right and up is enough, since a line is found from its left or lower end.
          // Cells past the edge have no token and so no colour, which ends the comparison there
          // without a bounds check.
          const char colour = colourOf({x, y});
          if (colour != 0 && colourOf({x + step.x, y + step.y}) == colour &&
              colourOf({x + 2 * step.x, y + 2 * step.y}) == colour) {
            throw std::logic_error(fmt::format("{} starts with a line at {},{}", name, x, y));
          }
        }
      }
    }
  }

  [[nodiscard]] std::string sketch(std::string_view header) const {
    std::string text(header);
    fmt::format_to(std::back_inserter(text), "\ncolours {}\n",
                   fmt::join(kColourLetters.substr(0, static_cast<std::size_t>(colours_)), " "));
    // The top row is written first, as y grows upwards.
    for (int y = side_; y >= 1; --y) {
      for (int x = 1; x <= side_; ++x) {
        text += tokens_.at({x, y}) + ' ';
      }
      text += '\n';
    }
    return text;
  }

 private:
  /// The colour letter that ends the token, or 0 when it has none.
  [[nodiscard]] char colourOf(Cell cell) const {
    const auto found = tokens_.find(cell);
    if (found == tokens_.end() || found->second.empty()) {
      return 0;
    }
    // "hr" counts as r, while "w" ends in no colour letter and so can be part of no line.
    const char last = found->second.back();
    return kColourLetters.find(last) != std::string_view::npos ? last : 0;
  }

  // Compares both coordinates, since two cells that neither come before the other would share one
  // entry of the map.
  struct Order {
    bool operator()(Cell a, Cell b) const { return std::tie(a.y, a.x) < std::tie(b.y, b.x); }
  };

  int side_;
  int colours_;
  std::map<Cell, std::string, Order> tokens_;
};

struct Case {
  std::string name;
  Layout layout;
  // The dragged cell first, then the cell it is dropped on.
  Swap swap;
};

/// A line of three in row `row`, made by moving a piece into its right-hand end.
/// An open 9 x 9 board with a move left at its left edge, so that no case ends in a reshuffle.
Layout openBoard() {
  Layout layout(9);
  // The letter at 2,9 is b, and column 1 gets b in rows 7 and 8. Swapping 2,9 with 1,9 would
  // therefore complete a column of three. Cases should keep clear of these cells.
  const std::string spare(1, layout.letterAt({2, 9}));
  layout.put({1, 7}, spare).put({1, 8}, spare);
  return layout;
}

// For row 5 the colour is r, from cell 3,5. The piece at 4,5 becomes r as well, and so does the
// one at 5,6, which the swap brings down to 5,5 to complete the cells 3 to 5. `middle` goes before
// the colour of the piece at 4, so "h" puts "hr" into the line and the match sets it off.
Case lineOfThree(std::string name, int row, std::string middle = {}) {
  Layout layout = openBoard();
  const char colour = layout.letterAt({3, row});
  // Row 9 is the top, so its third piece has to come from below.
  const int from = row == 9 ? row - 1 : row + 1;
  layout.put({4, row}, middle + colour).put({5, from}, std::string(1, colour));
  return {std::move(name), std::move(layout), {{5, from}, {5, row}}};
}

Case lineOfFour() {
  constexpr int kRow = 5;
  Layout layout = openBoard();
  const std::string colour(1, layout.letterAt({2, kRow}));
  // Row 5 then reads g, g, another colour, g in columns 2 to 5, which is no line yet. The g above
  // the gap drops into it and makes four.
  layout.put({3, kRow}, colour).put({5, kRow}, colour).put({4, kRow + 1}, colour);
  return {"four", std::move(layout), {{4, kRow + 1}, {4, kRow}}};
}

/// A special swapped with the plain piece to its right.
Case swappedSpecial(const std::string& piece) {
  Layout layout = openBoard();
  layout.put({5, 5}, piece);
  return {piece, std::move(layout), {{5, 5}, {6, 5}}};
}

Case pairOf(const std::string& first, const std::string& second) {
  Layout layout = openBoard();
  layout.put({4, 5}, first).put({5, 5}, second);
  return {first + "+" + second, std::move(layout), {{4, 5}, {5, 5}}};
}

std::vector<Case> boardCases() {
  std::vector<Case> cases{lineOfThree("three-bottom", 1), lineOfThree("three-middle", 5),
                          lineOfThree("three-top", 9), lineOfFour()};
  for (const char* line : {"h", "v", "x"}) {
    // The letter serves both as the case's name and as the kind of the middle piece.
    cases.push_back(lineOfThree(line, 5, line));
  }
  for (const char* swapped : {"w", "z"}) {
    cases.push_back(swappedSpecial(swapped));
  }
  constexpr std::array kSpecials{"h", "v", "x", "w", "z"};
  for (std::size_t first = 0; first < kSpecials.size(); ++first) {
    // Starts at `first`, so each kind also meets itself and no pair comes twice in the other
    // order: five kinds make 15 pairs.
    for (std::size_t second = first; second < kSpecials.size(); ++second) {
      cases.push_back(pairOf(kSpecials.at(first), kSpecials.at(second)));
    }
  }
  return cases;
}

// The sketch has to be filed under the same level that is started, hence kLevel in both places.
DriverOptions optionsFor(const std::string& sketch, std::uint64_t seed) {
  return {.seed = seed,
          .scene = "GameScene",
          .level = kLevel,
          .sketches = {{kLevel, sketch}},
          .stored = {{"global_item_level_num", kLevel - 1}, {"global_item_isRated", 1}},
          .inMemory = true};
}

/// Game seconds from the release of the swap until the board takes input again.
double turnBack(const Case& each, std::uint64_t seed) {
  each.layout.checkNoLine(each.name);
  // The goals are far beyond what one swap can collect, so the level does not end and the turn
  // does come back.
  Driver game(optionsFor(each.layout.sketch("moves 30\ngoals r:999 b:999 g:999"), seed));
  game.waitUntil(Driver::isPlayersTurn, "the first turn");
  const int moves = QVXUtils::gm->moves;
  dragSwap(game, each.swap);
  // Read after the drag has returned, so the time of the drag itself is not in the sample.
  const std::int64_t released = Time::frameCount();
  game.waitUntil([] { return QVXUtils::gm->acceptsInput(); }, "the turn back");
  // A refused swap would leave the board ready for input almost at once and pass for a very quick
  // turn. The count of moves, which goes up by one for a swap that was taken, tells the two apart.
  if (QVXUtils::gm->moves != moves + 1) {
    throw DriverError(each.name + ": the swap was not taken");
  }
  return seconds(Time::frameCount() - released);
}

/// Line pieces, bombs, rainbow plants and six pieces, those under a face-down slate too.
int specialsOnBoard() {
  constexpr std::array kSpecials{piece_type::kHorizontal, piece_type::kVertical, piece_type::kBomb,
                                 piece_type::kSpecialFive, piece_type::kSpecialSix};
  // Counts cells, so one that holds several of these kinds still counts once.
  return static_cast<int>(std::ranges::count_if(QVXUtils::gm->cells(), [&](const Board* cell) {
    return cell->isFilled() &&
           std::ranges::any_of(kSpecials, [cell](int kind) { return cell->holds(kind); });
  }));
}

struct Closing {
  double seconds = 0;
  int specialsLeft = 0;
};

/// An open 7 x 7 board won by its first move with 29 moves left: the goal banner until the win
/// panel.
Closing closing(int colours, std::uint64_t seed) {
  // With five colours the letter at 3,4 is y, from 11 % 5 = 1. It is put at 4,4 and 5,5 too, and
  // the swap brings the last one down to 5,4. That line of three meets the goal "y:3" exactly.
  Layout layout(7, colours);
  const char colour = layout.letterAt({3, 4});
  layout.put({4, 4}, std::string(1, colour)).put({5, 5}, std::string(1, colour));
  layout.checkNoLine("the closing board");
  Driver game(optionsFor(layout.sketch(fmt::format("moves 30\ngoals {}:3", colour)), seed));
  game.waitUntil(Driver::isPlayersTurn, "the first turn");
  dragSwap(game, {{5, 5}, {5, 4}});
  const auto& gum = *QVXUtils::gm->gum;
  game.waitUntil([&gum] { return gum.targetCompleted->isActive(); }, "the goal banner");
  const std::int64_t ended = Time::frameCount();
  // The panel pointer is tested first because it may still be null while the banner shows.
  game.waitUntil([&gum] { return gum.GameWinPanel && gum.GameWinPanel->isActive(); },
                 "the win panel", 600);
  // The specials are counted while the driver is still alive, since they are read from the running
  // game's board.
  return {seconds(Time::frameCount() - ended), specialsOnBoard()};
}

void printTurns(int seeds) {
  fmt::print("turn back, game seconds from the release (median and longest of {} seeds)\n", seeds);
  for (const Case& each : boardCases()) {
    std::vector<double> samples;
    for (int seed = 1; seed <= seeds; ++seed) {
      samples.push_back(turnBack(each, static_cast<std::uint64_t>(seed)));
    }
    fmt::print("  {:<14} {:5.2f} {:5.2f}\n", each.name, share(samples, 50), share(samples, 100));
  }
}

void printClosings(int seeds) {
  fmt::print(
      "7x7 won on the first move, 29 moves left: seconds from the goal banner to the win panel\n"
      "(median and longest of {} seeds)\n",
      seeds);
  // Three is the fewest colours with which the layout's pattern forms no lines.
  for (const int colours : {3, 4, 5}) {
    std::vector<double> samples;
    int mostLeft = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      const Closing run = closing(colours, static_cast<std::uint64_t>(seed));
      samples.push_back(run.seconds);
      // The worst seed, not the median.
      mostLeft = std::max(mostLeft, run.specialsLeft);
    }
    fmt::print("  {} colours      {:5.2f} {:5.2f}, at most {} specials left\n", colours,
               share(samples, 50), share(samples, 100), mostLeft);
  }
}

// Plays each level once, all with the same seed, and pools the moves. A long level therefore
// weighs more in the median than a short one. Runs that are not sound are counted, but their moves
// stay in the samples.
void printLevels(LevelSpan levels, std::uint64_t seed) {
  std::vector<double> turns;
  std::vector<double> closings;
  int unsound = 0;
  for (int level = levels.first; level <= levels.last; ++level) {
    const LevelRun run = playLevel({.seed = seed, .level = level});
    unsound += run.isSound() ? 0 : 1;
    for (const std::int64_t frames : run.turnFrames) {
      turns.push_back(seconds(frames));
    }
    // A negative value marks a run without a closing to time. It must stay out of the samples, as
    // their number is also printed as the number of wins.
    if (run.closingFrames >= 0) {
      closings.push_back(seconds(run.closingFrames));
    }
  }
  fmt::print("levels {}-{}, seed {}: {} moves, {} wins, {} runs not sound\n", levels.first,
             levels.last, seed, turns.size(), closings.size(), unsound);
  fmt::print("  a move, release to turn back: median {:.2f} s, 90th percentile {:.2f} s\n",
             share(turns, 50), share(turns, 90));
  fmt::print("  the end of a won level to the win panel: median {:.1f} s, longest {:.1f} s\n",
             share(closings, 50), share(closings, 100));
}

}  // namespace

void addPaceCommand(CLI::App& app) {
  struct Request {
    LevelSpan levels;
    // Used for the levels alone; the built boards take the seeds 1 to `seeds`.
    std::uint64_t seed = 1;
    int seeds = kSeeds;
    bool boardOnly = false;
    bool closingOnly = false;
  };
  const auto request = std::make_shared<Request>();
  CLI::App& command =
      *app.add_subcommand("pace", "Measure, in game seconds, how soon the turn comes back");
  addLevelsOption(command, request->levels);
  command.add_option("--seed", request->seed, "The seed of the levels' runs");
  command.add_option("--seeds", request->seeds, "Seeds of each case on an open board")
      ->check(CLI::PositiveNumber);
  command.add_flag("--board-only", request->boardOnly,
                   "Only the turns back on an open board, without the ends of levels");
  command.add_flag("--closing-only", request->closingOnly,
                   "Only the end of a level won on an open board");
  command.callback([request] {
    if (!request->closingOnly) {
      printTurns(request->seeds);
    }
    if (!request->boardOnly) {
      printClosings(request->seeds);
    }
    // Either flag leaves out the bot's levels, which --levels and --seed are for.
    if (!request->boardOnly && !request->closingOnly) {
      printLevels(request->levels, request->seed);
    }
  });
}

}  // namespace quillby
