/*
 * Moves objects by small functions of time and sets up particle effects. spin, pulse and bob each
 * attach an IdleMotion, which counts frames from the moment it is enabled and passes the seconds
 * to a lambda. The lambdas set a value afresh from that time instead of adding to it, so no error
 * builds up. sparkles and confetti describe an emitter and leave the rest to particles, which
 * marks the system as unscaled.
 */
#include "scenes/kit/flourishes.h"

#include <numbers>

#include "scenes/kit/basics.h"

namespace quillby::widgets {
namespace {

/// Hands its object and the real seconds since it was shown to a function, every frame.
class IdleMotion : public Component {
 public:
  using Apply = std::function<void(Object&, float)>;
  explicit IdleMotion(Apply apply) : apply_(std::move(apply)) {}

  void onEnable() override { frames_ = 0; }
  void onUpdate() override {
    // Counts before it multiplies, so the first update after a showing passes one frame's time,
    // not 0.
    apply_(object(), static_cast<float>(++frames_) * Time::kFrameSeconds);
  }

 private:
  Apply apply_;
  int frames_ = 0;
};

float wave(float time, float period) {
  return std::sin(2 * std::numbers::pi_v<float> * time / period);
}

Ref<ParticleSystem> particles(Object& parent, std::string name, Vec2 at, const Emitter& emitter) {
  auto& system = parent.addChild(std::move(name), at).add<ParticleSystem>(std::vector{emitter});
  system.unscaled = true;
  return system;
}

}  // namespace

void spin(Object& object, float degreesPerSecond) {
  object.add<IdleMotion>([degreesPerSecond](Object& turned, float time) {
    // fmod keeps the sign, so negative speeds work too: -14 degrees a second for 30 seconds is
    // -420, which becomes -60.
    turned.rotation = std::fmod(time * degreesPerSecond, 360.f);
  });
}

void pulse(Object& object, float growth, float period) {
  // The scale is copied when pulse is called, so set it beforehand; later changes are overwritten.
  // A growth of 0.06 is the whole swing, from 0.97 to 1.03 of the resting scale.
  object.add<IdleMotion>([rest = object.localScale, growth, period](Object& grown, float time) {
    grown.localScale = rest * (1 + growth / 2 * wave(time, period));
  });
}

void bob(Object& object, float height, float period) {
  object.add<IdleMotion>([height, period](Object& lifted, float time) {
    // Only the pose's offset is written, so localPosition stays free for placing the object. The
    // height counts both ways: 6 moves it between -6 and 6.
    lifted.pose.offset.y = height * wave(time, period);
  });
}

Ref<Sprite> rays(Object& parent, std::string name, const RaysOptions& options) {
  const auto beams = sprite(parent, std::move(name), "rays",
                            {.size = Vec2(options.size), .color = options.color, .at = options.at});
  spin(beams->object(), -14);
  return beams;
}

Ref<ParticleSystem> sparkles(Object& parent, std::string name, const SparklesOptions& options) {
  return particles(parent, std::move(name), options.at,
                   {.sprites = {"spark"},
                    .count = options.count,
                    .duration = 1.2f,
                    .loop = true,
                    .life = {0.7f, 1.2f},
                    .area = options.area,
                    .size = {16, 34},
                    .endScale = 0.5f,
                    .spin = {-60, 60},
                    .colors = {palette::kWhite, palette::kGold},
                    .fadeIn = 0.3f,
                    .fadeOut = 0.5f});
}

Ref<ParticleSystem> confetti(Object& parent, std::string name, const ConfettiOptions& options) {
  using namespace palette;
  return particles(parent, std::move(name), options.at,
                   {.sprites = {"white"},
                    .count = options.count,
                    .delay = options.delay,
                    .duration = 0.2f,
                    .life = {1.8f, 2.8f},
                    .area = {80, 20},
                    .direction = {35, 145},
                    .speed = {260, 760},
                    .drag = 1.8f,
                    .gravity = {0, -380},
                    .size = {10, 16},
                    .stretch = {1, 0.55f},
                    .rotation = {0, 360},
                    .spin = {-420, 420},
                    .colors = {kGold, kOrange, kPink, kPurple, kBlue, kGreen},
                    .fadeOut = 0.25f});
}

}  // namespace quillby::widgets
