/*
 * Draws bursts and streams of particles, and tails behind moving objects. No particle is stored: a
 * run keeps its start time and one seed, and each drawing works out afresh, from these and the
 * emitters, where the particles are and how they look. The random values must therefore be drawn
 * in the same order at each frame, or particles would change while they fly. A tail does keep
 * state: the object's recent positions, gathered at updates and joined up with dabs when drawn.
 */
#include "platform/render/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/motion/ease.h"
#include "platform/scene/object.h"

namespace quillby {
namespace {

float longerSide(const Picture& picture) {
  return std::max(picture.frame.size().x, picture.frame.size().y);
}

// The lower ramp wins where the fades overlap. With shares of 0.2 and 0.4, progress 0.1 gives 0.5,
// and so does 0.8. A share of 0 skips its ramp and the division.
float opacity(const Emitter& emitter, float progress) {
  const float in = emitter.fadeIn > 0 ? progress / emitter.fadeIn : 1;
  const float out = emitter.fadeOut > 0 ? (1 - progress) / emitter.fadeOut : 1;
  return std::min({1.f, in, out});
}

void drawParticle(Canvas& canvas, const Emitter& emitter, const Picture& picture, float age,
                  Random& random) {
  const auto draw = [&random](Spread spread) { return random.between(spread.low, spread.high); };
  const float progress = age / draw(emitter.life);
  if (progress >= 1) {
    return;
  }
  const Vec2 direction = heading(draw(emitter.direction));
  const Vec2 birth = emitter.at + emitter.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})} +
                     direction * draw(emitter.radius);
  const float speed = draw(emitter.speed);
  const float left = std::exp(-emitter.drag * age);
  // The integral of the decaying speed: at speed 100 and drag 2, one second covers 100 * (1 -
  // 0.135) / 2, about 43 units, and the flight nears 50. Gravity is added undamped.
  const float flown = speed * (emitter.drag > 0 ? (1 - left) / emitter.drag : age);
  const Vec2 position = birth + direction * flown + emitter.gravity * (age * age / 2);

  float angle = draw(emitter.rotation);
  angle += draw(emitter.spin) * age;
  if (emitter.aligned) {
    const Vec2 velocity = speed == 0 ? direction : direction * speed * left + emitter.gravity * age;
    angle += glm::degrees(std::atan2(velocity.y, velocity.x));
  }
  const Ease growth = emitter.endScale > 1 ? Ease::OutCubic : Ease::InQuad;
  const float size = draw(emitter.size) * glm::mix(1.f, emitter.endScale, eased(growth, progress));
  Color color = emitter.colors.empty() ? Color{} : random.pick(emitter.colors);
  color.a *= opacity(emitter, progress);
  canvas.picture(picture, Affine::of(position, angle, emitter.stretch * size / longerSide(picture)),
                 color);
}

}  // namespace

ParticleSystem::ParticleSystem(std::vector<Emitter> emitters) : emitters_(std::move(emitters)) {
  for (const Emitter& emitter : emitters_) {
    // An emitter gets its entry even when none of its sprites is found, since drawing finds both
    // by one index.
    auto& pictures = pictures_.emplace_back();
    for (const std::string& name : emitter.sprites) {
      if (const Picture* picture = art::require(name)) {
        pictures.push_back(picture);
      }
    }
  }
}

void ParticleSystem::play() {
  playing_ = true;
  startTicks_ = Time::ticks(unscaled);
  seed_ = Random::looks().next();
}

void ParticleSystem::onEnable() {
  if (playOnEnable) {
    play();
  }
}

float ParticleSystem::age() const {
  return Time::toSeconds(Time::ticks(unscaled) - startTicks_) - startDelay;
}

bool ParticleSystem::isPlaying() const {
  // An upper bound, as the last birth and the longest life may belong to different emitters:
  // births ending at 1 and 3 seconds with lives of 2 and 0.5 give 5.
  return playing_ &&
         (std::ranges::any_of(emitters_, &Emitter::loop) || age() < duration() + lifetime());
}

float ParticleSystem::duration() const {
  float longest = 0;
  for (const Emitter& emitter : emitters_) {
    longest = std::max(longest, emitter.delay + emitter.duration);
  }
  return longest;
}

float ParticleSystem::lifetime() const {
  float longest = 0;
  for (const Emitter& emitter : emitters_) {
    longest = std::max(longest, emitter.life.high);
  }
  return longest;
}

void ParticleSystem::draw(Canvas& canvas) const {
  if (!isPlaying()) {
    return;
  }
  Random seeds(seed_);
  for (std::size_t i = 0; i < emitters_.size(); ++i) {
    const Emitter& emitter = emitters_[i];
    // At least the longest life, so that a particle is over before it is born again.
    const float period = std::max(emitter.duration, emitter.life.high);
    const float gap = emitter.duration / static_cast<float>(emitter.count);
    canvas.additive = emitter.additive;
    for (int number = 0; number < emitter.count && !pictures_[i].empty(); ++number) {
      // Taken even for a particle not yet born, or later emitters' seeds would shift at each
      // birth.
      const std::uint64_t seed = seeds.next();
      const float since = age() - emitter.delay - gap * static_cast<float>(number);
      if (since >= 0) {
        // With a period of 1, 2.3 seconds is the third life at age 0.3, and adding 2 to the seed
        // gives that life its own values.
        const float rebirths = emitter.loop ? std::floor(since / period) : 0;
        Random random(seed + static_cast<std::uint64_t>(rebirths));
        const Picture& picture = *random.pick(pictures_[i]);
        drawParticle(canvas, emitter, picture, since - rebirths * period, random);
      }
    }
  }
}

Trail::Trail(std::string_view sprite, float headSize, Color shade)
    : picture_(art::require(sprite)), size_(headSize), color_(shade) {}

void Trail::onUpdate() {
  // While time stands still, repeated points would push the tail out.
  if (Time::step() == 0) {
    return;
  }
  points_.push_front(object().position());
  if (std::cmp_greater(points_.size(), frames)) {
    points_.pop_back();
  }
}

void Trail::draw(Canvas& canvas) const {
  constexpr int kDabsPerFrame = 4;
  if (picture_ == nullptr) {
    return;
  }
  Vec2 from{0};
  int dab = 0;
  for (const Vec3& point : points_) {
    const Vec2 to = object().toLocal(point);
    for (int step = 0; step < kDabsPerFrame; ++step, ++dab) {
      // Falls over the full length, not the points gathered so far: with 8 frames, dab 16 of 32
      // has half the size and alpha.
      const float left = 1 - static_cast<float>(dab) / static_cast<float>(frames * kDabsPerFrame);
      const Vec2 at = glm::mix(from, to, static_cast<float>(step) / kDabsPerFrame);
      canvas.picture(*picture_, Affine::of(at, 0, Vec2{size_ * left / longerSide(*picture_)}),
                     color_.withAlpha(color_.a * left));
    }
    from = to;
  }
}

}  // namespace quillby
