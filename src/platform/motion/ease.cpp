/*
 * Derives every curve except linear and step from one slow-starting function per family: "out" is
 * that function mirrored, and "inOut" joins both at half size. An `Ease` value is split by
 * arithmetic into family and form, and `easeNamed` walks the same numbering, so the enum,
 * `kFamilies` and `kForms` must keep matching orders.
 */
#include "platform/motion/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace quillby {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// Four parabolas, each bounce a quarter as high as the last.
float bounceOut(float t) {
  constexpr float kWidth = 2.75f;
  const float x = t * kWidth;
  // Neighbouring arcs meet at 1: the second has its low of 0.75 at 1.5 and reaches 0.25 + 0.75 at
  // both 1 and 2.
  const auto arc = [x](float middle, float low) { return (x - middle) * (x - middle) + low; };
  if (x < 1) {
    return arc(0, 0);
  }
  if (x < 2) {
    return arc(1.5f, 0.75f);
  }
  return x < 2.5f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

/// A family of eases, given by the one that starts slowly. They stand in the order of `Ease`.
struct Family {
  std::string_view name;
  float (*in)(float);
};

constexpr std::array<Family, 9> kFamilies{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return t * t * (2.7f * t - 1.7f); }},
    {"Elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * kPi / 0.15f); }},
    {"Bounce", [](float t) { return 1 - bounceOut(1 - t); }},
}};
constexpr std::array<std::string_view, 3> kForms{"in", "out", "inOut"};
constexpr auto kFirstCurve = static_cast<std::size_t>(Ease::InSine);

}  // namespace

float eased(Ease ease, float t) {
  // The ends are exact for every curve; the formula of Expo alone would give about 0.001 at 0.
  // This is also where `Step` jumps to 1.
  if (t <= 0 || t >= 1) {
    return t <= 0 ? 0 : 1;
  }
  if (ease == Ease::Linear || ease == Ease::Step) {
    return ease == Ease::Linear ? t : 0;
  }
  // `OutBack` is curve 19: 19 / 3 is family 6, Back, and the remainder 1 is "out".
  const std::size_t curve = static_cast<std::size_t>(ease) - kFirstCurve;
  const auto in = kFamilies.at(curve / kForms.size()).in;
  switch (curve % kForms.size()) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      // For Quad at 0.75 this is 1 - 0.25 / 2, or 0.875.
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

std::optional<Ease> easeNamed(std::string_view name) {
  if (name == "linear" || name == "step") {
    return name == "linear" ? Ease::Linear : Ease::Step;
  }
  for (std::size_t curve = 0; curve < kFamilies.size() * kForms.size(); ++curve) {
    std::string known(kForms.at(curve % kForms.size()));
    if (known.append(kFamilies.at(curve / kForms.size()).name) == name) {
      return static_cast<Ease>(kFirstCurve + curve);
    }
  }
  return std::nullopt;
}

}  // namespace quillby
