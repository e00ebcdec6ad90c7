/*
 * Runs the start menu as four pages, of which `showPage` activates one, with popups above them.
 * The page is kept in the shared `PetGameData::CurrentPageStay`, by which the back key finds its
 * way when no popup is open. Creation picks the first page; the start step then sees to the ads,
 * the reminder, the welcome coins and the promotion. The pet page and the closing of the exit
 * panel wait in named routines, and whatever overtakes one of them stops it by that name.
 */
#include "map/menu/main_button.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "map/economy/lucky_spin.h"
#include "map/economy/missison_manager.h"
#include "map/economy/panel_daily_reward.h"
#include "platform/engine.h"
#include "services/ads/mobile_ads_manager.h"
#include "services/notification_controller.h"
#include "services/promotion/cross_promo_controller.h"
#include "services/promotion/exit_random_animation.h"
#include "services/sharing.h"

namespace quillby {
namespace {

constexpr int kWelcomeCoins = 200;
constexpr float kPetGreetingSeconds = 0.5f;
constexpr float kExitCloseSeconds = 1;
constexpr int kExitBanners = ExitRandomAnimation::kBannerCount;
constexpr int kPromotionHours = 4;

/// True the first time that it is asked about a key in an install.
bool isFirstTime(const char* key) {
  // Asking uses up the answer, since the key is written at once. A second question about the same
  // key in one start would already get false.
  const bool first = store::getInt(key) == 0;
  if (first) {
    store::setInt(key, 1);
  }
  return first;
}

MobileAdsManager& ads() {
  return *MobileAdsManager::Instance;
}

}  // namespace

void MainButton::onCreate() {
  MissisonManager::noteFirstStart();
  LuckySpin::payInterruptedSpin();
  // Before the first picture, so that the title does not flash up on the way to the room.
  showPage(GameData::show_room ? kRoomPage : kMainPage);
  showSwitches();
}

void MainButton::onStart() {
  moreButton->show();
  // The map's ways back raise `show_room`, so a return from there brings the full-screen ad, and
  // other starts bring the banner.
  if (GameData::show_room) {
    ads().ShowInterstitialAds();
  } else {
    ads().ShowBannerAds(TextAnchor::LowerCenter);
  }
  // A stored value other than 0 keeps further starts of the menu from asking for the reminder
  // again.
  if (PanelDailyReward::isReminderWanted() &&
      store::getInt(NotificationController::kHasDailyKey) == 0) {
    NotificationController::main->DailyRewardNotification();
  }
  if (isFirstTime("playerFirstGame")) {
    GameDataManager::Instance->addConin_Count(kWelcomeCoins);
  }
  // The very first start goes without the promotion, and lowers the flag, so that coming back to
  // the menu in the same run does not offer it either.
  if (isFirstTime("IsFirstLoadGame")) {
    GameData::isFirstLoadGame = false;
  } else if (GameData::isFirstLoadGame) {
    offerPromotion();
  }
}

void MainButton::offerPromotion() {
  // The flag stays up while there is no picture, so the next start of the menu tries again.
  if (!CrossPromoController::AdLoaded) {
    logging::debug(" Main button     图片没有下载");
    return;
  }
  GameData::isFirstLoadGame = false;
  CrossPromoController::Instance->ShowPromoWindow(kPromotionHours);
}

void MainButton::onUpdate() {
  if (Input::takeBack()) {
    click();
    goBack();
  }
}

void MainButton::onAppPause(bool paused) {
  // Coming back sets the scale to 1, whatever it was before the pause.
  Time::setScale(paused ? 0 : 1);
}

void MainButton::goBack() {
  // Searched from the end because the list runs from the lowest to the topmost. Of two open popups
  // the upper one closes, and the lower waits for the next press.
  const auto top = std::find_if(popups.rbegin(), popups.rend(),
                                [](const Popup& popup) { return popup.object->isActive(); });
  if (top != popups.rend()) {
    top->close();
    return;
  }
  switch (PetGameData::CurrentPageStay) {
    case kMainPage:
      Exit_game();
      break;
    case kRoomPage:
      Back_MainPanel();
      break;
    case kPetPage:
      Back_PetPanel();
      break;
    // The lottery page, and any number that is not a page, leads to the pets' page.
    default:
      Back_BuyPetPanel();
  }
}

void MainButton::showPage(Page page) {
  // A pet's page that is still on its way must not open over another.
  stop("ShowPetPanel");
  // The number and the four panels change together here. Only `PetButton` writes the number ahead
  // of the panels.
  PetGameData::CurrentPageStay = page;
  MainPanel->setActive(page == kMainPage);
  RoomPanel->setActive(page == kRoomPage);
  PetPanel->setActive(page == kPetPage);
  BuyPetsPanel->setActive(page == kLotteryPage);
}

void MainButton::click() {
  ap->button_click.play_withoutGM(ap);
}

void MainButton::showSwitches() {
  // Copies the two settings from the save into the flags that the pictures and the button handlers
  // go by, so it has to run after each change of the save.
  const GlobalDataRecord& data = GameDataManager::Instance->data;
  GameData::Music_state = data.isMusicOn;
  GameData::Sound_state = data.isSoundOn;
  musicbutton->set(GameData::Music_state ? "sound_02" : "sound_04");
  soundbutton->set(GameData::Sound_state ? "sound_01" : "sound_03");
}

void MainButton::PlayButton() {
  ads().HideBannerAds();
  click();
  showPage(kRoomPage);
}

void MainButton::MusicButton() {
  // Goes by the state before the switch: turning the music off clicks, and turning it on does not.
  if (GameData::Music_state) {
    click();
  }
  GameDataManager::Instance->ChangeMusicState(!GameData::Music_state);
  showSwitches();
  ap->toggleBGM();
}

void MainButton::SoundButton() {
  if (GameData::Sound_state) {
    click();
  }
  GameDataManager::Instance->ChangeSoundState(!GameData::Sound_state);
  // Brings `Sound_state` up to date, which the next line hands to the audio player. The other way
  // round, the player would get the old setting.
  showSwitches();
  ap->enableSoundFX = GameData::Sound_state;
}

void MainButton::MoreButton() {
  ads().HideBannerAds();
  click();
  MorePanel->object().show();
  MorePanel->play("morePanel");
}

void MainButton::Back_MorePanel() {
  ads().ShowBannerAds(TextAnchor::LowerCenter);
  click();
  MorePanel->play("closeMorePanel");
}

void MainButton::RatingButton() {
  click();
  shareStage(GameDataManager::Instance->getCurrentLevelNum());
}

void MainButton::OpenShop() {
  click();
  ShopPanel->show();
}

void MainButton::OpenHeartShop() {
  // With all hearts in place the button does nothing, as there is nothing to buy.
  if (Commondata::HeartNumber < ConfigData::maxLife) {
    HeartShop->show();
  }
}

void MainButton::CleanAllData() {
  click();
  // Their ids go with the save, after which they could never be cancelled.
  NotificationController::main->CancelAll();
  GameDataManager::Instance->cleanAllData();
  // The menu starts again, and welcomes the player as on a fresh install.
  GameData::show_room = false;
  // Otherwise the next visit to the map could still ask for the play panel of a level chosen
  // before the save was erased.
  Commondata::isGotoPlayPanel = false;
  scenes::load("LoadScene");
}

void MainButton::CloseLoginOK() {
  if (FBLoginOk) {
    FBLoginOk->hide();
  }
}

void MainButton::OpenUrl(const std::string& url) {
  openLink(url);
}

void MainButton::RoomPlayButton() {
  click();
  // Lets the map offer the daily reward on this visit, if the reward's own gate agrees.
  GameData::rewardPanel = true;
  scenes::load("map");
}

void MainButton::PetButton() {
  click();
  // The page is marked at once but shown half a second later, so a second tap in between starts no
  // second routine. A back key in that time already counts as one on the pets' page: it shows the
  // room, and `showPage` stops the routine.
  if (std::exchange(PetGameData::CurrentPageStay, kPetPage) != kPetPage) {
    start(ShowPetPanel(), "ShowPetPanel");
  }
}

Routine MainButton::ShowPetPanel() {
  co_await seconds(kPetGreetingSeconds);
  showPage(kPetPage);
}

void MainButton::BuyPets() {
  click();
  showPage(kLotteryPage);
}

void MainButton::Back_MainPanel() {
  click();
  showPage(kMainPage);
  ads().ShowBannerAds(TextAnchor::LowerCenter);
}

void MainButton::Back_PetPanel() {
  click();
  showPage(kRoomPage);
  // Raised once the room is active again, since its listeners refresh what is shown there.
  backInRoom.raise();
}

void MainButton::Back_BuyPetPanel() {
  click();
  showPage(kPetPage);
  backFromLottery.raise();
}

void MainButton::Exit_game() {
  // The back key on the main page comes here too, so a first press opens the panel and a second
  // one declines.
  if (PetGameData::exit_game) {
    ExitNo();
    return;
  }
  // The panel may still be on its way out.
  stop("LaterClose");
  radomAnimation->randomAnimation();
  ExitPanel->show();
  PetGameData::exit_game = true;
}

void MainButton::ExitNo() {
  click();
  // Only the first call after an opening closes the panel. Another one while the animation still
  // runs gives a click and nothing more.
  if (!std::exchange(PetGameData::exit_game, false)) {
    return;
  }
  // An index within the banners means that one has a closing animation to play, so the panel waits
  // for 1 second. With any other index it hides at once.
  if (GameData::current_exit_animation >= 0 && GameData::current_exit_animation < kExitBanners) {
    radomAnimation->randomAnimation_close();
    start(LaterClose(), "LaterClose");
  } else {
    ExitPanel->hide();
  }
}

Routine MainButton::LaterClose() {
  co_await seconds(kExitCloseSeconds);
  ExitPanel->hide();
}

void MainButton::QuitGame() {
  click();
  Engine::current().quit();
}

}  // namespace quillby
