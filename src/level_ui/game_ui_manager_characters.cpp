/*
 * Puts the figures above the board and plays the bear's part in a bear level. loadCharacters makes
 * either the bear or the heroine, so only one of bac and ac is set: the heroine's methods do
 * nothing without her, while the bear's animation methods need a bear level. In such a level
 * countdonwAttack counts the moves down, Bear_Attack throws at a basic cell, and attackend turns
 * that cell to rock once the throw has landed.
 */
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/characters.h"
#include "level_ui/game_ui_manager.h"

namespace quillby {
namespace {

// How the figures make room for a companion, and where that stands.
constexpr float kBearAside = -30;
constexpr float kHeroineAside = -25;
constexpr Vec2 kPetPlace{70, -20};

constexpr float kThrowSpeed = 1.5f;
constexpr float kProjectileLingerSeconds = 0.5f;
constexpr int kIceDurability = 3;

}  // namespace

Object* GameUIManager::ResourcesLoadTop(std::string_view path, float x, float y, float z) {
  const Template source = resources::loadTemplate(path);
  if (!source) {
    return nullptr;
  }
  Object& figure = source.create(TopAnimations.get()).setScale(1);
  figure.localPosition = {x, y, z};
  return &figure;
}

void GameUIManager::loadCharacters() {
  const int pet = PetGameData::current_click_pet_ID;
  const bool hasPet = pet != PetGameData::kNoPet;
  if (wc->isAttackBearGame) {
    BearPos = ResourcesLoadTop("GameScene/Top/BearAnimations", hasPet ? kBearAside : 0, 0, 0);
    bac = BearPos->require<BearAnimationControl>();
    bac->gum = this;
    bearlife = BearPos->child("beargame/bearlife_barbg/fill").require<Sprite>();
    attack_left = BearPos->child("beargame/attack_left");
    attack_left->setActive(wc->isHaveAttackCount);
    attack_left_Label = attack_left->child("Label").require<Label>();
    attackCountdown_ = wc->AttackCount;
    attack_left_Label->setNumber(attackCountdown_);
  } else {
    const Ref<Object> heroine =
        ResourcesLoadTop("GameScene/Top/GirlAnimations", hasPet ? kHeroineAside : 0, 0, 0);
    ac = heroine->require<AnimationConterol>();
  }
  if (hasPet) {
    // Pet ids count from 0 and their templates from 1, so pet 3 loads "Pet4". The result is not
    // used, so a pet without a template simply does not appear.
    ResourcesLoadTop(fmt::format("GameScene/Top/Pet/Pet{}", pet + 1), kPetPlace.x, kPetPlace.y, 0);
  }
}

void GameUIManager::makeAinmationIdle() {
  if (ac) {
    ac->AnimationStateMachine(GirlAnimaitonState::Idle);
  }
}

void GameUIManager::makeAinmationWin() {
  if (ac) {
    ac->AnimationStateMachine(GirlAnimaitonState::Win);
  }
}

void GameUIManager::makeAinmationWinOnce() {
  if (ac) {
    ac->AnimationStateMachine(GirlAnimaitonState::WinOnec);
  }
}

void GameUIManager::makeBearAnimationHit() {
  bac->AnimationStateMachine(BearAnimationState::HIT);
}

void GameUIManager::makeBearAnimationAttack() {
  bac->AnimationStateMachine(BearAnimationState::ATTACK);
}

void GameUIManager::makeBearAnimationIdle() {
  bac->AnimationStateMachine(BearAnimationState::Idle);
}

void GameUIManager::hideBearAndUI() {
  BearPos->hide();
}

void GameUIManager::updateBearLife(float total, float current) {
  if (bearlife) {
    // A total of 0 gives an empty bar and no division; 30 left of 120 fills a quarter.
    bearlife->fillAmount = total > 0 ? std::clamp(current / total, 0.f, 1.f) : 0;
  }
}

void GameUIManager::countdonwAttack() {
  if (!bac) {
    return;
  }
  // With an AttackCount of 3 the third move strikes and the count starts again at 3. A count that
  // starts at 0 goes to -1 here, so it does not strike.
  if (--attackCountdown_ == 0) {
    makeBearAnimationAttack();
    Bear_Attack();
    attackCountdown_ = wc->AttackCount;
  }
  attack_left_Label->setNumber(attackCountdown_);
}

void GameUIManager::Bear_Attack() {
  std::vector<Board*> targets;
  // The rim of the board is spared: on a board of 9 by 9 both indices run from 1 to 7.
  for (int x = 1; x < gm->boardWidth - 1; ++x) {
    for (int y = 1; y < gm->boardHeight - 1; ++y) {
      if (gm->board(x, y).panel.is(panel_type::kBasic)) {
        targets.push_back(&gm->board(x, y));
      }
    }
  }
  // With no basic cell left nothing is thrown, yet countdonwAttack still starts its count again.
  if (targets.empty()) {
    return;
  }
  const Board& cell = *Random::game().pick(targets);
  // The cell lies in the world layer and the projectile flies in the interface layer, so the
  // target has to be converted before the flight time is worked out from it.
  const Vec3 target = betweenLayers(cell.position(), Layer::World, Layer::Interface);
  const Ref<Object> projectile =
      QVXUtils::spawn(QVXUtils::particlePoolName, BearAttackEffect, BearPos->position());
  tween::move(*projectile, target, tween::timeAtSpeed(*projectile, {target}, kThrowSpeed))
      .ease(Ease::OutCubic)
      .onDone(*this, [this, projectile, at = cell.arrayRef] { attackend(projectile, at.x, at.y); });
}

void GameUIManager::attackend(Ref<Object> projectile, int x, int y) {
  // The fade takes half of the linger, 0.25 of 0.5 seconds, so the projectile has vanished before
  // it is destroyed.
  tween::fade(*projectile, 0, kProjectileLingerSeconds / 2);
  projectile->destroyAfter(kProjectileLingerSeconds);
  gm->board(x, y).panel.setType(gm->panelTypes.at(panel_type::kRock), kIceDurability);
  gm->notifyBoardHasChanged();
  gm->unsettle();
}

}  // namespace quillby
