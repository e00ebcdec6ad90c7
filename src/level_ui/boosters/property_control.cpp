/*
 * Carries out the boosters on the board. Each entry point checks the stock before it charges, then
 * either hits cells directly or starts coroutines that match the damage to a moving figure. The
 * hammer and the blast set `PropertyBoom::PropertyUse` by an `invoke` with no delay, the cart and
 * the snowman at the end of their routines. Row 0 is the bottom of the board, so the snowman walks
 * towards smaller y.
 */
#include "level_ui/boosters/property_control.h"

#include "engine/game_manager.h"
#include "level_ui/behaviours/timed_removal.h"
#include "level_ui/boosters/booster.h"
#include "level_ui/boosters/property_boom.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {
namespace {

constexpr int kScore = 10;
/// The hammer's grip stands this far from the cell that its head lands on.
constexpr Vec2 kHammerReach{3.002666f, 0};
constexpr float kHammerFallSeconds = 0.25f;
constexpr Vec2 kCartLift{0, 1.5f};
constexpr float kTrailDepth = 5;
/// Strawberries and their sauce have no snow burst of their own.
constexpr int kOtherColoursBurst = 5;
constexpr float kEntranceSeconds = 0.2f;

GameManager& gm() {
  return *QVXUtils::gm;
}

bool inStock(int tag) {
  return Booster::of(tag).count() > 0;
}

// Takes one from the stock without looking whether there is one, so callers test `inStock` first.
void charge(int tag, AudioPlayer::customAudio& sound) {
  Booster::of(tag).add(-1);
  sound.play_withoutGM(gm().audioScript);
}

void strike(Board& cell) {
  // The two lollipop kinds take splash damage instead of being destroyed outright, and get no
  // score passed here.
  if (cell.holds(piece_type::kLollipop) || cell.holds(piece_type::kWrappedLollipop)) {
    cell.SplashDamage();
  } else {
    gm().destroyInTime(cell, 0, kScore);
  }
}

bool showsPiece(const Board& cell) {
  // The filled test comes first because the piece is dereferenced right after it.
  return cell.isFilled() && cell.piece()->thisPiece && !cell.panel.is(panel_type::kEmpty);
}

/// The cells of a column that show a piece, from the top.
std::vector<Board*> piecesDown(int column) {
  std::vector<Board*> cells;
  for (int y = gm().boardHeight - 1; y >= 0; --y) {
    if (showsPiece(gm().board(column, y))) {
      cells.push_back(&gm().board(column, y));
    }
  }
  return cells;
}

float snowmanTimeTo(int row) {
  // The top row gives 0. On a board 9 rows high, row 0 gives 8 * 0.3 = 2.4 seconds, the length of
  // the whole walk.
  return static_cast<float>(gm().boardHeight - 1 - row) * PropertyControl::move_time_snowman;
}

void placeAt(Object& object, Vec2 point) {
  object.setPosition({point, object.position().z});
}

/// Pops a figure up at one point, takes it to another, and puts it away.
Routine travel(Ref<Object> figure, Vec2 from, Vec2 to, float time) {
  // Position and zero scale are set before the figure is shown, so it doesn't appear at its last
  // place or at full size.
  placeAt(*figure, from);
  figure->pose.scale = Vec2(0);
  figure->show();
  tween::swell(*figure, 1, kEntranceSeconds).ease(Ease::OutBack);
  tween::move(*figure, {to, figure->position().z}, time);
  // Shrinking starts 0.2 seconds before the end, so the figure vanishes as it arrives: a trip of
  // 1.6 seconds waits 1.4 here. `time` should therefore not be below `kEntranceSeconds`.
  co_await seconds(time - kEntranceSeconds);
  tween::swell(*figure, 0, kEntranceSeconds).ease(Ease::InBack);
  co_await seconds(kEntranceSeconds);
  figure->hide();
}

}  // namespace

void PropertyControl::onStart() {
  gm().gum->changeCoinNumLabel();
}

void PropertyControl::createEffect(int index, Vec2 at) const {
  Object& effect = QVXUtils::spawn(QVXUtils::particlePoolName, ParticleExamples.at(index), {at, 0});
  // One that comes from the pool has it already.
  if (effect.get<ParticleSystem>() != nullptr && effect.get<Lifespan>() == nullptr) {
    effect.add<Lifespan>();
  }
}

void PropertyControl::ReFresh() {
  if (inStock(Booster::kShuffle)) {
    charge(Booster::kShuffle, gm().audioScript->game_prop1);
    gm().property_refreash();
  }
}

bool PropertyControl::BoomOne(int x, int y) {
  if (!inStock(Booster::kCell)) {
    return false;
  }
  charge(Booster::kCell, gm().audioScript->game_prop2);
  // The hammer may still be fading from its last blow.
  stop("oneAnimation");
  // The name is what lets the next blow stop this routine.
  start(oneAnimation(&gm().board(x, y)), "oneAnimation");
  return true;
}

