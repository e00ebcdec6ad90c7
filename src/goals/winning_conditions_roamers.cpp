/*
 * Moves the random monsters from cell to cell and keeps their two lists in step: an index in
 * randomMosnsterList and in randomMonsterMove means the same monster. RaomdMonsterMove picks a
 * free side for each monster that is not stunned and starts RandomMonsterMove0, which moves the
 * panel first and then animates it. RandomMonsterMove glides first and moves the panel afterwards.
 */
#include "engine/game_manager.h"
#include "goals/monsters.h"
#include "goals/winning_conditions.h"

namespace quillby {
namespace {

/// Quick enough to be out of the cell before a piece falls into it.
constexpr float kHopSeconds = 0.5f;
constexpr float kGlideSeconds = 1;

/// The middle of the cell, at the depth of the view.
Vec3 placeFor(const Object& view, const Board& cell) {
  return {Vec2(cell.position()), view.position().z};
}

}  // namespace

Routine WinningConditions::RaomdMonsterMove() {
  co_await nextFrame();
  // A monster that steps leaves its place in the list and joins the end.
  for (BoardPanel* stack : Stacks(randomMosnsterList)) {
    if (!stack->is(panel_type::kRandomMonster)) {
      continue;
    }
    // The index is looked up afresh because earlier steps shift the entries: when the first of
    // three leaves, the second drops from 1 to 0.
    const auto index = std::ranges::find(randomMosnsterList, stack) - randomMosnsterList.begin();
    // A stun of 2 costs two calls, and the monster may step again on the third.
    if (int& stun = randomMonsterMove.at(index); stun > 0) {
      --stun;
      continue;
    }
    if (stack->durability() == RandomMonsterPanel::kWounded) {
      stack->setStrength(RandomMonsterPanel::kHealthy);
    }
    const std::vector<Cell> sides = freeNeighbours(stack->master->arrayRef);
    const Cell target = sides.empty() ? Cell{} : Random::game().pick(sides);
    if (target.x != 0 && target.y != 0) {
      start(RandomMonsterMove0(target, stack->master));
    }
  }
}

Routine WinningConditions::RandomMonsterMove0(Cell target, Board* source) {
  Board& destination = gm->iBoard(target);
  Object& view = *moveRandomMonster(*source, destination);
  // The new view belongs to the destination, so it is put back over the source for the hop to
  // start there.
  view.setPosition(placeFor(view, *source));
  tween::move(view, placeFor(view, destination), kHopSeconds).ease(Ease::OutBack);
  view.getBelow<Animator>()->play("walk");
  co_await nextFrame();
  gm->unsettle();
}

Routine WinningConditions::RandomMonsterMove(Cell target, Board* source) {
  Board& destination = gm->iBoard(target);
  Object& view = *source->panel.frontPanel();
  tween::move(view, placeFor(view, destination), kGlideSeconds).ease(Ease::InOutExpo);
  co_await seconds(kGlideSeconds);
  // The monster may have gone from the source during the glide, and then there is nothing to move.
  if (source->panel.is(panel_type::kRandomMonster)) {
    moveRandomMonster(*source, destination);
    gm->unsettle();
  }
}

Ref<Object> WinningConditions::moveRandomMonster(Board& source, Board& target) {
  // The health must be read before the panels are destroyed, as the new layer takes it over.
  const int health = std::exchange(source.panel.durability(), 0);
  forgetRandomMonster(source.panel);
  source.panel.ForceDestryPanels();
  target.panel.addType(gm->panelTypes[panel_type::kRandomMonster], health);
  gm->audioScript->randomMonster_move.play();
  return target.panel.frontPanel();
}

void WinningConditions::forgetRandomMonster(const BoardPanel& stack) {
  const auto found = std::ranges::find(randomMosnsterList, &stack);
  if (found != randomMosnsterList.end()) {
    // The stun goes first, since its position is worked out from an iterator that the next erase
    // invalidates.
    randomMonsterMove.erase(randomMonsterMove.begin() + (found - randomMosnsterList.begin()));
    randomMosnsterList.erase(found);
  }
}

}  // namespace quillby
