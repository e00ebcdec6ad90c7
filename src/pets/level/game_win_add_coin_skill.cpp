/*
 * Credits a win's coins in pay, and apart from that plays the same sum on the win panel. The panel
 * starts with the base coins, sends a trail to the label if there is a bonus, and counts the bonus
 * up when the trail lands. Both sides work the amounts out anew from the win count and the chosen
 * pet, so these must not change in between or the panel would show another sum than was paid.
 */
#include "pets/level/game_win_add_coin_skill.h"

#include "data/game_data_manager.h"
#include "engine/game_manager.h"
#include "level_ui/game_ui_manager.h"
#include "pets/skill_rules.h"

namespace quillby {
namespace {

/// For a level's first, second and third win, and for any later one.
constexpr std::array kWinCoins{200, 50, 25};
constexpr int kLaterWinCoins = 20;
constexpr float kRewardDelay = 1;
constexpr float kTrailSpeed = 1.5f;
/// The pet stands close to the label, so its trail swings up by this much to be seen.
constexpr float kTrailArc = 0.3f;
constexpr int kCoinsPerFrame = 3;

int baseCoins() {
  const int wins = GameData::LevelPlayTime;
  // The first win gives 200 and the third 25; the fourth, and also a count of 0, gives 20.
  return wins >= 1 && wins <= std::ssize(kWinCoins) ? kWinCoins[wins - 1] : kLaterWinCoins;
}

}  // namespace

std::string GameWinAddCoinSkill::figurePath(int pet) {
  return fmt::format("GameScene/WinPanel/chongwu{}", pet + 1);
}

int GameWinAddCoinSkill::bonus() {
  const int pet = PetGameData::current_click_pet_ID;
  const SkillRule* skill = openSkill(pet, SkillRule::Win);
  return skill != nullptr ? skill->valueAt(levelOfPet(pet)) : 0;
}

void GameWinAddCoinSkill::pay() {
  GameDataManager::Instance->addConin_Count(baseCoins() + bonus());
}

void GameWinAddCoinSkill::onStart() {
  // Holds the base coins alone, since UpdateCoinLabel adds the bonus one by one.
  Coin_num = baseCoins();
  QVXUtils::gm->gum->changeCoinNumLabel();
  start(LaterReward(), "LaterReward");
}

Routine GameWinAddCoinSkill::LaterReward() {
  co_await seconds(kRewardDelay);
  if (bonus() > 0) {
    flyBonus();
  }
  GameWinCoin->setNumber(Coin_num);
}

void GameWinAddCoinSkill::flyBonus() {
  resources::loadTemplate(figurePath(PetGameData::current_click_pet_ID)).create(&object());
  tuowei->show();
  const Vec3 label = GameWinCoin->object().position();
  // The way bends through the midpoint between trail and label, raised by the arc.
  const std::vector<Vec3> way{(tuowei->position() + label) / 2.f + Vec3(0, kTrailArc, 0), label};
  tween::moveAlong(*tuowei, way, tween::timeAtSpeed(*tuowei, way, kTrailSpeed))
      .ease(Ease::InOutSine)
      .onDone(*this, [this] { ResetEffect(bonus()); });
}

void GameWinAddCoinSkill::ResetEffect(int pet_coin) {
  tuowei->hide();
  start(UpdateCoinLabel(pet_coin));
}

Routine GameWinAddCoinSkill::UpdateCoinLabel(int pet_coin) {
  for (int i = 0; i < pet_coin; ++i) {
    GameWinCoin->setNumber(++Coin_num);
    // The wait follows the first coin and then every third: a bonus of 7 shows 1, 4 and 7 coins
    // added on successive frames.
    if (i % kCoinsPerFrame == 0) {
      co_await nextFrame();
    }
  }
}

}  // namespace quillby
