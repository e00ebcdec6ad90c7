/*
 * Tries each legal swap of two neighbouring cells on paper and picks the one worth most to a
 * one-move-ahead player. forEachMove builds a short-lived Forecast per pair, whose constructor
 * works out the cleared cells and the bonus for new powers. Pairs that clear nothing are dropped.
 * The worth is added up later, only when chooseSwap asks for it; possibleSwaps needs just the
 * list. Since the board keeps its old arrangement throughout, code that asks what a cell holds
 * after the swap has to go through sourceOf.
 */
#include "playtest/bot/move_chooser.h"

#include "engine/driver/line_walk.h"
#include "goals/winning_conditions.h"

namespace quillby {
namespace {

// What the bot gives for things, in pieces cleared.
constexpr float kGoalItem = 6;
constexpr float kObstacle = 2.5f;
constexpr float kThreat = 9;
constexpr float kLinePiece = 7;
constexpr float kBombPiece = 11;
constexpr float kRainbow = 20;
// Comes on top of the piece's own value: a line of four is worth 7, or 25 while the goals still
// want line pieces.
constexpr float kWantedSpecial = 18;
/// For each row below the top: low matches stir more of the board.
constexpr float kDepth = 0.06f;
// The upper bound of the random share, so a swap that leads by more than 1.5 cannot be overtaken
// by chance.
constexpr float kWhim = 1.5f;

using namespace piece_type;

bool isLinePiece(int type) {
  return type == kHorizontal || type == kVertical;
}

/// What one swap would clear, and what that is worth. The board itself is never touched.
class Forecast {
 public:
  // The goals come from QVXUtils::wc, which must point to the running level's conditions. The
  // forecast keeps references only, so it must not outlive the manager or the two cells.
  Forecast(const GameManager& gm, Board& origin, Board& partner)
      : gm_(gm), goals_(*QVXUtils::wc), origin_(origin), partner_(partner) {
    if (GameManager::specialToPosition(&partner, origin)) {
      combine();
    } else {
      // Both directions are tried, because either of the two exchanged pieces may complete a line
      // where it lands.
      matchAt(origin, partner);
      matchAt(partner, origin);
    }
  }

  [[nodiscard]] bool isMove() const { return !cleared_.empty(); }

  // Negative results are possible, since carrying a treasure upwards costs points.
  [[nodiscard]] float worth() const {
    float sum = bonus_ + carrying(origin_, partner_) + carrying(partner_, origin_);
    for (Board* cell : cleared_) {
      sum += clearing(*cell);
    }
    // A neighbour is listed once for each cleared cell it touches in a line, and counts as often.
    for (const auto& [cell, colour] : splashed_) {
      sum += splashing(*cell, colour);
    }
    return sum;
  }

 private:
  /// The cell whose piece stands on `cell` after the swap.
  [[nodiscard]] Board& sourceOf(Board& cell) const {
    // Only the two swapped cells differ from the board as it stands; any other cell is its own
    // source.
    return &cell == &origin_ ? partner_ : &cell == &partner_ ? origin_ : cell;
  }

  [[nodiscard]] bool wants(GoalKind kind, int subtype = -1) const {
    return goals_.remaining(kind, subtype) > 0;
  }

  // Looks for lines through `target` as if the piece of `source` already stood there.
  void matchAt(Board& target, Board& source) {
    if (!source.canBeMatched() || source.holds(kPopOff) || !target.panel.isMatchable()) {
      return;
    }
    const int colour = source.piece()->slotNum;
    // The moved piece still stands in `source` on the unchanged board, so the line walk is told
    // which way that lies.
    const BoardDirection back = target.neighbourBoardToEnum(&source);
    int lines = 0;
    std::size_t longest = 0;
    for (const Axis& axis : gm_.isHexagon() ? std::vector{kColumn, kFallingSlant, kRisingSlant}
                                            : std::vector{kColumn, kRow}) {
      auto line = lineFrom(target, colour, axis, back);
      if (line.empty()) {
        continue;
      }
      // The walk returns the other cells of the line, so the target is added before measuring: two
      // others make a line of 3, four others a line of 5.
      line.push_back(&target);
      ++lines;
      longest = std::max(longest, line.size());
      for (Board* cell : line) {
        clear(*cell);
        for (Board* neighbour : cell->allNeighbourBoards) {
          splashed_.emplace_back(neighbour, colour);
        }
      }
    }
    // The cases run from the strongest power down, and a match earns one of them. A line of five
    // that also crosses another line counts as a rainbow, and a crossing with a line of four as a
    // bomb.
    if (longest >= 5) {
      bonus_ += kRainbow + special(goals_.isCollectSpecialRainbow, GoalKind::RainbowPiece);
    } else if (lines > 1) {
      bonus_ += kBombPiece + special(goals_.isCollectSpecialBoom, GoalKind::BombPiece);
    } else if (longest == 4) {
      bonus_ += kLinePiece + special(goals_.isCollectSpecialHV, GoalKind::LinePiece);
    }
  }

