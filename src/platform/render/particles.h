#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/render/canvas.h"

namespace quillby {

/// A value drawn afresh for each particle.
struct Spread {
  float low = 0;
  float high = low;
};

/// One kind of particle. Lengths are the object's units, times are seconds, angles are degrees.
struct Emitter {
  /// Each particle shows one of these.
  std::vector<std::string> sprites{};
  int count = 1;
  float delay = 0;
  /// The particles are born evenly over this time; 0 is a burst.
  float duration = 0;
  /// Each particle is born again when the longest life is over.
  bool loop = false;
  Spread life{0.6f};
  Vec2 at{0};
  /// The box in which particles are born, and how far out along their direction.
  Vec2 area{0};
  Spread radius{0};
  Spread direction{0, 360};
  Spread speed{0};
  /// How quickly the speed dies away, per second.
  float drag = 0;
  Vec2 gravity{0};
  /// The picture's larger side at birth, and the factor that it has reached at death.
  Spread size{16};
  float endScale = 1;
  Vec2 stretch{1};
  Spread rotation{0};
  Spread spin{0};
  /// Turns the picture's x axis along the direction of flight.
  bool aligned = false;
  /// Each particle is tinted with one of these.
  std::vector<Color> colors{};
  /// The shares of the life spent fading in and out.
  float fadeIn = 0;
  float fadeOut = 0.4f;
  bool additive = false;
};

/// Particles that are a pure function of their age, so they cost nothing unless drawn.
class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(std::vector<Emitter> emitters);

  /// Starts from the beginning.
  void play();
  void clear() { playing_ = false; }
  [[nodiscard]] bool isPlaying() const;
  /// Seconds from the start until the last particle is born, and the longest life after that.
  [[nodiscard]] float duration() const;
  [[nodiscard]] float lifetime() const;

  bool playOnEnable = true;
  float startDelay = 0;
  /// Runs on while the game is paused.
  bool unscaled = false;

  void onEnable() override;
  void draw(Canvas& canvas) const override;

 private:
  [[nodiscard]] float age() const;

  std::vector<Emitter> emitters_;
  std::vector<std::vector<const Picture*>> pictures_;
  std::int64_t startTicks_ = 0;
  std::uint64_t seed_ = 0;
  bool playing_ = false;
};

/// A fading tail of pictures along the way that its object has come.
class Trail : public Drawable {
 public:
  Trail(std::string_view sprite, float headSize, Color shade);

  /// How many frames back the tail reaches.
  int frames = 8;

  void onEnable() override { points_.clear(); }
  void onUpdate() override;
  void draw(Canvas& canvas) const override;

 private:
  const Picture* picture_;
  float size_;
  Color color_;
  std::deque<Vec3> points_;
};

}  // namespace quillby
