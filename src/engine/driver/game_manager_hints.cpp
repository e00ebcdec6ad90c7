/*
 * Looks for moves once the board has come to rest, and marks one of them after a while without
 * change. detectPossibleMoves picks a movable piece and starts suggestPiece, or resets the board
 * if no move is left. Both the search and isPossibleMove rest on the same two tests: a combination
 * with a neighbour, or a line completed by stepping onto its cell. notifyBoardHasChanged drops the
 * hint and allows a new search.
 */
#include <span>

#include "engine/driver/line_walk.h"
#include "engine/game_manager.h"
#include "engine/qvx_relay.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {
namespace {

constexpr const char* kHintRoutine = "suggestPiece";

BoardDirection directionOf(Check move) {
  using enum BoardDirection;
  // The order must follow the values of Check, which serve as the index.
  constexpr std::array kDirections{Top,      Bottom,  Left,       Right,
                                   TopRight, TopLeft, BottomLeft, BottomRight};
  return kDirections.at(static_cast<std::size_t>(move));
}

std::span<const Check> movesOn(const GameManager& gm) {
  using enum Check;
  static constexpr std::array kSquare{UP, DOWN, LEFT, RIGHT};
  static constexpr std::array kHexagon{UP, DOWN, TopLeft, TopRight, BottomLeft, BottomRight};
  return gm.isHexagon() ? std::span<const Check>(kHexagon) : kSquare;
}

Board* neighbourFor(const Board& cell, Check move) {
  return cell.boardEnumToReference(directionOf(move));
}

Board* combinationPartner(Board& cell) {
  // A normal piece never starts a combination here. A pair with one is found from its special
  // side.
  if (cell.holds(piece_type::kNormal)) {
    return nullptr;
  }
  const auto partner = std::ranges::find_if(cell.allNeighbourBoards, [&cell](Board* neighbour) {
    return GameManager::specialToPosition(neighbour, cell);
  });
  return partner != cell.allNeighbourBoards.end() ? *partner : nullptr;
}

}  // namespace

void GameManager::notifyBoardHasChanged() {
  checkedPossibleMove = false;
  std::exchange(hint_, {}).stop();
  clearSuggestList();
}

void GameManager::clearSuggestList() {
  for (Ref<Object>& marker : suggestObj) {
    QVXUtils::release(marker);
  }
  suggestObj.clear();
}

void GameManager::detectPossibleMoves() {
  // One search is enough for each settled board, so checkedPossibleMove holds back the rest until
  // a change is reported. Any cell still delayed, falling or active puts the search off.
  if (checkedPossibleMove || isCheckingPossibleMoves || isReshuffling() ||
      std::ranges::any_of(cells_, [](const Board* cell) {
        return cell->isBeingDelayed || cell->isFalling || cell->isActive;
      })) {
    return;
  }
  checkedPossibleMove = true;
  QVXRelay::onBoardStabilize();
  if (gameState != GameState::GameActive) {
    return;
  }

  const std::vector<Board*> suggestedBoards = movablePieces();
  if (suggestedBoards.empty()) {
    // The reset board needs a search of its own, so the check is not left as done.
    // isCheckingPossibleMoves blocks further searches for as long as it stays set.
    checkedPossibleMove = false;
    isCheckingPossibleMoves = true;
    resetBoardAndPosition();
    return;
  }
  // How often the search runs depends on timing, which must not steer the pieces that drop.
  Board& pickedSuggestion = *Random::looks().pick(suggestedBoards);
  realSuggestedPieces = {pickedSuggestion.piece()->thisPiece};
  if (showPairedSuggestion) {
    getPairedSuggestion(pickedSuggestion);
  }
  hint_.stop();
  hint_ = start(suggestPiece(), kHintRoutine);
}

std::vector<Board*> GameManager::movablePieces() const {
  std::vector<Board*> movable;
  std::ranges::copy_if(cells_, std::back_inserter(movable), [this](Board* cell) {
    return cell->isFilled() && cell->panel.isSwitchable() &&
           checkNeighbourMatch(*cell, cell->piece()->slotNum);
  });
  return movable;
}

