/*
 * Finds what a tap on the bent map hits and acts on it: an open level brings up the play panel, or
 * the heart panel when no hearts are left, and a coin brings up the panel of adverts.
 */
#include "map/road/bend_raycast.h"

#include "data/audio_player.h"
#include "data/game_data_manager.h"
#include "map/panels/free_pet_offer.h"
#include "map/panels/panel_play.h"
#include "pets/menu/panel_pet_ads.h"

namespace quillby {
namespace {

constexpr int kRayPieces = 10;
constexpr float kPieceLength = 50;

Object& interface() {
  return scenes::require("UI Root");
}

}  // namespace

void BendRaycast::onUpdate() {
  if (Input::pointerPressed()) {
    tap_.press();
    pressedOnMap_ = !Input::pointerOverInterface();
  }
  // A drag, or a tap that begins or ends over the interface, must not choose a level.
  if (tap_.hasStrayed() || !pressedOnMap_ || !Input::pointerReleased() ||
      Input::pointerOverInterface()) {
    return;
  }
  const auto hit = BentRayCast(Camera::main()->screenRay(Input::pointer()));
  if (!hit) {
    return;
  }
  if (hit->object->tag == kLevelTag) {
    pickLevel(*hit->object->parent());
  } else if (hit->object->tag == kCoinTag) {
    showPanelAds();
  }
}

// Ten pieces of 50 reach 500 units along the screen ray. Each starts where the last ended and the
// search goes outward, so the nearest hit wins.
std::optional<RayHit> BendRaycast::BentRayCast(const Ray& ray) {
  Vec3 from = GetInverseCurvedPosition(ray.origin);
  for (int piece = 1; piece <= kRayPieces; ++piece) {
    const Vec3 to = GetInverseCurvedPosition(ray.at(kPieceLength * static_cast<float>(piece)));
    if (auto hit = raycast({from, glm::normalize(to - from)}, glm::distance(from, to))) {
      return hit;
    }
    from = to;
  }
  return std::nullopt;
}

void BendRaycast::pickLevel(Object& node) {
  ap->button_click.play_withoutGM(ap);
  GameDataManager& game = *GameDataManager::Instance;
  const int level = levelNamedBy(node);
  if (!GameData::IsTest && level > game.getCurrentLevelNum()) {
    return;
  }
  game.setLevelNumber(level);
  GameData::current_lv = level;
  if (Commondata::HeartNumber <= 0) {
    interface().child("PanelHeart").show();
    interface().child("ShieldPanel/ShieldLayer").show();
    return;
  }
  // Set before the panel is shown, so that TargetManager rebuilds its preview for the level just
  // stored.
  Commondata::isGotoPlayPanel = true;
  PanelPlay& play = PanelPlay::find();
  play.setPanelLevelNum();
  play.PlayMoveIn();
  offerFreePet(level, "PanelFreePet");
  PanelPetAds::maybePromotePet(level);
}

void BendRaycast::showPanelAds() {
  interface().child("PanelAds").show();
}

}  // namespace quillby
