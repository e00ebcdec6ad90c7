#include "level_ui/reward_property.h"

#include "data/game_data_manager.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {
namespace {

/// The burst, the flight and the rest on the shelf each take this long.
constexpr float kStepSeconds = 0.6f;

}  // namespace

struct RewardProperty::Gift {
  int level;
  const char* key;
  void (GameDataManager::*add)(int);
  /// The count that the shelf shows.
  int* shown;
  int counterTag;
};

namespace {

constexpr std::array<RewardProperty::Gift, 4> kGifts{{
    {5, PropertyData::property_name_one, &GameDataManager::addPropertyNumOne,
     &PropertyData::property_num_one, 2},
    {12, PropertyData::property_name_nine, &GameDataManager::addPropertyNumNine,
     &PropertyData::property_num_nine, 3},
    {18, PropertyData::property_name_h, &GameDataManager::addPropertyNumH,
     &PropertyData::property_num_h, 4},
    {25, PropertyData::property_name_v, &GameDataManager::addPropertyNumV,
     &PropertyData::property_num_v, 5},
}};

const RewardProperty::Gift* giftOf(int level) {
  const auto gift = std::ranges::find(kGifts, level, &RewardProperty::Gift::level);
  return gift != kGifts.end() ? &*gift : nullptr;
}

}  // namespace

bool RewardProperty::isDue(int level) {
  const Gift* gift = giftOf(level);
  return gift != nullptr && store::getInt(gift->key) == 0;
}

int RewardProperty::getTag(int level) {
  const Gift* gift = giftOf(level);
  return gift != nullptr ? static_cast<int>(gift - kGifts.data()) : 0;
}

bool RewardProperty::give(int level) {
  const Gift* gift = giftOf(level);
  if (gift == nullptr || store::getInt(gift->key) != 0) {
    return false;
  }
  (*GameDataManager::Instance.*gift->add)(kAmount);
  store::setInt(gift->key, 1);
  return true;
}

void RewardProperty::showRewardPanel(int level) {
  // Given with the win, so that closing the game during the flight cannot lose it; the shelf counts
  // the gift once it has flown there.
  give(level);
  arriving_ = giftOf(level);
  if (arriving_ != nullptr) {
    *arriving_->shown -= kAmount;
  }
  bg->show();
  target_sprite->set(sprite_name.at(getTag(level)));
  start(targetToMove(level));
}

Routine RewardProperty::targetToMove(int level) {
  effect_kuo->play();
  co_await seconds(kStepSeconds);
  Object& flying = move_sprite->object();
  move_sprite->set(sprite_name.at(getTag(level)));
  flying.setPosition(target_sprite->object().position());
  flying.show();
  tween::move(flying, to_position.at(getTag(level))->position(), kStepSeconds).ease(Ease::InBack);
  co_await seconds(2 * kStepSeconds);
  flying.hide();
  land();
}

void RewardProperty::land() {
  const Gift* gift = std::exchange(arriving_, nullptr);
  if (gift != nullptr && GameDataManager::Instance) {
    // Adding none takes the count back from the save.
    (*GameDataManager::Instance.*gift->add)(0);
  }
  if (gift != nullptr && gum) {
    gum->changePropertystatus(gift->counterTag);
  }
}

}  // namespace quillby
