#include "map/economy/lucky_spin.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "map/economy/panel_lucky.h"

namespace quillby {
namespace {

using enum Prize::Kind;

/// Holds the drawn angle from a spin's payment until its prize.
constexpr const char* kUnpaidSpinKey = "LuckyUnpaidAngle";
constexpr int kTopSpeed = 30;
constexpr int kRaceFrames = Time::kFramesPerSecond;
/// The arrow slows by a degree a frame each time it has come further than this.
constexpr int kSlowingArc = 30;
/// How far that carries it past the drawn angle.
constexpr int kRunOut = 1226;
constexpr float kPrizeScale = 2.5f;
constexpr float kPrizeSeconds = 3;

/// The same direction, from -180 up to 180.
float folded(float degrees) {
  return degrees - 360 * std::floor((degrees + 180) / 360);
}

/// The index of the prize at an anticlockwise angle from the top.
int sectorAt(float degrees) {
  constexpr int kCount = LuckySpin::kSectors;
  return (kCount - static_cast<int>(std::floor(degrees * kCount / 360))) % kCount;
}

}  // namespace

const std::array<Prizes, LuckySpin::kSectors> LuckySpin::prizes{
    Prizes{{Coins, 500}},     Prizes{{AreaBooster, 1}},
    Prizes{{Coins, 1000}},    Prizes{{AreaBooster, 1}, {RowBooster, 1}, {CellBooster, 1}},
    Prizes{{RowBooster, 1}},  Prizes{{ColumnBooster, 1}},
    Prizes{{CellBooster, 1}}, Prizes{{ShuffleBooster, 1}}};

void LuckySpin::payInterruptedSpin() {
  const auto drawn = store::findInt(kUnpaidSpinKey);
  if (drawn && GameDataManager::Instance) {
    store::remove(kUnpaidSpinKey);
    pay(prizes.at(sectorAt(folded(static_cast<float>(-(*drawn % 360) - kRunOut)))));
  }
}

void LuckySpin::onEnable() {
  payInterruptedSpin();
  PanelLucky::startDayIfNew();
  guangquan->hide();
  hidePrize();
  showPrice();
}

void LuckySpin::onDisable() {
  isRotation = false;
  payInterruptedSpin();
}

void LuckySpin::beginSpin() {
  SaveAnge = Random::game().range(-180, 180);
  store::setInt(kUnpaidSpinKey, SaveAnge);
  addSpeed = kTopSpeed;
  framesTurned_ = 0;
  isStop = false;
  isRotation = true;
  guangquan->show();
}

void LuckySpin::onUpdate() {
  if (!isRotation) {
    // A wheel at rest reads the calendar, so that its price drops to free at midnight.
    if (Time::frameCount() % PanelLucky::kDayCheckFrames == 0) {
      PanelLucky::startDayIfNew();
      showPrice();
    }
    return;
  }
  if (!isStop && framesTurned_++ > kRaceFrames) {
    isStop = true;
    arengeSpeed = startArenge = SaveAnge;
  }
  ArrowIcon->rotation = static_cast<float>(-arengeSpeed);
  arengeSpeed += addSpeed;
  if (isStop && arengeSpeed - startArenge > kSlowingArc) {
    --addSpeed;
    startArenge = arengeSpeed;
  }
  if (addSpeed == 0) {
    isRotation = false;
    ResultLastTurtable();
  }
}

void LuckySpin::ResultLastTurtable() {
  store::remove(kUnpaidSpinKey);
  GetRandomArenge(folded(ArrowIcon->rotation));
}

int LuckySpin::GetRandomArenge(float angle) {
  const int sector = sectorAt(angle);
  const Prizes& won = prizes.at(sector);
  pay(won);

  guangquan->hide();
  shieldLayer->show();
  ap->Lucky_get.play_withoutGM(ap);
  LuckySprite->child("Sprite").require<Sprite>().set(Lucky.at(sector));
  LuckySprite->child("Label").require<Label>().text = fmt::format("x{}", won.front().amount);
  LuckySprite->show();
  tween::scale(LuckySprite->setScale(1), kPrizeScale, kPrizeSeconds).ease(Ease::OutElastic);
  particleLucky->show();
  showPrice();
  start(HidePanel(), "HidePanel");
  return sector + 1;
}

Routine LuckySpin::HidePanel() {
  co_await seconds(kPrizeSeconds);
  hidePrize();
}

void LuckySpin::hidePrize() {
  LuckySprite->hide();
  particleLucky->hide();
  shieldLayer->hide();
}

void LuckySpin::showPrice() {
  const int price = PanelLucky::spinPrice();
  spinLabel->setActive(price == 0);
  spinCoin->setActive(price != 0);
  spinCoin->child("num").require<Label>().text = fmt::format("x{}", price);
}

}  // namespace quillby
