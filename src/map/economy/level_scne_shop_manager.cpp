/*
 * Runs the booster shop: two tabs, a page about coins laid over the first, and one purchase path
 * shared by all the offer buttons. A purchase checks the price, takes the coins, hands over the
 * goods and then raises `paid` with them. A short balance leads to the coin page instead. The flag
 * `isGotoBuyCoin` links the shop to the heart panel, which sets it before showing the shop and is
 * shown again when the shop is closed.
 */
#include "map/economy/level_scne_shop_manager.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "level_ui/behaviours/timed_removal.h"
#include "map/economy/panel_flags.h"

namespace quillby {
namespace {

using enum Prize::Kind;

constexpr float kMarkerSeconds = 0.2f;
constexpr float kSweepSeconds = 5;
constexpr Vec3 kSelectedTabScale{1, 1.2f, 1.2f};

void showTab(Object& page, Object& button, bool selected) {
  page.setActive(selected);
  button.require<Sprite>().set(selected ? "shop_001" : "shop_000");
  button.localScale = selected ? kSelectedTabScale : Vec3(1);
}

}  // namespace

const std::array<LevelScneShopManager::Offer, 3> LevelScneShopManager::packages{
    {{10000, {{CellBooster, 3}, {AreaBooster, 3}, {RowBooster, 3}, {ShuffleBooster, 3}}},
     {15000, {{CellBooster, 5}, {RowBooster, 5}, {ColumnBooster, 3}, {ShuffleBooster, 5}}},
     {25000, {{CellBooster, 10}, {RowBooster, 9}, {ColumnBooster, 9}, {ShuffleBooster, 9}}}}};

// The button handlers pick entries by fixed position, so the order must not change without them.
// Ten cost less apiece than three: 525 coins against 600 for the cell booster.
const std::array<LevelScneShopManager::Offer, 10> LevelScneShopManager::packs{
    {{1800, {{CellBooster, 3}}},
     {5250, {{CellBooster, 10}}},
     {2400, {{AreaBooster, 3}}},
     {7000, {{AreaBooster, 10}}},
     {3600, {{RowBooster, 3}}},
     {10500, {{RowBooster, 10}}},
     {6000, {{ColumnBooster, 3}}},
     {17500, {{ColumnBooster, 10}}},
     {2400, {{ShuffleBooster, 3}}},
     {7000, {{ShuffleBooster, 10}}}}};

void LevelScneShopManager::onEnable() {
  showCoins();
  start(CheckForDeletedParticles(), "CheckForDeletedParticles");
}

void LevelScneShopManager::onStart() {
  GameDataManager::Instance->addConin_Count(0);
  showCoins();
  initEffect();
}

// However the shop is left, the next visit starts afresh.
void LevelScneShopManager::onDisable() {
  Commondata::isGotoBuyCoin = false;
  if (panel_coins1) {
    closeMoCoinsPanel();
  }
}

void LevelScneShopManager::ShopShow() {
  GameData::isPanelOpen = true;
  object().show();
  ChangePanelAndButton(kPackages);
}

void LevelScneShopManager::ShopHide() {
  // Must be read before hiding, since `onDisable` clears the flag.
  const bool cameForHearts = Commondata::isGotoBuyCoin;
  object().hide();
  click();
  if (cameForHearts) {
    heartPanel->show();
  }
  notePanelClosed();
}

void LevelScneShopManager::ChangePanelAndButton(int tag) {
  // The coin page is added on top, and the rest runs as for `kPackages`, because any tag other
  // than `kBoosters` selects the packages tab.
  if (tag == kCoinOffer) {
    panel_coins1->show();
  }
  click();
  const bool boosters = tag == kBoosters;
  showTab(*panel_package, *button_package, !boosters);
  showTab(*panel_booster, *button_booster, boosters);
  tween::moveLocal(*jian_tou, Vec3(boosters ? kBoostersMark : kPackagesMark, 0), kMarkerSeconds);
  createEffect(0, (boosters ? button_booster : button_package)->position());
}

void LevelScneShopManager::buy(const Offer& offer) {
  click();
  // A balance equal to the price is enough: 1800 coins buy the first pack and leave 0.
  if (Commondata::coin_count < offer.price) {
    ChangePanelAndButton(kCoinOffer);
    return;
  }
  GameDataManager::Instance->addConin_Count(-offer.price);
  showCoins();
  pay(offer.goods);
  paid.raise(offer.goods);
}

void LevelScneShopManager::click() {
  audioPlayer->button_click.play_withoutGM(audioPlayer);
}

void LevelScneShopManager::showCoins() {
  coinNum->text = fmt::format("x{}", Commondata::coin_count);
}

void LevelScneShopManager::initEffect() {
  ParticleExamples = {effect_button};
}

void LevelScneShopManager::createEffect(int index, Vec3 position) {
  // The list is filled in `onStart`, so a tab chosen before that gets no effect instead of failing
  // in `at`.
  if (ParticleExamples.empty()) {
    return;
  }
  Object& effect = ParticleExamples.at(index).createAt(position, &object());
  effect.add<Lifespan>();
  onScreenParticles.emplace_back(effect);
}

Routine LevelScneShopManager::CheckForDeletedParticles() {
  while (true) {
    co_await seconds(kSweepSeconds);
    // Effects are created with a `Lifespan`, and this sweep only drops the references that have
    // become null, so the list does not grow with each tab change.
    std::erase(onScreenParticles, nullptr);
  }
}

}  // namespace quillby
