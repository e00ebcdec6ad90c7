#pragma once

#include <optional>
#include <string_view>

namespace quillby {

/// The shape of a movement over its time.
// clang-format off
enum class Ease {
  Linear, Step,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// How far a movement has come when `t` of its time, from 0 to 1, has passed.
float eased(Ease ease, float t);
/// The ease that motion files call `name`, such as "outBack".
std::optional<Ease> easeNamed(std::string_view name);

}  // namespace quillby