  [[nodiscard]] float special(bool isGoal, GoalKind kind) const {
    return isGoal && wants(kind) ? kWantedSpecial : 0;
  }

  // Handles two pieces that act on each other without a match. Both cells are cleared first, which
  // also sets off the lines and bombs standing on them.
  void combine() {
    const int first = origin_.pd()->typeNumber;
    const int second = partner_.pd()->typeNumber;
    clear(origin_);
    clear(partner_);
    // Relies on the order of the type numbers: when neither exceeds kBomb, the pair clears the row
    // and column through `partner_`, and two bombs also clear everything within distance 2.
    if (std::max(first, second) <= kBomb) {
      clearWhere([this](const Board& cell) { return isInCross(cell, partner_, true, true); });
      clearRound(partner_, first == second && first == kBomb ? 2 : 0);
      return;
    }
    // `other` is the piece that meets the colour-clearing one. If it is an ordinary piece of
    // colour 3, the ordinary pieces of colour 3 go; if it is special, or a kSpecialSix takes part,
    // the whole board is hit.
    const Board& other = first == kSpecialFive || first == kSpecialSix ? partner_ : origin_;
    const bool everything = other.pd()->isSpecial || first == kSpecialSix || second == kSpecialSix;
    clearWhere([&](const Board& cell) {
      return everything || (cell.holds(kNormal) && cell.piece()->slotNum == other.piece()->slotNum);
    });
    bonus_ += other.holds(kNormal) ? 0 : kRainbow;
  }

  static bool isInCross(const Board& cell, const Board& centre, bool row, bool column) {
    return (row && cell.arrayRef.y == centre.arrayRef.y) ||
           (column && cell.arrayRef.x == centre.arrayRef.x);
  }

  void clearWhere(const std::function<bool(const Board&)>& isHit) {
    for (Board* cell : gm_.cells()) {
      if (isHit(*cell)) {
        clear(*cell);
      }
    }
  }

  void clearRound(const Board& centre, int radius) {
    clearWhere([&](const Board& cell) {
      return gm_.boardRadiusDistance(cell.arrayRef, centre.arrayRef) <= radius;
    });
  }

  // Adds a cell once and follows the power on it, so one bomb can set off a line piece, which can
  // set off more.
  void clear(Board& cell) {
    if (std::ranges::count(cleared_, &cell) > 0 || cell.isFaceDown()) {
      return;
    }
    // Must come before the power spreads: two line pieces in one row would otherwise set each
    // other off without end.
    cleared_.push_back(&cell);
    const Board& source = sourceOf(cell);
    if (source.holds(kBomb)) {
      // The blast is centred on the cell where the bomb lands, not on the one it came from.
      clearRound(cell, 1);
    } else if (source.isFilled() && isLinePiece(source.pd()->typeNumber)) {
      clearWhere([&](const Board& other) {
        return isInCross(other, cell, source.holds(kHorizontal), source.holds(kVertical));
      });
    }
  }

  // A cell without a piece is valued as an obstacle hit by a power, hence the colour -1.
  [[nodiscard]] float clearing(Board& cell) const {
    const Board& source = sourceOf(cell);
    if (!source.isFilled()) {
      return splashing(cell, -1);
    }
    // y grows upwards, so with a height of 9 a piece at y = 4 is worth 1 + 0.06 * 5 = 1.3.
    float sum = 1 + kDepth * static_cast<float>(gm_.boardHeight - cell.arrayRef.y);
    if (cell.panel.is(panel_type::kLocked) || cell.panel.is(panel_type::kFrost)) {
      sum += kObstacle;
    }
    if (goals_.isClearShadedGame && cell.panel.findLayer(panel_type::kShaded) != nullptr) {
      sum += wants(GoalKind::Shade) ? kGoalItem : 0;
    }
    // Clearing below a treasure lets it sink, so the cell gains 6 for each treasure higher up in
    // its column.
    for (const auto& treasure : goals_.treasureList) {
      const Cell above = treasure->master->arrayRef;
      sum += above.x == cell.arrayRef.x && above.y > cell.arrayRef.y ? kGoalItem : 0;
    }
    return sum + destroying(*source.piece());
  }