Routine PropertyControl::oneAnimation(Board* cell) {
  placeAt(one_moban->object(), Vec2(cell->position()) + kHammerReach);
  one_moban->object().show();
  one_moban->play("strike");
  // Burst and damage wait for the head to come down, a quarter of a second into the clip.
  co_await seconds(kHammerFallSeconds);
  createEffect(effect_tag_moban, cell->position());
  strike(*cell);
  // The blow lands in the next frame; until then the board would look at rest.
  invoke(0, [] { PropertyBoom::PropertyUse = true; });
  // Waits out the rest of the clip: 0.75 seconds if it is 1 second long.
  co_await seconds(one_moban->length("strike") - kHammerFallSeconds);
  one_moban->object().hide();
}

bool PropertyControl::BoomNine(int x, int y) {
  if (!inStock(Booster::kArea)) {
    return false;
  }
  charge(Booster::kArea, gm().audioScript->game_prop3);
  for (int i = x - 1; i <= x + 1; ++i) {
    for (int j = y - 1; j <= y + 1; ++j) {
      // Places for which `findBoard` gives null are skipped, so the target needn't have all eight
      // neighbours.
      if (Board* cell = gm().findBoard(i, j)) {
        strike(*cell);
      }
    }
  }
  createEffect(effect_tag_nine, gm().getBoardPosition(x, y));
  // The blows land in the next frame, and the board must not count as at rest until they have.
  invoke(0, [] { PropertyBoom::PropertyUse = true; });
  return true;
}

bool PropertyControl::BoomHorizontal(int row) {
  if (!inStock(Booster::kRow)) {
    return false;
  }
  const float crossing = static_cast<float>(gm().boardWidth - 1) * move_time_lucar;
  int hits = 0;
  for (int x = 0; x < gm().boardWidth; ++x) {
    if (Board& cell = gm().board(x, row); showsPiece(cell)) {
      // The delay follows the column and the score follows the hits. If column 1 shows no piece,
      // column 2 still gets 0.4 seconds but counts as the second hit, for 20 points.
      gm().destroyInTimeHorizontal(cell, crossing, static_cast<float>(x) * move_time_lucar,
                                   ++hits * kScore);
    }
  }
  // Charging waits until the row is known to have a piece, so a drop on a row without one costs
  // nothing.
  if (hits == 0) {
    return false;
  }
  charge(Booster::kRow, gm().audioScript->game_prop4);
  start(Animation_lucar(row, crossing));
  return true;
}

Routine PropertyControl::Animation_lucar(int row, float time) {
  // The flag below is set only after the cart has crossed and been hidden.
  co_await travel(animation_lucar, Vec2(gm().getBoardPosition(0, row)) + kCartLift,
                  Vec2(gm().getBoardPosition(gm().boardWidth - 1, row)) + kCartLift, time);
  PropertyBoom::PropertyUse = true;
}

bool PropertyControl::BoomVertical(int column) {
  const std::vector<Board*> cells = piecesDown(column);
  if (!inStock(Booster::kColumn) || cells.empty()) {
    return false;
  }
  charge(Booster::kColumn, gm().audioScript->game_prop5);
  for (Board* cell : cells) {
    // Every piece gets its own routine, timed for the moment at which the snowman comes to its
    // row.
    start(show_snow_road(cell, snowmanTimeTo(cell->arrayRef.y)));
  }
  start(show_snow_Allroad(snowmanTimeTo(0), column));
  start(travel(animation_snowman, gm().getBoardPosition(column, gm().boardHeight - 1),
               gm().getBoardPosition(column, 0), snowmanTimeTo(0)));
  return true;
}

Routine PropertyControl::show_snow_road(Board* cell, float delay) {
  co_await seconds(delay);
  // The cell was chosen before the delay and may have lost its piece since.
  if (!showsPiece(*cell)) {
    co_return;
  }
  // Read before the reset replaces the piece: the new one keeps the colour slot, and the burst
  // below is chosen by it.
  const int slot = cell->piece()->slotNum;
  const int kind = Random::game().range(piece_type::kHorizontal, piece_type::kVertical + 1);
  cell->reset(gm().pieceTypes[kind], slot);

  Object& trail = snow_road.createAt({Vec2(cell->position()), kTrailDepth});
  QVXUtils::autoScale(trail);
  tween::fade(trail, 0, snowmanTimeTo(0)).ease(Ease::InQuad);
  trail.destroyAfter(snowmanTimeTo(0));
  // An ordinary slot 2 uses burst 3. Slots from `kOrdinaryCount` upwards share one burst.
  createEffect(slot < colour_slot::kOrdinaryCount ? effect_tag_snow1 + slot : kOtherColoursBurst,
               cell->position());
}

Routine PropertyControl::show_snow_Allroad(float delay, int column) {
  co_await seconds(delay);
  int hits = 0;
  // The column is read again once the walk is over, since `show_snow_road` has changed its pieces
  // meanwhile. They then go from the top down at the snowman's pace, for 10, 20, 30 points and so
  // on. With 9 rows the walk takes 2.4 seconds, and the flag is set after 4.8.
  for (Board* cell : piecesDown(column)) {
    gm().destroyInTime(*cell, snowmanTimeTo(cell->arrayRef.y), ++hits * kScore);
  }
  co_await seconds(snowmanTimeTo(0));
  PropertyBoom::PropertyUse = true;
}

}  // namespace quillby
