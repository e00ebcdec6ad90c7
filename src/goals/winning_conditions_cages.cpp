/*
 * Puts a monster on each cage and plays out its release. A cage's id is the durability stored in
 * its branch layers, and it indexes the blood, branch and monster lists alike. A freed monster
 * queues in releaseMonsterNum until the board rests, then takes the turn: alone it stamps four paw
 * prints, while several together clear the whole board. Both ways end in openCage, which strikes
 * the remaining branches and sends the monster off.
 */
#include <numeric>

#include "engine/game_manager.h"
#include "goals/cell_block.h"
#include "goals/winning_conditions.h"

namespace quillby {
namespace {

constexpr int kBranches = 4;
/// Behind the branches and before the pieces.
constexpr float kMonsterDepth = -6;

constexpr float kReadySeconds = 1;
constexpr float kStormSeconds = 1;
constexpr Vec3 kStormCentre{0, -3, 0};
constexpr int kPaws = 4;
constexpr float kPawSeconds = 0.5f;
constexpr float kCrushSeconds = 0.2f;
constexpr int kCrushScore = 10;
constexpr float kLingerSeconds = 1;

/// A number from `low` to `high` for each paw, all different where there are enough.
std::vector<int> drawForPaws(int low, int high) {
  std::vector<int> numbers(std::max(high - low + 1, 1));
  std::iota(numbers.begin(), numbers.end(), low);
  Random::game().shuffle(numbers);
  std::vector<int> drawn(kPaws);
  for (std::size_t paw = 0; paw < drawn.size(); ++paw) {
    drawn[paw] = numbers[paw % numbers.size()];
  }
  return drawn;
}

Animator& animatorOf(const Ref<Object>& monster) {
  return *monster->getBelow<Animator>();
}

}  // namespace

void WinningConditions::createSnowMonsterPanel() {
  std::vector<CellBlock> cages;
  for (const Board* cell : gm->cells()) {
    if (const PanelInfo* branch = cell->panel.findLayer(panel_type::kSnowMonster)) {
      // Ids can turn up in any order: a first branch with durability 2 grows the list to three
      // cages at once.
      cages.resize(std::max<std::size_t>(cages.size(), branch->durability + 1));
      cages[branch->durability].add(*cell);
    }
  }
  snowMonsterBlood.assign(cages.size(), kBranches);
  snowNoActiveList.resize(cages.size());
  for (const CellBlock& cage : cages) {
    Object& monster = SnowMonsterSprite.create(&object());
    monster.localPosition = Vec3(cage.centre(), kMonsterDepth);
    snowMonsterObjectList.emplace_back(monster);
  }
}

void WinningConditions::SnowMonsterApplaud(int id) {
  animatorOf(snowMonsterObjectList.at(id)).setTrigger("Applaud");
  gm->audioScript->snowMonster_Applaud.play();
}

void WinningConditions::SnowMonsterFreedom(int id) {
  start(SnowMonsterRelease(id));
}

Routine WinningConditions::SnowMonsterRelease(int id) {
  releaseMonsterNum.push_back(id);
  // The id vanishes from the list when another monster's release has dealt with it. That routine
  // has then opened this cage too, so this one must stop without taking a turn.
  const auto isPending = [this, id] { return std::ranges::count(releaseMonsterNum, id) > 0; };
  // Asked in every frame, so that the monster takes the turn before the player can.
  do {
    co_await nextFrame();
  } while (isPending() && (!gm->canSwap || !gm->isSettled() || gm->isReshuffling()));
  if (!isPending()) {
    co_return;
  }

  // While `isMoving` is 1, the driver does not hand the turn back between two paw prints.
  gm->canSwap = false;
  gm->isMoving = 1;
  gm->notifyBoardHasChanged();
  co_await seconds(kReadySeconds);
  // Counted after the pause, so a monster freed during that second joins in and turns the paw
  // prints into a storm. Clearing the list before stamping lets one freed later queue for a turn
  // of its own.
  if (releaseMonsterNum.size() == 1) {
    releaseMonsterNum.clear();
    co_await stampPaws(id);
  } else {
    logging::debug("清屏");
    gm->animScript->doAnim(animType::SnowMonsterClearScreen, kStormCentre);
    for (const int freed : releaseMonsterNum) {
      animatorOf(snowMonsterObjectList[freed]).setTrigger("Freedom");
    }
    co_await seconds(kStormSeconds);
    SnowMonsterClearAllBoard();
  }
  // The last blows land after a delay.
  co_await seconds(kCrushSeconds);
  gm->unsettle();
  // The routine does not switch canSwap back on itself; leaving 1 lets the driver hand back the
  // turn.
  gm->isMoving = 2;
}

Routine WinningConditions::stampPaws(int id) {
  const std::vector<int> columns = drawForPaws(2, gm->boardWidth - 3);
  const std::vector<int> rows = drawForPaws(2, gm->boardHeight - 2);
  animatorOf(snowMonsterObjectList[id]).setTrigger("Freedom");
  gm->audioScript->snowMonster_Release.play();
  for (int paw = 0; paw < kPaws; ++paw) {
    const Cell top{columns[paw], rows[paw]};
    const Vec3 centre = (gm->localPositionOf(top) + gm->localPositionOf({top.x, top.y - 1})) / 2.f;
    gm->animScript->doAnim(animType::SnowMonsterRelease, object().toWorld(centre));
    co_await seconds(kPawSeconds);
    gm->audioScript->chocolatePanelHitFx.play();
    // A print covers three columns by two rows. On a board 9 wide, columns 2 to 6 are drawn, so
    // prints reach from 1 to 7; smaller boards rely on the null test.
    for (const int y : {top.y, top.y - 1}) {
      for (const int x : {top.x - 1, top.x, top.x + 1}) {
        if (Board* cell = gm->findBoard(x, y)) {
          gm->destroyInTime(*cell, kCrushSeconds, kCrushScore);
        }
      }
    }
  }
  openCage(id);
}

void WinningConditions::SnowMonsterClearAllBoard() {
  if (releaseMonsterNum.size() < 2) {
    return;
  }
  for (const int id : std::exchange(releaseMonsterNum, {})) {
    openCage(id);
  }
  for (Board* cell : gm->cells()) {
    gm->destroyInTime(*cell, 0, 0);
  }
}

void WinningConditions::openCage(int id) {
  snowMonsterBlood[id] = 0;
  // The list is emptied before the hits, so the loop runs over its own copy whatever gotHit does
  // to the member.
  for (BoardPanel* branch : std::exchange(snowNoActiveList[id], {})) {
    branch->gotHit();
  }
  start(dismissSnowMonster(id));
}

Routine WinningConditions::dismissSnowMonster(int id) {
  // It must not stand over the pieces that fall into its cage.
  co_await seconds(kLingerSeconds);
  Animator& animator = animatorOf(snowMonsterObjectList[id]);
  animator.play("leave");
  co_await seconds(animator.length("leave"));
  // Hidden and not removed from the list, so the other ids keep their places.
  snowMonsterObjectList[id]->hide();
}

}  // namespace quillby
