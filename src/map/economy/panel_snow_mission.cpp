/*
 * Pays a prize for each milestone of the snow number, strictly in order. One stored count of
 * claimed milestones is all the progress kept, and showSprite derives the whole panel from it. A
 * claim raises the count, pays, and shields the panel during a burst of particles, after which
 * showSprite presents the next milestone. The two routines time the bursts and end the shielding.
 */
#include "map/economy/panel_snow_mission.h"

#include "data/audio_player.h"
#include "map/economy/panel_flags.h"
#include "map/economy/snow_number.h"
#include "map/panels/down_panel_manager.h"
#include "services/ads/mobile_ads_manager.h"

namespace quillby {
namespace {

using Table = SnowMissionGameData;

constexpr const char* kClaimedKey = "SnowRewardNomber";
constexpr int kMilestones = Table::snowNumber.size();
constexpr float kGrowSeconds = 0.8f;
constexpr float kBurstSeconds = 2;

int claimedCount() {
  // The count is also the index of the next milestone, and equals kMilestones once all are
  // claimed.
  return std::clamp(store::getInt(kClaimedKey), 0, kMilestones);
}

bool isReached(int milestone) {
  // The range is tested first, because after the last claim there is no entry left to look up.
  return milestone < kMilestones && SnowNumber::getSnowNumber() >= Table::snowNumber.at(milestone);
}

Prize prizeOf(int milestone) {
  return {Table::rewardSprite.at(milestone), Table::spriteNumber.at(milestone)};
}

}  // namespace

void PanelSnowMission::SnowPanelShow() {
  MobileAdsManager::Instance->ShowBannerAds(TextAnchor::LowerCenter);
  snowBarNumber->setNumber(SnowNumber::getSnowNumber());
  noteFeatureOpened();
  particleSnow1->hide();
  setShielded(false);
  object().show();
  ap->button_click.play_withoutGM(ap);
  showSprite();
}

void PanelSnowMission::showSprite() {
  const int next = claimedCount();
  const bool finished = next == kMilestones;
  const bool due = isReached(next);
  nextMilestone->setActive(!finished);
  allDone->setActive(finished);
  // One of the two buttons is shown at a time. With all milestones claimed nothing is due, so it
  // is this one.
  CollectBtn->setActive(!due);
  RewardBtn->setActive(due);
  if (finished) {
    textlbl->setTerm(allDoneStr);
    progress->setValue(1);
  } else {
    const int need = Table::snowNumber.at(next);
    const Prize prize = prizeOf(next);
    textlbl->setTerm(due ? rewardStr : collectStr);
    num->setNumber(need);
    progress->setValue(static_cast<float>(SnowNumber::getSnowNumber()) / static_cast<float>(need));
    SnowSprite->child("Sprite").require<Sprite>().set(prize.picture());
    SnowSprite->child("Label").require<Label>().text = fmt::format("x{}", prize.amount);
    tween::scale(SnowSprite->setScale(0), 1, kGrowSeconds).ease(Ease::OutBack);
  }
  particleSnow->show();
  start(HidePanel(), "HidePanel");
}

void PanelSnowMission::rewardBtnClick() {
  const int milestone = claimedCount();
  // While the last claim's burst runs, a further click is ignored. If several milestones have been
  // reached, they are claimed one by one, each after the burst before it.
  if (!isReached(milestone) || isRunning("HidePanel1")) {
    return;
  }
  // The count goes up before the payment, and the prize is looked up by the index read earlier,
  // not by the new count.
  store::setInt(kClaimedKey, milestone + 1);
  const Prizes prizes{prizeOf(milestone)};
  pay(prizes);

  // The opening's wait would lift the shield too early.
  stop("HidePanel");
  particleSnow->hide();
  particleSnow1->show();
  setShielded(true);
  ap->button_click.play_withoutGM(ap);
  paid.raise(prizes);
  start(HidePanel1(), "HidePanel1");
}

void PanelSnowMission::CLoseLayer() {
  ap->button_click.play_withoutGM(ap);
  // Hidden first, because notePanelClosed asks which panels are still shown.
  object().hide();
  notePanelClosed();
}

// Here, because the back key and the replay page hide the panel without a word.
void PanelSnowMission::onDisable() {
  if (downManage && downManage->isLive() && MobileAdsManager::Instance) {
    MobileAdsManager::Instance->HideBannerAds();
    downManage->setSnowLblText();
  }
}

Routine PanelSnowMission::HidePanel() {
  co_await seconds(kBurstSeconds);
  particleSnow->hide();
  setShielded(false);
}

Routine PanelSnowMission::HidePanel1() {
  co_await seconds(kBurstSeconds);
  particleSnow1->hide();
  // Leaves the shield up. showSprite starts HidePanel, which lifts it after its own two seconds,
  // so the buttons come back about four seconds after a claim.
  showSprite();
}

void PanelSnowMission::setShielded(bool shielded) {
  shieldLayer->setActive(shielded);
  // The buttons are switched off as well as covered, and come back together with the shield's
  // removal.
  RewardBtn->require<Button>().setInteractable(!shielded);
  CollectBtn->require<Button>().setInteractable(!shielded);
}

}  // namespace quillby
