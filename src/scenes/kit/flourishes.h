#pragma once

#include "scenes/kit/style.h"

// What keeps a screen alive. All of it runs on while the game is paused.
namespace quillby::widgets {

/// Turns the object for ever; positive is anticlockwise.
void spin(Object& object, float degreesPerSecond);
/// Lets the object breathe, to draw the eye. It takes over the object's scale.
void pulse(Object& object, float growth = 0.06f, float period = 1.2f);
/// Lets the object float up and down about its place.
void bob(Object& object, float height = 6, float period = 1.8f);

struct RaysOptions {
  float size = 320;
  Color color = palette::kGold;
  Vec2 at{0};
};

/// Slowly turning sunbeams, to go behind a prize.
Ref<Sprite> rays(Object& parent, std::string name, const RaysOptions& options = {});

struct SparklesOptions {
  Vec2 area{160, 160};
  int count = 8;
  Vec2 at{0};
};

/// Stars that twinkle in an area for as long as they are shown.
Ref<ParticleSystem> sparkles(Object& parent, std::string name, const SparklesOptions& options = {});

struct ConfettiOptions {
  int count = 70;
  float delay = 0;
  Vec2 at{0};
};

/// Coloured paper that is thrown up once each time it is shown.
Ref<ParticleSystem> confetti(Object& parent, std::string name, const ConfettiOptions& options = {});

}  // namespace quillby::widgets
