/*
 * Runs a boss that lies under several cells as one opponent. The blood is a field of the panel
 * kind, not of a cell, so a hit on any cell lowers the same count. Each hit updates the bar, then
 * either shows the phase on all the cells or removes the boss.
 */
#include "types/panels/boss_panel.h"

#include "goals/blood_bar.h"
#include "types/kind_support.h"

namespace quillby {
namespace {

using kinds::wc;

void showAtBoss(const Template& effect) {
  constexpr float kEffectSeconds = 1;
  QVXUtils::spawn(QVXUtils::particlePoolName, effect, wc().BossPanelobj->position())
      .destroyAfter(kEffectSeconds);
}

}  // namespace

void BossPanel::onPanelCreate(BoardPanel& bp) {
  // Filled here and not when play starts, because play starts again after a continue.
  if (wc().bossPanelList.empty()) {
    // The first cell to be made fills the pool; the rest find the list no longer empty and leave
    // it alone.
    current_blood = wc().totalbloodcount;
  }
  kinds::enlist(wc().bossPanelList, &bp);
}

int BossPanel::phase() const {
  const int total = wc().totalbloodcount;
  // The divisions are whole: with a total of 10, blood of 7 or more is phase 3, 3 to 6 is phase 2,
  // and below 3 is phase 1.
  if (current_blood < total / 3) {
    return 1;
  }
  return current_blood <= 2 * total / 3 ? 2 : 3;
}

bool BossPanel::gotHit(BoardPanel& bp) {
  kinds::countDown(current_blood);
  auto& bar = wc().BloodBarobj->require<BloodBar1>();
  bar.current_count = current_blood;
  bar.setBoolBarStatus();
  if (current_blood > 0) {
    showPhase();
  } else {
    defeat();
  }
  playAudioVisuals(bp);
  return true;
}

void BossPanel::showPhase() const {
  for (const BoardPanel* cell : wc().bossPanelList) {
    cell->durability() = phase();
  }
  // The order matters: the figure at index 0 belongs to phase 1, and so on, so one of the three is
  // active.
  const std::array figures{wc().BossDead, wc().BossSwim, wc().BossIdleStatus};
  for (int i = 0; i < std::ssize(figures); ++i) {
    figures[i]->setActive(i + 1 == phase());
  }
  if (auto* animator = figures[phase() - 1]->getBelow<Animator>()) {
    animator->play("hit");
  }
}

void BossPanel::defeat() const {
  for (BoardPanel* cell : wc().bossPanelList) {
    cell->durability() = 0;
    cell->ForceDestryPanels();
    showAtBoss(BossDeadEffect);
  }
  wc().BossPanelobj->hide();
  wc().BloodBarobj->hide();
  wc().isBossDead = true;
  // Outside the loop, because the boss counts as one item however many cells it covers.
  kinds::collect(GoalKind::Boss, wc().BossPanelobj->position());
}

void BossPanel::playAudioVisuals(BoardPanel& /*bp*/) {
  kinds::audio().game_bearHit.play();
  showAtBoss(BossEffect);
  gm().unsettle();
}

}  // namespace quillby
