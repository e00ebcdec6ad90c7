/*
 * Turns the pointer into booster use. A press is matched to a button by a ray, and its tag is kept
 * in `currnt_tag` for the rest of the drag. There is no separate drag flag: the drag lasts as long
 * as the picture is active, and in each such frame the picture and the preview follow the pointer.
 * On release the nearest eligible cell goes through the guide's check to the `PropertyControl`,
 * and swapping is locked only if an effect has started.
 */
#include "level_ui/boosters/property_boom.h"

#include "engine/game_manager.h"
#include "level_ui/boosters/booster.h"
#include "level_ui/boosters/property_control.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/tutorial/guide_data.h"

namespace quillby {
namespace {

constexpr float kRange = 2;
constexpr int kRaySegments = 10;
constexpr float kSegmentLength = 50;

/// Lets only the taught drop through while a guide runs, and tells the guide when it is made.
bool passesGuide(Cell cell) {
  if (!Guidedata::guide_state) {
    return true;
  }
  // While a guide runs, the one cell let through is the first exchange point of its current step,
  // and not even that while the guide is waiting.
  if (Guidedata::guide_state_waiting || cell != Guidedata::step().exchangepoint[0]) {
    return false;
  }
  Guidedata::guide_state_wait = true;
  return true;
}

}  // namespace

void PropertyBoom::onStart() {
  p_control = object().require<PropertyControl>();
}

void PropertyBoom::onUpdate() {
  if (Input::pointerPressed() && QVXUtils::gm->acceptsInput()) {
    touch_begin();
  }
  // A drag is seen to its end even if the turn is taken away meanwhile.
  if (middle_sprites->object().activeSelf()) {
    // Moving comes before the release check, so that a drop is judged by where the pointer is in
    // this very frame.
    touch_move();
    if (!Input::pointerHeld()) {
      touch_end();
    }
  }
}

void PropertyBoom::touch_begin() {
  // The ray knows only the board's layer, and would go through a panel that covers the shelf.
  if (Input::pointerOverInterface()) {
    return;
  }
  const auto hit = BentRayCast(Camera::main()->screenRay(Input::pointer()));
  const Booster* booster = hit ? Booster::ofButton(hit->object->name) : nullptr;
  if (booster == nullptr) {
    return;
  }
  QVXUtils::gm->DianjiTishikuang->hide();
  Commondata::PieceX = Commondata::PieceY = -1;
  currnt_tag = booster->tag;
  if (booster->count() <= 0) {
    // A purchase ends the press: the booster just bought takes another press to be used.
    buy(*booster);
  } else if (currnt_tag != Booster::kShuffle) {
    // The pictures begin with the single cell, so tag 2 takes entry 0 and tag 5 entry 3.
    middle_sprites->set(property.at(currnt_tag - Booster::kCell));
    middle_sprites->object().show();
    p_control->CreatePropertyBootm(currnt_tag);
  } else if (!Guidedata::guide_state) {
    // Under a guide it would scatter the pieces that are being taught.
    p_control->ReFresh();
  }
}

void PropertyBoom::touch_move() {
  Object& marker = middle_sprites->object();
  marker.setPosition({Vec2(Camera::main()->screenToWorld(Input::pointer())), marker.position().z});
  if (const Board* cell = cellUnderMarker()) {
    p_control->ResetPropertyBootmPosition(currnt_tag, cell->arrayRef.x, cell->arrayRef.y);
  } else {
    p_control->HideAllproperty();
  }
}

void PropertyBoom::touch_end() {
  p_control->HideAllproperty();
  // Hiding the picture is what ends the drag for `onUpdate`. Its position can still be read
  // afterwards to find the cell.
  middle_sprites->object().hide();
  const Board* cell = cellUnderMarker();
  // Input may have been closed during the drag. The booster is then put back without being
  // charged.
  if (cell != nullptr && QVXUtils::gm->acceptsInput()) {
    Property_Boom(cell->arrayRef.x, cell->arrayRef.y);
  }
}

bool PropertyBoom::isTarget(const Board& cell) {
  return !cell.panel.is(panel_type::kBlock) && !cell.panel.is(panel_type::kEmpty) &&
         !cell.panel.is(panel_type::kEmptyNoFalling);
}

const Board* PropertyBoom::cellUnderMarker() const {
  const Vec2 marker = middle_sprites->object().position();
  const auto away = [marker](const Board* cell) {
    return glm::distance(Vec2(cell->position()), marker);
  };
  const Board* nearest = nullptr;
  for (const Board* cell : QVXUtils::gm->cells()) {
    // Distances are taken in the plane, without depth. Of two cells equally far away, the one
    // listed first wins.
    if (isTarget(*cell) && IsDoubleRangeCloseEnough(cell->position(), marker) &&
        (nearest == nullptr || away(cell) < away(nearest))) {
      nearest = cell;
    }
  }
  return nearest;
}

void PropertyBoom::Property_Boom(int x, int y) {
  if (!passesGuide({x, y})) {
    return;
  }
  // The tag matches one branch at most. If that effect reports false, or no tag matches, the board
  // is left alone and swapping stays as it was.
  const bool started = (currnt_tag == Booster::kCell && p_control->BoomOne(x, y)) ||
                       (currnt_tag == Booster::kArea && p_control->BoomNine(x, y)) ||
                       (currnt_tag == Booster::kRow && p_control->BoomHorizontal(y)) ||
                       (currnt_tag == Booster::kColumn && p_control->BoomVertical(x));
  if (started) {
    QVXUtils::gm->canSwap = false;
    QVXUtils::gm->notifyBoardHasChanged();
  }
}

void PropertyBoom::buy(const Booster& booster) {
  // Having exactly the price is enough: 750 coins buy a single-cell booster and leave 0.
  if (Commondata::coin_count >= booster.price) {
    GameDataManager::Instance->addConin_Count(-booster.price);
    QVXUtils::gm->gum->changeCoinNumLabel();
    booster.add(1);
  }
}

std::optional<RayHit> PropertyBoom::BentRayCast(const Ray& ray) const {
  // The bent ray is approximated by ten straight pieces of 50 units, 500 in all; segment 3 covers
  // 150 to 200. They are tried from the near end, so a hit in a nearer piece wins.
  for (int segment = 0; segment < kRaySegments; ++segment) {
    const float begin = kSegmentLength * static_cast<float>(segment);
    const Vec3 from = GetInverseCurvedPosition(ray.at(begin));
    const Vec3 to = GetInverseCurvedPosition(ray.at(begin + kSegmentLength));
    if (auto hit = raycast({from, glm::normalize(to - from)}, glm::distance(from, to))) {
      return hit;
    }
  }
  return std::nullopt;
}

Vec3 PropertyBoom::GetInverseCurvedPosition(Vec3 point) const {
  const Camera& camera = *Camera::main();
  const Vec3 seen = camera.toView(point);
  // The shift grows with the square of the depth, so its sign doesn't matter: with `distance` at
  // 1000, a point 500 deep is moved by a quarter of `offset`. `distance` must not be 0.
  const float depth = seen.z / distance;
  return camera.fromView(seen - depth * depth * offset);
}

bool PropertyBoom::IsDoubleRangeCloseEnough(Vec2 a, Vec2 b) {
  // Comparing squares spares the root. A point exactly 2 units away still counts.
  return glm::dot(a - b, a - b) <= kRange * kRange;
}

}  // namespace quillby
