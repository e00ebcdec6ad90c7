/*
 * Runs a draw from payment to result. draw picks the pet, saves it or its new level at once, and
 * starts the hatching; reveal only shows what BuyPetId already holds. While hatching_ is set, both
 * ways to buy are refused, so a second draw can't replace the pet before it is shown. CloseBuyPet
 * returns to the draw page.
 */
#include "pets/menu/buy_pets.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "data/weighted_draw.h"
#include "map/economy/level_scne_shop_manager.h"
#include "pets/menu/pet_room.h"
#include "pets/skill_rules.h"
#include "services/ads/mobile_ads_manager.h"

namespace quillby {
namespace {

constexpr const char* kFirstFreeDrawKey = "first_buy_pet";
constexpr float kHatchSeconds = 1.5f;
constexpr float kEffectLingerSeconds = 0.5f;
/// Where the draw button stands when the video button is beside it.
constexpr float kButtonAside = -100;

}  // namespace

const BuyPets::Grade& BuyPets::gradeOf(int pet) {
  // Works only while kGrades runs from the highest firstPet down to 0: pet 6 fails 9 and matches
  // 4, so it is a B.
  return *std::ranges::find_if(kGrades, [pet](const Grade& each) { return pet >= each.firstPet; });
}

void BuyPets::onEnable() {
  const MobileAdsManager& ads = *MobileAdsManager::Instance;
  const bool hasVideo = ads.isRewardedAdReady() || ads.IsRewardedAdReady();
  RewardVideo->setActive(hasVideo);
  LuckMoodButton->localPosition.x = hasVideo ? kButtonAside : 0;

  Effect->object().hide();
  // A player who left while the egg was hatching still gets to see what came out.
  if (hatching_) {
    reveal();
  } else {
    showDrawPage();
  }
}

void BuyPets::buyPets() {
  if (hatching_) {
    return;
  }
  ap->button_click.play_withoutGM(ap);
  if (Commondata::coin_count < kPrice) {
    ShopPanel->object().show();
    ShopPanel->ButtonCoins();
    return;
  }
  GameDataManager::Instance->addConin_Count(-kPrice);
  // Without a companion yet, the drawn pet is to become one.
  draw(&Grade::percent, PetGameData::current_click_pet_ID == PetGameData::kNoPet);
}

void BuyPets::buyPets_costRMB() {
  if (hatching_) {
    return;
  }
  ap->button_click.play_withoutGM(ap);
  // The first draw without charge passes its pet on as the companion too; the key is set
  // afterwards, so later ones don't.
  draw(&Grade::freePercent, store::getInt(kFirstFreeDrawKey) == 0);
  store::setInt(kFirstFreeDrawKey, 1);
}

void BuyPets::draw(int Grade::* odds, bool asCompanion) {
  // Takes the chosen column of kGrades in table order, so that the drawn index fits the table: 1,
  // 24, 75 for coins and 20, 50, 30 without charge.
  std::array<int, kGrades.size()> weights{};
  std::ranges::transform(kGrades, weights.begin(), odds);
  const Grade& grade = kGrades.at(drawWeighted(weights));
  // The upper end is excluded, hence the plus one: grade B draws from 4 to 8.
  BuyPetId = Random::game().range(grade.firstPet, grade.lastPet + 1);
  if (ownsPet(BuyPetId)) {
    BuyOldPet();
  } else {
    BuyNewPet();
  }
  if (asCompanion) {
    petmanager->ShowPetInfo(std::to_string(BuyPetId));
  }

  hatching_ = true;
  egg->play("hatch");
  Effect->object().show();
  Effect->play();
  // The last routine may still be waiting to hide the effect, and would hide it in the middle of
  // this hatching.
  stop("GetPetLater");
  start(GetPetLater(), "GetPetLater");
}

void BuyPets::BuyOldPet() {
  label_oldpet->show();
  lvUpgrade->show();
  // Must be read before ChangePetLevel, or both labels would show the new level.
  lv_before->text = levelText(levelOfPet(BuyPetId));
  GameDataManager::Instance->ChangePetLevel(BuyPetId);
  lv_after->text = levelText(levelOfPet(BuyPetId));
}

void BuyPets::BuyNewPet() {
  label_newpet->show();
  GameDataManager::Instance->BuyPets(BuyPetId);
}

Routine BuyPets::GetPetLater() {
  ap->game_reward.play_withoutGM(ap);
  co_await seconds(kHatchSeconds);
  reveal();
  co_await seconds(kEffectLingerSeconds);
  Effect->object().hide();
}

void BuyPets::reveal() {
  hatching_ = false;
  ap->chongwuchoujiang.play_withoutGM(ap);
  PanelBuyPet->hide();
  PanelBuyPetOver->show();
  pets.at(BuyPetId)->show();
  ChangePetGrade();
}

void BuyPets::ChangePetGrade() {
  PetGrade->text = gradeOf(BuyPetId).letter;
}

void BuyPets::CloseBuyPet() {
  ap->button_click.play_withoutGM(ap);
  showDrawPage();
}

void BuyPets::showDrawPage() {
  // Clears what the last draw showed, as the next one may be of the other kind or bring another
  // pet.
  for (const Ref<Object>& part : {pets.at(BuyPetId), label_oldpet, label_newpet, lvUpgrade}) {
    part->hide();
  }
  PanelBuyPet->show();
  PanelBuyPetOver->hide();
}

}  // namespace quillby
