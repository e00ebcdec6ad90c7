#pragma once

#include <optional>
#include <string_view>

#include "platform/render/canvas.h"
#include "platform/scene/object.h"

namespace quillby {

/// Shows a baked picture or a loose image, one design pixel to each of the object's units.
class Sprite : public Drawable {
 public:
  enum class Fill { Horizontal, Vertical };

  Sprite() = default;
  explicit Sprite(std::string_view name) { set(name); }
  Sprite(std::string_view name, Vec2 area) : size(area) { set(name); }

  /// An empty name shows nothing; an unknown one is logged as a failure.
  void set(std::string_view name);
  void set(const Picture* shown) { picture_ = shown; }
  /// Shows a loose image in place of the picture, as large as fits `size` in its own proportions.
  void setImage(std::shared_ptr<const Image> image) { image_ = std::move(image); }
  [[nodiscard]] const std::shared_ptr<const Image>& image() const { return image_; }
  /// The picture's name; empty when there is none.
  [[nodiscard]] const std::string& name() const;

  /// The size of the picture's frame, when not its own. A sliced picture keeps its borders; any
  /// other is made as large as fits, unless `stretched` is set.
  std::optional<Vec2> size;
  bool stretched = false;
  Color color;
  bool additive = false;
  bool flipX = false;
  /// How much of the picture shows, from the left or from the bottom.
  float fillAmount = 1;
  Fill fill = Fill::Horizontal;

  void draw(Canvas& canvas) const override;
  [[nodiscard]] Rect bounds() const override;

 private:
  [[nodiscard]] bool isSliced() const;
  [[nodiscard]] Vec2 frameScale() const;
  void drawSliced(Canvas& canvas) const;
  void drawFilled(Canvas& canvas, const Rect& area, const Rect& uv) const;

  const Picture* picture_ = nullptr;
  std::shared_ptr<const Image> image_;
};

/// Fills the whole window with a picture: as high as the window, and mirrored to the sides.
class Backdrop : public Drawable {
 public:
  explicit Backdrop(std::string_view name) { set(name); }
  void set(std::string_view name) { picture_ = art::require(name); }
  void draw(Canvas& canvas) const override;

 private:
  const Picture* picture_ = nullptr;
};

/// Fills the whole window with one colour, to dim what lies under a panel.
class Veil : public Drawable {
 public:
  explicit Veil(Color shade) : color(shade) {}
  void draw(Canvas& canvas) const override;

  Color color;
};

/// Adds the parts of a drawn character under `object`, each a child named after its part. The parts
/// stay together in the drawing order, as if they were one picture.
void buildRig(Object& object, std::string_view rigName);

}  // namespace quillby
