/*
 * Saves a win, shows the result with its ad, and leads back to the map. Saving is kept apart from
 * showing: keepWin saves as soon as the win is certain, and winSaved_ sees to it that the gift,
 * the coins and the counts are given once. showWinOrLose saves a last time and shows the gift that
 * giftGiven_ remembers. After either result an ad is tried, and showButtonGroup brings up the
 * buttons when it is over or when none is ready.
 */
#include "data/game_data_manager.h"
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/click.h"
#include "level_ui/dialog_animation.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/reward_property.h"
#include "map/road/title_path.h"
#include "pets/level/game_win_add_coin_skill.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/social/submit_achievement.h"

namespace quillby {
namespace {

constexpr const char* kBearWinsKey = "BeatDragonTimes";
constexpr float kGiftSeconds = 2;
constexpr float kLoseAdSeconds = 1;
/// Of a hundred results at which both kinds of ad are ready.
constexpr int kVideoShare = 51;

std::string levelTitle(int level) {
  return fmt::format("Level {}", level);
}

// A pet that is already unlocked goes up a level instead. A new one becomes the current pet only
// if none is chosen, so a choice the player has made stands.
void givePet(int pet) {
  GameDataManager& saved = *GameDataManager::Instance;
  if (PetGameData::PetUnlockOrNot.at(pet) != 0) {
    saved.ChangePetLevel(pet);
    return;
  }
  saved.BuyPets(pet);
  if (PetGameData::current_click_pet_ID == PetGameData::kNoPet) {
    saved.SetCurrentPetId(pet);
  }
}

}  // namespace

void GameUIManager::showWinOrLose(bool won, std::int64_t score) {
  if (!GameWinPanel || !GameLosePanel) {
    return;
  }
  if (won) {
    // Mostly saved as the win was decided; the bonus may have raised its stars and score since.
    saveWin(score);
    // A gift holds the win panel back for 2 seconds; without one the wait is 0. The stars are read
    // after saveWin, as those that are lit by now.
    start(WInWaitTime(showFirstWinGift() ? kGiftSeconds : 0, starStatus, score));
    return;
  }
  silenceMusic();
  // The losing tune follows the music switch and not the sound switch. The saved setting is asked
  // because silenceMusic has just cleared enableMusic.
  if (GameDataManager::Instance->data.isMusicOn) {
    audioPlayer->level_lose.play();
  }
  LosePanel_LevelNum->text = levelTitle(currentLevel);
  GEAcontrolr->showLoseDialog();
  subtractHeart();
  invoke(kLoseAdSeconds, [this] { showResultAd(); }, "showLoseAds");
}

bool GameUIManager::giveFirstWinGift() {
  // When this gives something the pets are not looked at, so a win brings one gift at most.
  if (RewardProperty::give(currentLevel)) {
    return true;
  }
  for (const PetGift& gift : kPetGifts) {
    if (gift.level == currentLevel && store::getInt(gift.key) == 0) {
      // This mark keeps a later win of the same level from giving the pet again: level 10 gives
      // pet 0 once.
      store::setInt(gift.key, 1);
      givePet(gift.pet);
      return true;
    }
  }
  return false;
}

bool GameUIManager::showFirstWinGift() {
  if (!giftGiven_) {
    return false;
  }
  // giftGiven_ does not say which gift it was, so the level decides: 10 and 50 show their pet
  // panels, and other levels the booster panel.
  for (std::size_t i = 0; i < kPetGifts.size(); ++i) {
    if (kPetGifts[i].level == currentLevel) {
      RewardPetPanel.at(i)->show();
      return true;
    }
  }
  Panelrew->showRewardPanel(currentLevel);
  audioPlayer->game_reward.play();
  return true;
}

bool GameUIManager::keepWin() {
  // A win that is already saved skips the test and goes through saveWin again, which can then only
  // raise the result.
  if (winSaved_ || wc->isWonAsItStands()) {
    saveWin(gm->score);
  }
  return winSaved_;
}

Routine GameUIManager::keepWinOnceWon() {
  // At the end of each frame, once everything that may decide the win or count a goal has run in
  // it, until the result shows, which saves the win for the last time.
  while (gm->gameState != GameState::GameOver) {
    co_await endOfFrame();
    if (!winSaved_) {
      keepWin();
    } else if (earnedStars() > starsSaved_) {
      // A goal item counted since the last points, whose star the bonus is sure to light.
      saveWin(gm->score);
    }
  }
}

void GameUIManager::saveWin(std::int64_t score) {
  const int stars = earnedStars();
  // Keeping the highest count stops keepWinOnceWon from saving again in each frame: with 2 stars
  // saved, only a third leads to another save.
  starsSaved_ = std::max(starsSaved_, stars);
  // The flag is raised before anything is given, so only the first call goes on to the gift, the
  // coins and the mission. Later calls end in this branch, and tell the game service only if the
  // stars or the score went up.
  if (std::exchange(winSaved_, true)) {
    if (raiseResult(stars, score)) {
      submitResult(stars);
    }
    return;
  }
  giftGiven_ = giveFirstWinGift();
  if (wc->isAttackBearGame) {
    store::setInt(kBearWinsKey, store::getInt(kBearWinsKey) + 1);
    SubmitAchievement::Instance()->submitBeatDragonTimes();
  }
  windata(stars, score);
  GameWinAddCoinSkill::pay();
  MissionUpdata(currentLevel);
}

Routine GameUIManager::WInWaitTime(float wait, int stars, std::int64_t score) {
  co_await seconds(wait);

  // Reached after a win without a gift too. Which panel was shown is not remembered, so they are
  // all hidden before the win dialog opens.
  Panelrew->hideRewardPanel();
  for (const Ref<Object>& panel : RewardPetPanel) {
    panel->hide();
  }
  audioPlayer->level_win.play();
  currentScore->setNumber(score);
  WinPanel_LevelNum->text = levelTitle(currentLevel);
  GEAcontrolr->showWinDialog(stars);
  // When one more star would have lit.
  invoke(GEAControlr::starDelay(stars), [this] { showResultAd(); }, "showWinAds");
}

void GameUIManager::showResultAd() {
  MobileAdsManager& ads = *MobileAdsManager::Instance;
  const bool hasInterstitial = ads.IsInterstitialReady();
  // If both kinds are ready, a draw below 51 takes the video. If just one is ready, that one is
  // shown.
  if (ads.isVideoDefaultAdReady() &&
      (!hasInterstitial || Random::looks().range(0, 100) < kVideoShare)) {
    ads.ShowVideoDefaultAds(*this);
  } else if (hasInterstitial) {
    // Subscribed before the ad is shown, so that its closing cannot be missed. showButtonGroup
    // ends the subscription, or an interstitial closed later would call it again.
    ads.InterstitialClosed.subscribe(*this, &GameUIManager::showButtonGroup);
    ads.ShowInterstitialAds();
  } else {
    showButtonGroup();
  }
}

void GameUIManager::showButtonGroup() {
  MobileAdsManager::Instance->InterstitialClosed.unsubscribe(*this);
  (GameWinPanel->activeSelf() ? GameWinPanel : GameLosePanel)->child("ButtonGroup").show();
}

// The state is not looked at: however the video ended, the player needs the buttons to leave the
// panel.
void GameUIManager::OnVideoAdsShowComplete(const std::string& /*placement*/,
                                           ShowCompletionState /*state*/) {
  showButtonGroup();
}

void GameUIManager::OnVideoAdsShowFailure(const std::string& /*placement*/,
                                          const std::string& /*error*/,
                                          const std::string& /*message*/) {
  showButtonGroup();
}

void GameUIManager::showWhiteBG(int index) {
  whiteBG.at(index)->show();
}

void GameUIManager::leaveForMap() {
  // The player may be leaving out of a pause, so time has to run again before the map loads.
  setPaused(false);
  MobileAdsManager::Instance->HideBannerAds();
  scenes::load("map");
}

void GameUIManager::GotoNextLevel() {
  GameDataManager& saved = *GameDataManager::Instance;
  audioPlayer->button_click_ok.play();
  // With 100 levels, level 12 leads on to 13, while level 100 stays at 100 and leaves both flags
  // below false.
  const bool hasNext = currentLevel < Commondata::GameTotalLevelNumber;
  TitlePath::isMoved = hasNext;
  saved.setLevelNumber(hasNext ? currentLevel + 1 : currentLevel);
  Commondata::isGotoPlayPanel = hasNext && saved.data.level_num == currentLevel;
  leaveForMap();
}

void GameUIManager::CloseWinPanel() {
  audioPlayer->button_click_canel.play();
  TitlePath::isMoved = false;
  leaveForMap();
}

void GameUIManager::CloseLosePanel() {
  audioPlayer->button_click_canel.play();
  leaveForMap();
}

void GameUIManager::RestartGame() {
  audioPlayer->button_click_ok.play();
  // A restart goes by way of the map as well; the level number is left as it is, and this flag is
  // what sets it apart from closing the panel.
  Commondata::isGotoPlayPanel = true;
  leaveForMap();
}

void GameUIManager::ExitGame() {
  playClick(audioPlayer->button_click_ok);
  // Leaving before the result shows keeps the win as it stands, its gift, and the heart.
  const bool won = keepWin();
  TitlePath::isMoved = false;
  leaveForMap();
  if (!won) {
    subtractHeart();
  }
}

}  // namespace quillby