  [[nodiscard]] float destroying(const GamePiece& piece) const {
    const int type = piece.pd->typeNumber;
    float sum = 0;
    if (goals_.isGetTypesGame && !piece.pd->isSpecial &&
        std::ranges::count(gm_.slotList, piece.slotNum) > 0) {
      sum += wants(GoalKind::Colour, piece.slotNum) ? kGoalItem : 0;
    }
    if (type == kNormal && piece.slotNum == colour_slot::kStrawberry) {
      sum += std::ranges::count(gm_.slotList, colour_slot::kSauce) > 0 ? kGoalItem : 0;
    } else if (type == kMoveUpMonster) {
      // The higher the monster has climbed, the more urgent it is: at y = 4 it is worth 9 + 12 =
      // 21.
      sum += kThreat + 3 * static_cast<float>(piece.master->arrayRef.y);
    } else if (type == kCountDownBoom) {
      const Label* dial = piece.thisPiece->getBelow<Label>();
      // The count is read from the label below the piece, which must exist. With 8 moves left this
      // gives 18, with 1 left 81; the floor of 1 keeps a zero or unreadable text from dividing by
      // zero.
      sum += kThreat * (1 + 8.f / static_cast<float>(std::max(1, std::atoi(dial->text.c_str()))));
    } else if (isLinePiece(type)) {
      sum += special(goals_.isCollectSpecialHV, GoalKind::LinePiece);
    } else if (type == kBomb) {
      sum += special(goals_.isCollectSpecialBoom, GoalKind::BombPiece);
    } else if (type == kSpecialFive) {
      sum += special(goals_.isCollectSpecialRainbow, GoalKind::RainbowPiece);
    }
    return sum + (isCollectedBySplash(type) ? kGoalItem : 0);
  }

  static bool isCollectedBySplash(int type) {
    return type == kLollipop || type == kWrappedLollipop || type == kSilverCoin;
  }

  /// `colour` is the match's, or -1 for the hit of a power.
  [[nodiscard]] float splashing(Board& cell, int colour) const {
    if (cell.isFaceDown()) {
      return 0;
    }
    switch (cell.pnd()->typeNumber) {
      case panel_type::kRock:
      case panel_type::kJelly:
      case panel_type::kFlower:
        return kObstacle;
      case panel_type::kChocolate:
        return goals_.isCollectChocolate ? kGoalItem : 2 * kObstacle;
      case panel_type::kColorJelly:
        // The layer's durability encodes its colour plus one, so a match of colour 2 acts on
        // durability 3. A power acts on any colour.
        return colour < 0 || cell.panel.durability() == colour + 1 ? 2 * kGoalItem : 0;
      case panel_type::kChristmasTree:
      case panel_type::kRandomMonster:
      case panel_type::kBoss:
      case panel_type::kSnowMonster:
        return kGoalItem;
      default:
        const Board& source = sourceOf(cell);
        return source.isFilled() && isCollectedBySplash(source.pd()->typeNumber) ? kGoalItem : 0;
    }
  }

  /// The worth of moving the piece of `from` to `to`, beyond any match.
  [[nodiscard]] static float carrying(const Board& from, const Board& to) {
    // Positive when the piece goes down: from y = 5 to y = 4 earns 6, the way back costs 6.
    const auto rowsDown = static_cast<float>(from.arrayRef.y - to.arrayRef.y);
    return from.holds(kTreasure) || from.holds(kMoveUpMonster) ? rowsDown * kGoalItem : 0;
  }

  const GameManager& gm_;
  const WinningConditions& goals_;
  Board& origin_;
  Board& partner_;
  std::vector<Board*> cleared_;
  std::vector<std::pair<Board*, int>> splashed_;
  float bonus_ = 0;
};

// The cell must be tested for a piece first, because the last test uses that piece.
bool canPickUp(Board& cell) {
  return cell.isFilled() && cell.panel.isSwitchable() && cell.piece()->isTouchable();
}

// Calls `visit` with the swap and its forecast, which exists only during that call and must not be
// kept.
template <class Visit>
void forEachMove(const GameManager& gm, Visit visit) {
  for (Board* origin : gm.cells()) {
    for (Board* partner : origin->allNeighbourBoards) {
      // Neighbours list each other, so without this order each pair would be visited twice.
      const bool isNew = gm.cellIndex(origin->arrayRef) < gm.cellIndex(partner->arrayRef);
      if (isNew && canPickUp(*origin) && canPickUp(*partner) &&
          origin->getSubPanelBetween(partner)->isSwitchable()) {
        if (const Forecast forecast(gm, *origin, *partner); forecast.isMove()) {
          visit(Swap{origin->arrayRef, partner->arrayRef}, forecast);
        }
      }
    }
  }
}

}  // namespace

std::vector<Swap> possibleSwaps(const GameManager& gm) {
  std::vector<Swap> swaps;
  forEachMove(gm, [&swaps](Swap swap, const Forecast&) { swaps.push_back(swap); });
  return swaps;
}

std::optional<Swap> chooseSwap(const GameManager& gm, Random& whim) {
  std::optional<Swap> best;
  float bestWorth = 0;
  forEachMove(gm, [&](Swap swap, const Forecast& forecast) {
    const float worth = forecast.worth() + whim.between(0, kWhim);
    // The first move is taken whatever its worth; compared with the initial 0, a board with only
    // negative moves would yield none.
    if (!best || worth > bestWorth) {
      best = swap;
      bestWorth = worth;
    }
  });
  return best;
}

}  // namespace quillby
