/*
 * Each component here arms one delayed removal of its own object as it is enabled or started, by a
 * timed destroy, an invoke or a coroutine.
 */
#include "level_ui/behaviours/timed_removal.h"

#include "engine/qvx_utils.h"

namespace quillby {
namespace {

Routine removeAfter(Ref<Object> object, float delay) {
  co_await seconds(delay);
  object->destroy();
}

}  // namespace

void Lifespan::onEnable() {
  const auto& particles = object().require<ParticleSystem>();
  // With pooling on, lifetime 1, duration 2 and start delay 0.5 give 3 seconds instead of 3.5.
  const float wait = QVXUtils::isPooling() ? 0 : particles.startDelay;
  object().destroyAfter(particles.lifetime() + particles.duration() + wait);
}

void DestoryMe::onStart() {
  if (destroytime == 0) {
    destroytime = kUsualSeconds;
  }
  invoke(destroytime, [this] { doDestroy(); }, "doDestroy");
}

void DestoryByMyself::onStart() {
  start(removeAfter(object(), 1), "DestoryMyself");
}

void EffectManager::onStart() {
  start(removeAfter(object(), 2), "CloseEffect");
}

}  // namespace quillby
