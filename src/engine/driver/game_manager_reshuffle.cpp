#include <numeric>
#include <optional>

#include "data/weighted_draw.h"
#include "engine/game_manager.h"
#include "engine/kinds/normal_piece.h"
#include "engine/qvx_relay.h"
#include "goals/winning_conditions.h"

namespace quillby {
namespace {

// The jar's timetable, in seconds from its start.
constexpr float kGatherAt = 0.4f;
constexpr float kMixAt = 1.35f;
constexpr float kPourAt = 3.03f;
constexpr float kDoneAt = 4.5f;
constexpr float kFlightSecondsPerCell = 0.09f;
/// The share of a piece's size that fits through the jar's mouth.
constexpr float kSizeInJar = 0.5f;

constexpr float kBoosterSlideSeconds = 0.5f;
constexpr float kBoosterSeconds = 0.55f;
/// One pair is exchanged for every so many pieces.
constexpr std::size_t kCellsPerPair = 3;
/// The jar tries this many orders of the pieces that it has; then as many again with their colours
/// in other places, where the level collects colours; and then as many with new colours.
constexpr int kMixtures = 200;
/// How many colours one search for a colouring with a move may try, piece by piece.
constexpr int kColouringSteps = 1000;
/// The colour of a piece while a new one is being chosen for it.
constexpr int kUncoloured = -1;

bool isMixed(const Board& cell, bool shadedToo) {
  return cell.isFilled() && !cell.isFaceDown() &&
         cell.pd()->typeNumber <= piece_type::kSpecialFive &&
         (cell.panel.is(panel_type::kBasic) || (shadedToo && cell.panel.is(panel_type::kShaded)));
}

bool isSauce(const Board& cell) {
  return cell.piece()->slotNum == colour_slot::kSauce;
}

/// Such a piece refuses a reset, so exchanging it would copy its partner's piece or its own.
bool keepsItsPiece(const Board& cell) {
  return isSauce(cell) || cell.pd()->ignoreReset;
}

/// Exchanges kinds and colours; the records stay in their cells.
void exchangeContents(Board& a, Board& b) {
  if (!a.isFilled() || !b.isFilled()) {
    return;
  }
  PieceDefinition* kind = a.pd();
  const int slot = a.piece()->slotNum;
  a.reset(b.pd(), b.piece()->slotNum);
  b.reset(kind, slot);
}

bool isInSight(const Board& cell) {
  return cell.isFilled() && cell.piece()->thisPiece && !cell.isFaceDown() &&
         !cell.gm->isOffStage(cell);
}

}  // namespace

// A second cell may also be a first cell of its own or a later pair, and so pass its piece on. A
// pair with a piece that keeps itself is left out, so that a shuffle only rearranges the pieces.
GameManager::CellPairs GameManager::choosePairs(bool shadedToo) const {
  std::vector<Board*> mixed;
  std::ranges::copy_if(cells_, std::back_inserter(mixed),
                       [shadedToo](const Board* cell) { return isMixed(*cell, shadedToo); });
  std::vector<Board*> firsts = mixed;
  Random::game().shuffle(firsts);
  firsts.resize(mixed.size() / kCellsPerPair);

  CellPairs pairs;
  for (Board* first : firsts) {
    Board* second = Random::game().pick(mixed);
    if (!keepsItsPiece(*first) && !keepsItsPiece(*second)) {
      pairs.emplace_back(first, second);
    }
    std::erase_if(mixed, [=](const Board* cell) { return cell == first || cell == second; });
  }
  return pairs;
}

void GameManager::resetBoardAndPosition() {
  ++reshuffles_;
  Refreash->show();
  Refreash->require<ResetBoardAnimation>().showAnimation();
  start(resetBoardRecover());
  start(resetBoardRelease());
  start(resetBoardRefreash());
  start(resetBoardEnd());
}

// Flies a copy of the cell's piece into the jar or out of it, and calls `landed`.
void GameManager::flyCopy(Board& cell, bool intoJar, std::function<void()> landed) {
  const Vec3 jar{Vec2(Refreash->child("GuanZi").position()), 0};
  const Object& view = *cell.piece()->thisPiece;
  Object& copy = QVXUtils::spawn(QVXUtils::piecePoolName, view.source(),
                                 intoJar ? cell.position() : jar, pieceManager.get());
  if (auto* collider = copy.get<BoxCollider>()) {
    collider->setEnabled(false);
  }
  copy.localScale = view.localScale * (intoJar ? 1 : kSizeInJar);
  copy.sortingOrder = 1;
  const float duration =
      kFlightSecondsPerCell * static_cast<float>(cell.arrayRef.x + boardHeight - cell.arrayRef.y);
  tween::scale(copy, view.localScale * (intoJar ? kSizeInJar : 1), duration);
  tween::move(copy, intoJar ? jar : cell.position(), duration)
      .ease(Ease::OutCubic)
      .onDone(*this, [flown = Ref<Object>(copy), landed = std::move(landed)]() mutable {
        QVXUtils::release(flown);
        landed();
      });
}

Routine GameManager::resetBoardRecover() {
  co_await seconds(kGatherAt);
  audioScript->resetBoardRecover.play_withoutGM(audioScript);
  for (Board* cell : cells_) {
    if (isInSight(*cell)) {
      cell->piece()->thisPiece->hide();
      flyCopy(*cell, true, [] {});
    }
  }
}

Routine GameManager::resetBoardRefreash() {
  co_await seconds(kMixAt);
  audioScript->game_jarin.play();
  QVXRelay::onNoMoreMoves();
  const bool isPlayable = mixUntilPlayable();
  for (Board* cell : cells_) {
    if (isMixed(*cell, true)) {
      cell->resetBoard(cell->pd(), cell->piece()->slotNum);
      cell->piece()->thisPiece->hide();
    }
  }
  if (!isPlayable) {
    QVXUtils::wc->endOnDeadBoard();
  }
}

bool GameManager::mixUntilPlayable() {
  // New colours are the last resort. On a level that collects colours, the pieces' own colours in
  // other places come first.
  enum class Colours { Kept, Rearranged, New };
  std::vector stages{Colours::Kept};
  if (QVXUtils::wc->isGetTypesGame) {
    stages.push_back(Colours::Rearranged);
  }
  stages.push_back(Colours::New);
  for (const Colours stage : stages) {
    for (int attempt = 0; attempt < kMixtures; ++attempt) {
      for (const auto& [first, second] : choosePairs(true)) {
        std::swap(first->piece()->pd, second->piece()->pd);
        std::swap(first->piece()->slotNum, second->piece()->slotNum);
      }
      if (stage == Colours::Kept ? !movablePieces().empty()
                                 : recolourForAMove(stage == Colours::Rearranged)) {
        return true;
      }
    }
  }
  return false;
}

bool GameManager::recolourForAMove(bool keepsCounts) {
  std::vector<Board*> plain;
  std::ranges::copy_if(cells_, std::back_inserter(plain), [](const Board* cell) {
    return isMixed(*cell, true) && cell->holds(piece_type::kNormal) && !isSauce(*cell);
  });
  Random::game().shuffle(plain);
  std::vector<int> before;
  std::optional<ColourCounts> unplaced;
  if (keepsCounts) {
    unplaced.emplace();
  }
  for (Board* cell : plain) {
    before.push_back(cell->piece()->slotNum);
    if (unplaced) {
      ++unplaced->at(cell->piece()->slotNum);
    }
    cell->piece()->slotNum = kUncoloured;
  }
  int steps = kColouringSteps;
  if (colourInTurn(plain, unplaced ? &*unplaced : nullptr, steps)) {
    return true;
  }
  for (std::size_t i = 0; i < plain.size(); ++i) {
    plain[i]->piece()->slotNum = before[i];
  }
  return false;
}

// No colour puts its piece in a line at once. A piece not coloured yet lines up with nothing.
bool GameManager::colourInTurn(std::span<Board* const> cells, ColourCounts* unplaced, int& steps) {
  if (cells.empty()) {
    return !movablePieces().empty();
  }
  Board& cell = *cells.front();
  std::array<bool, colour_slot::kListLength> tried{};
  const auto allowed = [&](int slot) { return !tried.at(slot) && !makesLine(cell, slot); };
  auto& plants = *pieceKind<NormalPiece>();
  for (; steps > 0; --steps) {
    std::optional<int> colour;
    if (unplaced) {
      ColourCounts chances{};
      for (int slot = 0; slot < colour_slot::kListLength; ++slot) {
        chances.at(slot) = allowed(slot) ? unplaced->at(slot) : 0;
      }
      if (std::reduce(chances.begin(), chances.end()) > 0) {
        colour = drawWeighted(chances);
      }
    } else {
      colour = plants.drawColourAmong(allowed);
    }
    if (!colour) {
      break;
    }
    tried.at(*colour) = true;
    cell.piece()->slotNum = *colour;
    if (unplaced) {
      --unplaced->at(*colour);
    }
    if (colourInTurn(cells.subspan(1), unplaced, steps)) {
      return true;
    }
    if (unplaced) {
      ++unplaced->at(*colour);
    }
  }
  cell.piece()->slotNum = kUncoloured;
  return false;
}

Routine GameManager::resetBoardRelease() {
  co_await seconds(kPourAt);
  audioScript->resetBoardRelease.play_withoutGM(audioScript);
  for (Board* cell : cells_) {
    if (!isInSight(*cell)) {
      continue;
    }
    // The last copies land after the board is released, so each one keeps swaps refused.
    ++reshuffles_;
    flyCopy(*cell, false, [this, piece = cell->piece()] {
      --reshuffles_;
      if (piece->isOnBoard()) {
        piece->thisPiece->show();
      }
    });
  }
}

Routine GameManager::resetBoardEnd() {
  co_await seconds(kDoneAt);
  for (Board* cell : cells_) {
    cell->snapView();
    cell->isFalling = false;
    cell->isActive = true;
  }
  Refreash->require<ResetBoardAnimation>().hideAnimation();
  Refreash->hide();
  --reshuffles_;
  endReset();
  unsettle();
}

void GameManager::endReset() {
  QVXRelay::onComboEnd();
  QVXRelay::onBoardReset();
  isCheckingPossibleMoves = false;
}

void GameManager::property_refreash() {
  start(property_resetboard());
}

Routine GameManager::property_resetboard() {
  ++reshuffles_;
  notifyBoardHasChanged();
  QVXRelay::onNoMoreMoves();
  const CellPairs pairs = choosePairs(false);
  for (const auto& [first, second] : pairs) {
    for (const auto& [from, to] : {std::pair(first, second), std::pair(second, first)}) {
      tween::move(*from->piece()->thisPiece, to->position(), kBoosterSlideSeconds)
          .ease(Ease::InOutCubic);
    }
  }
  endReset();
  co_await seconds(kBoosterSeconds);

  for (const auto& [first, second] : pairs) {
    exchangeContents(*first, *second);
  }
  for (Board* cell : cells_) {
    cell->snapView();
  }
  --reshuffles_;
  unsettle();
}

void GameManager::refreash() {
  start(resetBoard());
}

Routine GameManager::resetBoard() {
  ++reshuffles_;
  animScript->doAnim(animType::NOMOREMOVES, 0, 0);
  QVXRelay::onNoMoreMoves();
  co_await seconds(noMoreMoveResetTime);
  for (Board* cell : cells_) {
    cell->reset(pieceTypes[piece_type::kNormal], ranType());
  }
  --reshuffles_;
  notifyBoardHasChanged();
  endReset();
}

Routine GameManager::resetRereshBoard(Board* board_b, PieceDefinition* pd_id, int slot_id) {
  co_await seconds(kBoosterSlideSeconds);
  board_b->reset(pd_id, slot_id);
}

}  // namespace quillby