bool GameManager::checkNeighbourMatch(Board& temp, int type) const {
  // A combination counts whatever the colours. Failing that, only an ordinary piece can complete a
  // line, so specials and kPopOff pieces are turned away before their neighbours are tried.
  if (combinationPartner(temp) != nullptr) {
    return true;
  }
  return !temp.pd()->isSpecial && !temp.holds(piece_type::kPopOff) &&
         std::ranges::any_of(movesOn(*this), [&](Check move) {
           return checkThisPosition(neighbourFor(temp, move), type, move);
         });
}

bool GameManager::checkThisPosition(Board* target, int mType, Check dir) const {
  return !findPairedSuggestions(target, dir, mType).empty();
}

// The line that a piece of colour `mType` would complete by moving into `target`.
std::vector<Board*> GameManager::findPairedSuggestions(Board* target, Check dir, int mType) const {
  if (target == nullptr || !target->isFilled() || !target->panel.isSwitchable() ||
      target->pd()->isSpecial || target->holds(piece_type::kPopOff)) {
    return {};
  }
  // This is the side that the piece comes in from: for a move UP, the target's Bottom. A wall
  // there that bars switching rules the move out.
  const BoardDirection back = opposite(directionOf(dir));
  if (SubBoardPanel* wall = target->getSubPanelFrom(back);
      wall != nullptr && !wall->isSwitchable()) {
    return {};
  }
  // The first direction with a line wins, and lines that cross are not joined. An empty result
  // means that the move completes nothing.
  auto line = lineFrom(*target, mType, kColumn, back);
  if (line.empty()) {
    line = lineFrom(*target, mType, isHexagon() ? kFallingSlant : kRow, back);
  }
  if (line.empty() && isHexagon()) {
    line = lineFrom(*target, mType, kRisingSlant, back);
  }
  return line;
}

bool GameManager::specialToPosition(Board* board, Board& origin) {
  if (board == nullptr || !board->isFilled() || board->isFalling || !board->panel.isSwitchable()) {
    return false;
  }
  // A combination behind a wall is no move, and must not keep the reshuffle away.
  SubBoardPanel* wall = origin.getSubPanelBetween(board);
  return (wall == nullptr || wall->isSwitchable()) && offerCombination(origin, *board, false);
}

bool GameManager::isPossibleMove(Cell first, Cell second) const {
  if (!canExchange(first, second)) {
    return false;
  }
  // A swap moves both pieces, so lines are tried both ways. Cells that are not neighbours match no
  // direction and make no line.
  const auto makesLine = [this](Board& from, Board& to) {
    return !from.pd()->isSpecial && std::ranges::any_of(movesOn(*this), [&](Check move) {
      return neighbourFor(from, move) == &to && checkThisPosition(&to, from.piece()->slotNum, move);
    });
  };
  Board& one = iBoard(first);
  Board& other = iBoard(second);
  return specialToPosition(&other, one) || makesLine(one, other) || makesLine(other, one);
}

void GameManager::getPairedSuggestion(Board& temp) {
  // The piece must have a move, as those from movablePieces do, because partner is dereferenced at
  // the end. A combination takes precedence; otherwise the first direction that completes a line
  // gives the partner.
  Board* partner = combinationPartner(temp);
  for (const Check move : movesOn(*this)) {
    Board* target = neighbourFor(temp, move);
    if (partner == nullptr && checkThisPosition(target, temp.piece()->slotNum, move)) {
      partner = target;
    }
  }
  realSuggestedPieces.push_back(partner->piece()->thisPiece);
}

Routine GameManager::suggestPiece() {
  co_await seconds(suggestionTimer);
  // The game may have ended or paused the active state during the wait, so it is checked again
  // before anything is shown.
  if (gameState != GameState::GameActive) {
    co_return;
  }
  for (const Ref<Object>& view : realSuggestedPieces) {
    // If either piece has gone, the whole hint goes: notifyBoardHasChanged also releases a marker
    // already placed on the other.
    if (!view || !view->isActive()) {
      notifyBoardHasChanged();
      co_return;
    }
    Object& marker = gum->CreateSuggest();
    suggestObj.emplace_back(marker);
    // As a child of the piece's view, the marker moves along with it.
    marker.setParent(view.get(), false);
    marker.place({0, 0});
  }
}

}  // namespace quillby
