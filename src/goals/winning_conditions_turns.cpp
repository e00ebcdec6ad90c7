#include "engine/game_manager.h"
#include "goals/winning_conditions.h"

// What changes its face with every move: pop pieces, flip slates and crystal balls.

namespace quillby {
namespace {

/// A slate's colour for each step of its countdown: blue, yellow, red.
constexpr std::array kSlateColours = {"LAN", "HUANG", "HONG"};
constexpr float kSlateTurnSeconds = 1;
constexpr float kSlateRevealSeconds = 0.6f;
constexpr float kSlateMatchSeconds = 0.3f;

constexpr float kCrystalShowSeconds = 0.7f;
constexpr float kCrystalMatchSeconds = 0.5f;

/// A copy to walk while pieces join and leave the list, without those that a power has claimed.
WinningConditions::Pieces inPlay(WinningConditions::Pieces pieces) {
  std::erase_if(pieces,
                [](const auto& piece) { return !piece->isOnBoard() || piece->markedForDestroy; });
  return pieces;
}

/// Shows or hides whatever stands on a slate.
void showContents(const Board& cell, bool shown) {
  const auto show = [shown](const Ref<Object>& view) {
    if (view) {
      view->setActive(shown);
    }
  };
  if (cell.isFilled()) {
    show(cell.piece()->thisPiece);
  }
  for (const PanelInfo& layer : *cell.panel.pi) {
    if (layer.pnd->typeNumber != panel_type::kFlipSlate) {
      show(layer.frontPanel);
      show(layer.backPanel);
    }
  }
}

}  // namespace

Routine WinningConditions::changePopStatus() {
  co_await nextFrame();
  const bool opens = gm->moves % 2 != 0;
  PieceDefinition* kind = gm->pieceTypes[opens ? piece_type::kPopOn : piece_type::kPopOff];
  for (const auto& piece : inPlay(PopList)) {
    if (opens || !piece->master->isFalling) {
      piece->resetMe(kind, piece->slotNum);
      // The board check finds the lines once all are open, and so sees each at its full length.
      piece->master->isActive = true;
      gm->unsettle();
    }
  }
}

Routine WinningConditions::FlipSlateStatus() {
  // The move waits for this step, so with nothing to turn it does not cost a frame.
  if (FlipSlatePanelList.empty()) {
    co_return;
  }
  co_await nextFrame();
  std::vector<Running> flips;
  for (std::size_t slate = 0; slate < FlipSlatePanelList.size(); ++slate) {
    int& status = FlipSlatePanelStatus[slate];
    status = (status + 1) % static_cast<int>(kSlateColours.size());
    if (status != 0) {
      playSlateColour(slate);
      continue;
    }
    const bool isFront = FlipSlatePanelIsFront[slate];
    gm->audioScript->flipSlate_Turn.play();
    playSlateState(slate, isFront ? "shiban_1" : "shiban_2");
    flips.push_back(start(FlipSlateFlip(FlipSlatePanelList[slate]->master, !isFront, slate)));
  }
  if (!flips.empty()) {
    co_await seconds(kSlateTurnSeconds);
  }
  for (const Running& flip : flips) {
    co_await flip;
  }
}

Routine WinningConditions::FlipSlateFlip(Board* cell, bool toFront, std::size_t slate) {
  co_await seconds(toFront ? kSlateRevealSeconds : 0);
  // A piece that is landing or being destroyed would be stuck half-way under the slate.
  while (cell->isFalling || cell->isBeingDelayed || cell->isMarked()) {
    co_await nextFrame();
  }
  FlipSlatePanelIsFront[slate] = toFront;
  showContents(*cell, toFront);
  if (toFront) {
    co_await seconds(kSlateMatchSeconds);
    cell->isActive = true;
    gm->unsettle();
  }
}

void WinningConditions::InitFlipState() {
  for (std::size_t slate = 0; slate < FlipSlatePanelList.size(); ++slate) {
    playSlateColour(slate);
  }
}

void WinningConditions::playSlateColour(std::size_t slate) {
  playSlateState(slate, fmt::format("{}{}", kSlateColours.at(FlipSlatePanelStatus[slate]),
                                    FlipSlatePanelIsFront[slate] ? "" : " 1"));
}

void WinningConditions::playSlateState(std::size_t slate, std::string_view state) {
  // A hit on whatever stands on the slate makes its view anew.
  const PanelInfo* layer = FlipSlatePanelList[slate]->findLayer(panel_type::kFlipSlate);
  if (layer != nullptr && layer->backPanel) {
    FlipSlatePanelAnim[slate] = layer->backPanel->getBelow<Animator>();
  }
  if (const Ref<Animator> animator = FlipSlatePanelAnim[slate]) {
    animator->play(state);
  }
}

Routine WinningConditions::ChangeCrystalBall() {
  // The move waits for this step too.
  if (inPlay(CrystalBallList).empty()) {
    co_return;
  }
  co_await nextFrame();
  const Pieces balls = inPlay(CrystalBallList);
  if (balls.empty()) {
    co_return;
  }
  for (const auto& ball : balls) {
    std::vector<int> colours = gm->normalWeights;
    for (int slot = 0; gm->normalWeights.empty() && slot < colour_slot::kOrdinaryCount; ++slot) {
      colours.push_back(slot);
    }
    std::erase(colours, ball->slotNum);
    if (!colours.empty() && !ball->master->isFalling) {
      ball->resetMe(gm->pieceTypes[piece_type::kCrystalBall], Random::game().pick(colours));
    }
  }
  co_await seconds(kCrystalShowSeconds);
  for (const auto& ball : inPlay(CrystalBallList)) {
    ball->master->isActive = true;
  }
  gm->unsettle();
  co_await seconds(kCrystalMatchSeconds);
}

}  // namespace quillby
