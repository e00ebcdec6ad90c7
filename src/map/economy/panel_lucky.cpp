/*
 * Sells the spins of the wheel and leaves the turning and the prize to the LuckySpin on the same
 * object. The price follows from a stored count of the day's spins, which startDayIfNew sets back
 * to zero when the date changes. Opening and hiding the panel also swap the music.
 */
#include "map/economy/panel_lucky.h"

#include "data/audio_player.h"
#include "data/coin_text.h"
#include "data/game_data_manager.h"
#include "map/economy/level_scne_shop_manager.h"
#include "map/economy/lucky_spin.h"
#include "map/economy/panel_flags.h"
#include "map/panels/down_panel_manager.h"

namespace quillby {
namespace {

constexpr const char* kDayKey = "LuckyDay";
constexpr const char* kSpinsKey = "DayIsLucky";
constexpr int kPriceStep = 1000;
// Bounds the count so that the price cannot overflow: with a 32-bit int, 2147483 spins cost
// 2147483000, which still fits.
constexpr int kMostSpins = std::numeric_limits<int>::max() / kPriceStep;

int spinsToday() {
  return std::clamp(store::getInt(kSpinsKey), 0, kMostSpins);
}

}  // namespace

std::string PanelLucky::startDayIfNew() {
  std::string today = calendar::now().longDate();
  if (store::getString(kDayKey) != today) {
    store::setString(kDayKey, today);
    store::setInt(kSpinsKey, 0);
  }
  return today;
}

int PanelLucky::spinPrice() {
  // Counts the spins already made: the first costs 0, the second 1000 and the third 2000.
  return spinsToday() * kPriceStep;
}

void PanelLucky::luckyPanelShow() {
  changeMusic(BgMusics[1]);
  ap->button_click.play_withoutGM(ap);
  noteFeatureOpened();
  object().show();
  setCoinLabel();
}

void PanelLucky::CLoseLayer() {
  // Hiding the object in mid-turn would disable LuckySpin, which then pays at once without showing
  // the prize.
  if (isTurning()) {
    return;
  }
  object().hide();
  notePanelClosed();
  ap->button_click.play_withoutGM(ap);
}

// Here, because the back key hides the panel without a word.
void PanelLucky::onDisable() {
  if (ap && ap->isLive()) {
    changeMusic(BgMusics[0]);
  }
  if (downManage && downManage->isLive()) {
    downManage->setLuckySpinLblText();
  }
}

void PanelLucky::LuckySpinBtn() {
  ap->button_click.play_withoutGM(ap);
  // A second start would draw a new angle over the one that is still running out.
  if (isTurning()) {
    return;
  }
  // This also stamps the spin with today, read once, so that it cannot fall to two days.
  startDayIfNew();
  const int price = spinPrice();
  if (Commondata::coin_count < price) {
    PanelShop->show();
    PanelShop->require<LevelScneShopManager>().ChangePanelAndButton(
        LevelScneShopManager::kCoinOffer);
    return;
  }
  // Stores the drawn angle before the coins go, so that none are taken for a spin that is not yet
  // on record. The price was read earlier, because the count raised below would make this spin
  // dearer.
  object().require<LuckySpin>().beginSpin();
  GameDataManager::Instance->addConin_Count(-price);
  store::setInt(kSpinsKey, spinsToday() + 1);
  setCoinLabel();
}

void PanelLucky::GiftCard() {
  if (!isTurning()) {
    ap->button_click.play_withoutGM(ap);
  }
}

void PanelLucky::setCoinLabel() {
  coinLbl->text = setCoinNumberFont();
}

std::string PanelLucky::setCoinNumberFont() {
  return coinText(Commondata::coin_count);
}

bool PanelLucky::isTurning() const {
  return object().require<LuckySpin>().isRotation;
}

// The audio player starts its first track when it finds the music silent.
void PanelLucky::changeMusic(const AudioClip& music) {
  ap->bgm.at(0) = music;
  ap->bgmPlayer->pause();
}

}  // namespace quillby
