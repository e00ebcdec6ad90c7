/*
 * Takes skill codes into a queue and plays them one at a time. Each goes through flyToBanner,
 * ResetEffect, UnactiveSkill and ResetEffect1, every step started by the end of the one before.
 * Boosters and moves are paid when the second trail lands, while a special piece is placed before
 * that trail sets off. Each way out of a started skill must call next, or the queue would stand
 * still.
 */
#include "pets/level/pet_skill_produce_in_game.h"

#include <stdexcept>

#include "data/game_data_manager.h"
#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "pets/skill_rules.h"

namespace quillby {
namespace {

using Effect = SkillEffect;

constexpr float kBannerSeconds = 1.5f;
constexpr float kConversionSeconds = 0.3f;
constexpr float kSpeedToBanner = 1.5f;
constexpr float kSpeedToCell = 1;
constexpr float kSpeedToCounter = 2;

// These numbers are passed to changePropertystatus as they are, from 1 for the shuffle to 4 for
// the row, so their order matters.
enum BoosterTag { kShuffleTag = 1, kCellTag, kAreaTag, kRowTag };

bool givesMoves(int skill_num) {
  const auto effect = static_cast<Effect>(skill_num);
  return effect == Effect::ThreeMoves || effect == Effect::TwoMoves;
}

Tween& fly(Object& trail, Vec3 to, float speed) {
  trail.show();
  return tween::move(trail, to, tween::timeAtSpeed(trail, {to}, speed)).ease(Ease::InOutSine);
}

}  // namespace

void PetSkillProduceInGame::ProduceSkill(int skill_num) {
  if (givesMoves(skill_num) && !WC->takesMovesBack()) {
    // The level is won and its bonus over: they would be shown for nothing.
    return;
  }
  queue_.push_back(skill_num);
  // The code on show stays at the front until next removes it, so a size of 1 means that nothing
  // else was running.
  if (queue_.size() == 1) {
    flyToBanner(skill_num);
  }
}

void PetSkillProduceInGame::flyToBanner(int skill_num) {
  fly(*TuoWeiEffect, SkillsImg.at(skill_num)->position(), kSpeedToBanner)
      .onDone(*this, [this, skill_num] { ResetEffect(skill_num); });
}

void PetSkillProduceInGame::ResetEffect(int skill_num) {
  TuoWeiEffect->hide();
  // Back to where it stood at the start, ready to fly for the next skill.
  TuoWeiEffect->setPosition(temp_position);
  // The banner promises the moves, so they are given for sure or it is not shown at all.
  if (givesMoves(skill_num) && !WC->promiseMovesBack()) {
    // A win may have come while this skill waited or flew. It is dropped without a banner, and the
    // queue goes on.
    next();
    return;
  }
  SkillEffect->object().show();
  SkillEffect->play();
  SkillsImg[skill_num]->show();
  start(UnactiveSkill(skill_num));
}

Routine PetSkillProduceInGame::UnactiveSkill(int skill_num) {
  co_await seconds(kBannerSeconds);
  const Vec3 banner = SkillsImg[skill_num]->position();
  TuoWeiEffect1->setPosition(banner);
  const Ref<Object> counter = Skill_to_transform[skill_num];
  // Without a counter to fly to, placeSpecial changes the board here and gives the new piece's
  // place. If no cell could take it, the target is the banner itself, and the steps still run to
  // their end.
  const Vec3 target = counter ? counter->position() : placeSpecial(skill_num).value_or(banner);
  if (!counter) {
    co_await seconds(kConversionSeconds);
  }
  fly(*TuoWeiEffect1, target, counter ? kSpeedToCounter : kSpeedToCell)
      .onDone(*this, [this, skill_num] { ResetEffect1(skill_num); });
  SkillsImg[skill_num]->hide();
}

std::optional<Vec3> PetSkillProduceInGame::placeSpecial(int skill_num) {
  switch (static_cast<Effect>(skill_num)) {
    case Effect::LinePiece:
      WC->PetrandomSpecialABoard();
      break;
    case Effect::Rainbow:
      WC->PetrandomSpecialABoard_Wipe();
      break;
    default:
      WC->PetrandomSpecialABoard_Bomb();
  }
  if (WC->selected_temp == nullptr) {
    return std::nullopt;
  }
  // The piece stands in the world layer but the trail flies in the interface, so its position has
  // to be converted.
  return betweenLayers(WC->selected_temp->position(), Layer::World, Layer::Interface);
}

void PetSkillProduceInGame::ResetEffect1(int skill_num) {
  TuoWeiEffect1->hide();
  // Paid before next, so a skill is settled before another one takes over the trails.
  pay(skill_num);
  next();
}

void PetSkillProduceInGame::next() {
  queue_.pop_front();
  if (!queue_.empty()) {
    flyToBanner(queue_.front());
  }
}

void PetSkillProduceInGame::pay(int skill_num) {
  // Adds one booster through the given member function, then has the interface update the matching
  // tag.
  const auto addBooster = [this](void (GameDataManager::*add)(int), BoosterTag tag) {
    (*GameDataManager::Instance.*add)(1);
    gm->gum->changePropertystatus(tag);
  };
  const auto giveBack = [this](int moves) {
    // Promised when the banner showed, so they are always taken.
    if (!WC->giveMovesBack(moves)) {
      throw std::logic_error("the moves on the banner were refused");
    }
  };
  switch (static_cast<Effect>(skill_num)) {
    case Effect::CellBooster:
      return addBooster(&GameDataManager::addPropertyNumOne, kCellTag);
    case Effect::AreaBooster:
      return addBooster(&GameDataManager::addPropertyNumNine, kAreaTag);
    case Effect::RowBooster:
      return addBooster(&GameDataManager::addPropertyNumH, kRowTag);
    case Effect::ShuffleBooster:
      return addBooster(&GameDataManager::addPropertyNumRef, kShuffleTag);
    case Effect::ThreeMoves:
      return giveBack(3);
    case Effect::TwoMoves:
      return giveBack(2);
    default:
      // A special piece already stands on the board.
      return;
  }
}

}  // namespace quillby
