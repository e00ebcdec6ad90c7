#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/render/art.h"
#include "platform/scene/component.h"

namespace quillby {

class Camera;
class Glyphs;

/// What a quad is filled from: an atlas page, the glyph sheet or a loose image.
struct TextureKey {
  static constexpr int kGlyphs = -1;
  static constexpr int kImage = -2;
  static constexpr int kNone = -3;

  int page = kNone;
  std::shared_ptr<const Image> image{};
  bool operator==(const TextureKey&) const = default;
};

struct Vertex {
  /// Screen pixels from the top left.
  Vec2 position;
  std::array<std::uint8_t, 4> color;
  Vec2 uv;
};

/// Quads that one draw call can show, four vertices each.
struct Batch {
  TextureKey texture;
  bool additive = false;
  Rect clip;
  std::vector<Vertex> vertices;
};

/// Collects the quads of a frame. A quad joins an earlier batch of its texture whenever nothing
/// that it overlaps lies in between, which keeps draw calls few although pictures and lettering
/// alternate.
class Canvas {
 public:
  explicit Canvas(Glyphs& glyphs) : glyphs_(&glyphs) {}

  /// From the units of the object being drawn to screen pixels.
  Affine transform;
  Color tint;
  Rect clip;
  bool additive = false;
  const Camera* camera = nullptr;

  /// Draws a picture with its anchor at the origin of `local`.
  void picture(const Picture& shown, const Affine& local = {}, Color color = {});
  /// Fills `area` from the part `uv` of a texture.
  void quad(const TextureKey& texture, const Rect& area, const Rect& uv, Color color = {});
  /// Fills four screen points, given in order round the shape, with blended colours.
  void shape(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors);
  /// Stretches a picture over four screen points: bottom left, bottom right, top right, top left.
  void stretch(const Picture& shown, const std::array<Vec2, 4>& corners, Color color = {});

  /// Starts a frame, and fills it with what the cameras see.
  void drawScene();
  [[nodiscard]] Glyphs& glyphs() const { return *glyphs_; }
  [[nodiscard]] const std::vector<Batch>& batches() const { return batches_; }

 private:
  void add(const TextureKey& texture, const std::array<Vec2, 4>& corners, const Rect& uv,
           const std::array<Color, 4>& colors);
  Batch& batchFor(const TextureKey& texture, const Rect& bounds);

  Glyphs* glyphs_;
  std::vector<Batch> batches_;
  /// For each tile of the screen, the latest batch that drew there.
  std::vector<std::uint16_t> tiles_;
  int tileColumns_ = 0;
  float tileSize_ = 1;
  Vec2 size_{0};
};

/// A component that shows something. Drawing only reads.
class Drawable : public Component {
 public:
  virtual void draw(Canvas& canvas) const = 0;
  /// The area covered, in the object's units; empty when that is not known.
  [[nodiscard]] virtual Rect bounds() const { return {}; }
  /// True for ground and other shapes that put their own points through a perspective camera.
  /// They are neither stood upright nor left out by their distance.
  [[nodiscard]] virtual bool projectsItself() const { return false; }

  /// Adds to the object's sorting order for this component alone.
  int order = 0;
};

}  // namespace quillby
