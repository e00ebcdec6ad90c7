#include "types/small_board.h"

#include <fmt/ranges.h>

#include <sstream>

#include "data/level/level_map_manager.h"
#include "data/level/level_text.h"
#include "engine/cells/trackers.h"
#include "goals/authoring/sketch.h"
#include "types/pieces/power_counters.h"

namespace quillby {
namespace {

/// One that has no tutorial.
constexpr int kLevel = 29;
/// Strong ice blocks beyond a hole: room for a line of three and a swap, which a level needs. No
/// piece enters them, and they outlast the few hits that a test makes along their rows.
constexpr std::string_view kIce = "C3";
/// The columns of that room on the board in play, which `picture` leaves out.
int addedColumns = 0;

/// Adds the room to the right of each row, three blocks to each of several rows or four to a single
/// one; a belt gets holes there, lest it carry the ice.
std::string withRoomForALine(std::string_view grid) {
  std::vector<std::vector<std::string>> rows(1);
  for (const std::string& token : level_text::words(grid)) {
    if (token == "/") {
      rows.emplace_back();
    } else {
      rows.back().push_back(token);
    }
  }
  const std::size_t ice = rows.size() == 1 ? 4 : 3;
  addedColumns = static_cast<int>(ice) + 1;
  std::string text;
  for (auto& row : rows) {
    const bool belt = !row.empty() && (row.back() == ">>" || row.back() == "<<");
    std::vector<std::string> room(ice, std::string(belt ? "-" : kIce));
    room.insert(room.begin(), "-");
    row.insert(belt ? row.end() - 1 : row.end(), room.begin(), room.end());
    text += fmt::format("{}{}", text.empty() ? "" : " / ", fmt::join(row, " "));
  }
  return text;
}

std::string colouredRows(std::string_view grid) {
  constexpr std::string_view kPattern = "ygnp";
  std::istringstream tokens{std::string(grid)};
  std::string rows;
  int place = 0;
  int row = 0;
  for (std::string token; tokens >> token;) {
    if (token == "/") {
      rows += '\n';
      place = 2 * ++row;
      continue;
    }
    const char colour = kPattern[place++ % kPattern.size()];
    if (token == ".") {
      token = colour;
    } else if (token != ">>" && token != "<<" &&
               token.find_first_of("bygrnpsj") == std::string::npos) {
      token += colour;
    }
    rows += token + ' ';
  }
  return rows + '\n';
}

std::string tokenOf(const Board& cell) {
  // By type number.
  constexpr std::string_view kPanels = " -#BCSFIPQMJGUVRX=  AOTDE";
  constexpr std::string_view kPieces = " hvxwztmclkoe$iq";
  std::string token{kPanels[cell.pnd()->typeNumber]};
  if (cell.panel.durability() > 1 && !cell.panel.is(panel_type::kEmpty)) {
    token += std::to_string(cell.panel.durability());
  }
  if (cell.isFilled()) {
    token += kPieces[cell.pd()->typeNumber];
  } else if (cell.pnd()->hasStartingPiece) {
    token += '!';
  }
  std::erase(token, ' ');
  return token.empty() ? "." : token;
}

std::string singleSpaced(std::string_view text) {
  std::istringstream tokens{std::string(text)};
  std::string result;
  for (std::string token; tokens >> token;) {
    result += (result.empty() ? "" : " ") + token;
  }
  return result;
}

}  // namespace

SmallBoard::SmallBoard(std::string_view grid, std::string_view header, std::string_view settings) {
  // A level needs a goal: without one of the test's own, a score that play never reaches.
  const std::string_view goal =
      header.find("goals") == std::string_view::npos ? "goals score:100000000\n" : "";
  const auto levelOf = [&](std::string_view rows) {
    return sketch::read(
        fmt::format("moves 50\ncolours 6\n{}{}\n{}", goal, header, colouredRows(rows)));
  };
  LevelFile level;
  try {
    level = levelOf(grid);
    addedColumns = 0;
  } catch (const LevelFileError& error) {
    if (std::string_view(error.what()).find("no line of 3") == std::string_view::npos) {
      throw;
    }
    level = levelOf(withRoomForALine(grid));
  }
  // The level goes on when its goals are met.
  level.goals.isMultiCollectGame = false;
  LevelMapManager::CreateLevelMapXmlFile(level, kLevel, levels_.path());
  driver_.emplace(DriverOptions{
      .scene = "GameScene",
      .level = kLevel,
      .settings = fmt::format(R"({{"levelFolder": "{}"{}{}}})", levels_.path().string(),
                              settings.empty() ? "" : ",", settings),
      .inMemory = true});
  gm().isCheckingPossibleMoves = true;
  sceneDelaysRefills_ = gm().delayedGravity;
  driver_->waitUntil([] { return gm().acceptsInput(); }, "the first turn");
  EXPECT_THAT(logging::take(logging::Level::Error), testing::IsEmpty());
}

void SmallBoard::delayRefills(float duration) {
  gm().delayedGravity = true;
  gm().gravityDelayTime = duration;
}

void SmallBoard::settle() {
  gm().delayedGravity = sceneDelaysRefills_;
  int calmFrames = 0;
  driver_->waitUntil(
      [&] {
        calmFrames = gm().acceptsInput() && !anyPowerRunning() ? calmFrames + 1 : 0;
        return calmFrames > Time::kFramesPerSecond;
      },
      "the next turn");
  std::size_t pieces = 0;
  for (const Board* cell : gm().cells()) {
    if (cell->isFilled()) {
      ++pieces;
      const Object& view = *cell->piece()->thisPiece;
      EXPECT_EQ(view.isActive(), !cell->isFaceDown());
      EXPECT_LT(glm::distance(Vec2(view.position()), Vec2(cell->position())), 0.01f);
      EXPECT_FALSE(cell->isMarked());
    }
  }
  EXPECT_EQ(gm().pieceManager->getAllBelow<PieceTracker>().size(), pieces);
}

std::string SmallBoard::picture() {
  std::string text;
  for (int y = gm().boardHeight - 2; y >= 1; --y) {
    for (int x = 1; x < gm().boardWidth - 1 - addedColumns; ++x) {
      text += tokenOf(gm().board(x, y)) + ' ';
    }
    text += y > 1 ? "/ " : "";
  }
  return singleSpaced(text);
}

void expectCases(const std::vector<BoardCase>& cases) {
  for (const BoardCase& each : cases) {
    SCOPED_TRACE(each.name);
    SmallBoard board(each.grid, each.header, each.settings);
    SmallBoard::delayRefills(each.seconds + 0.1f);
    if (each.to) {
      SmallBoard::gm().draggedFromHere(each.from, *each.to);
    } else {
      SmallBoard::hit(each.from);
    }
    board.driver().wait(each.seconds);
    EXPECT_EQ(SmallBoard::picture(), singleSpaced(each.after));
    for (const auto& [goal, count] : each.left) {
      const int subtype = goal == GoalKind::Colour ? colour_slot::kRed : 0;
      EXPECT_EQ(SmallBoard::wc().remaining(goal, subtype), count) << "goal " << int(goal);
    }
    board.settle();
  }
}

}  // namespace quillby
