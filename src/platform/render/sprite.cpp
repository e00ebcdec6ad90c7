/*
 * Turns baked pictures, loose images and jointed characters into canvas quads. A picture's frame
 * scale serves both its bounds and its plain drawing, while a resized picture with borders is cut
 * into up to nine patches. Backdrops and veils replace the canvas transform, so they follow the
 * window and not their object. A character becomes a tree of child objects, but a single drawable
 * on the top object draws its parts in their listed order.
 */
#include "platform/render/sprite.h"

#include <algorithm>

#include "platform/device/screen.h"

namespace quillby {
namespace {

/// The parts of a character, drawn in the artist's order whatever their hierarchy.
class Rig : public Drawable {
 public:
  struct Part {
    const Object* joint;
    const Picture* picture;
  };

  Rig(std::vector<Part> parts, Rect area) : parts_(std::move(parts)), area_(area) {}

  void draw(Canvas& canvas) const override {
    for (const Part& part : parts_) {
      Affine local;
      Color color;
      // Climbs from the joint to the rig's object, which must be among its ancestors because the
      // loop ends only there. Each parent's transform goes on the left, so it applies after those
      // of its children.
      for (const Object* joint = part.joint; joint != &object(); joint = joint->parent()) {
        local = joint->drawnTransform() * local;
        color = color * joint->tint;
        // Alpha multiplies along the climb, so a hidden joint also hides the parts beneath it, and
        // a clip alpha of 0.5 on both a joint and its parent leaves a quarter.
        color.a *= joint->activeSelf() && joint->clipPose.visible ? joint->clipPose.alpha : 0;
      }
      if (color.a > 0) {
        canvas.picture(*part.picture, local, color);
      }
    }
  }

  [[nodiscard]] Rect bounds() const override { return area_; }

 private:
  std::vector<Part> parts_;
  Rect area_;
};

float smallerOf(Vec2 pair) {
  return std::min(pair.x, pair.y);
}

}  // namespace

void Sprite::set(std::string_view name) {
  picture_ = name.empty() ? nullptr : art::require(name);
}

const std::string& Sprite::name() const {
  // The result is a reference, so the empty name has to outlive the call.
  static const std::string kNone;
  return picture_ != nullptr ? picture_->name : kNone;
}

// Borders count only once a size is set. The picture is read only in that case, so it must not be
// null then.
bool Sprite::isSliced() const {
  return size && std::ranges::any_of(picture_->slice, [](float border) { return border > 0; });
}

// A frame of 100 by 50 with a size of 200 by 200 gives the scales 2 and 4. Stretched and sliced
// pictures keep both; others use 2 on both axes and so keep their proportions.
Vec2 Sprite::frameScale() const {
  const Vec2 scale = size ? *size / picture_->frame.size() : Vec2{1};
  return stretched || isSliced() ? scale : Vec2{smallerOf(scale)};
}

Rect Sprite::bounds() const {
  if (image_) {
    const Vec2 own(image_->width, image_->height);
    // An image of 400 by 200 with a size of 100 by 100 is scaled by the smaller of 0.25 and 0.5,
    // which makes it 100 by 50.
    return Rect::around({0, 0}, own * smallerOf(size.value_or(own) / own));
  }
  if (picture_ == nullptr) {
    return {};
  }
  return {picture_->frame.min * frameScale(), picture_->frame.max * frameScale()};
}

void Sprite::draw(Canvas& canvas) const {
  canvas.additive = additive;
  if (flipX) {
    // Only the axis is negated, so the picture mirrors about the object's origin and not about its
    // own middle.
    canvas.transform.xAxis *= -1;
  }
  if (image_) {
    canvas.quad({TextureKey::kImage, image_}, bounds(), {{0, 0}, {1, 1}}, color);
  } else if (picture_ == nullptr || fillAmount <= 0) {
    // This test has to come before the sliced one, which reads the picture.
    return;
  } else if (isSliced()) {
    drawSliced(canvas);
  } else {
    drawFilled(canvas, {picture_->box.min * frameScale(), picture_->box.max * frameScale()},
               picture_->uv);
  }
}

void Sprite::drawFilled(Canvas& canvas, const Rect& area, const Rect& uv) const {
  const int axis = fill == Fill::Horizontal ? 0 : 1;
  const Rect whole = bounds();
  Rect shown = area;
  Rect part = uv;
  if (fillAmount < 1) {
    // The fill is measured along the frame, not along the drawn box. With a frame from 0 to 100
    // and a box from 20 to 80, a fill of 0.5 cuts at 50 and shows half the box, 0.9 shows all of
    // it, and 0.1 shows nothing.
    shown.max[axis] = std::min(area.max[axis], whole.min[axis] + whole.size()[axis] * fillAmount);
    const float share = shown.size()[axis] / area.size()[axis];
    if (axis == 0) {
      part.max.x = uv.min.x + uv.size().x * share;
    } else {
      // Texture rows run downwards, so keeping the bottom of the picture means moving the upper
      // edge of the texture area.
      part.min.y = uv.max.y - uv.size().y * share;
    }
  }
  if (!shown.empty()) {
    canvas.quad({picture_->page}, shown, part, color);
  }
}

// A partly filled sliced picture is drawn shorter rather than cut, so a bar keeps its round end.
void Sprite::drawSliced(Canvas& canvas) const {
  const int axis = fill == Fill::Horizontal ? 0 : 1;
  Rect area = bounds();
  const auto [left, top, right, bottom] = picture_->slice;
  // At least 1, so that an axis without borders does not divide by zero.
  const Vec2 borders = glm::max(Vec2{left + right, top + bottom}, 1.f);
  // Borders that do not fit shrink evenly, which keeps the corners in shape: 40 by 40 of borders
  // in an area of 30 by 100 shrink to 0.75.
  Vec2 shrink{std::min(1.f, smallerOf(area.size() / borders))};
  area.max[axis] = area.min[axis] + area.size()[axis] * std::min(fillAmount, 1.f);
  // Once the fill has shortened the area, its axis may need to shrink further: 200 units filled to
  // 0.1 leave 20, so borders of 40 are halved along that axis alone.
  shrink = glm::min(shrink, area.size() / borders);

  const Rect& uv = picture_->uv;
  const Vec2 perPixel = uv.size() / picture_->frame.size();
  const std::array xs{area.min.x, area.min.x + left * shrink.x, area.max.x - right * shrink.x,
                      area.max.x};
  // Listed from the top down to match the texture rows, hence each patch takes its lower edge from
  // the next entry.
  const std::array ys{area.max.y, area.max.y - top * shrink.y, area.min.y + bottom * shrink.y,
                      area.min.y};
  const std::array us{uv.min.x, uv.min.x + left * perPixel.x, uv.max.x - right * perPixel.x,
                      uv.max.x};
  const std::array vs{uv.min.y, uv.min.y + top * perPixel.y, uv.max.y - bottom * perPixel.y,
                      uv.max.y};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      const Rect patch{{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}};
      if (!patch.empty()) {
        canvas.quad({picture_->page}, patch, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}},
                    color);
      }
    }
  }
}

void Backdrop::draw(Canvas& canvas) const {
  if (picture_ == nullptr) {
    return;
  }
  const Vec2 window = screen::size();
  const float scale = window.y / picture_->frame.size().y;
  const float width = picture_->frame.size().x * scale;
  // Copies needed on each side of the middle one. A window 1920 wide and a picture 1200 wide give
  // 0.3, rounded up to 1, so three are drawn; a picture wider than the window gives 0.
  const int copies = static_cast<int>(std::ceil((window.x / width - 1) / 2));
  for (int copy = -copies; copy <= copies; ++copy) {
    const Vec2 centre = window / 2.f + Vec2{static_cast<float>(copy) * width, 0};
    // Odd copies are mirrored so that neighbours meet at the same edge of the picture. The
    // remainder is -1 for odd negative numbers, so the test holds on both sides.
    canvas.transform = Affine::of(centre, 0, {copy % 2 == 0 ? scale : -scale, scale});
    canvas.picture(*picture_, {.origin = -picture_->frame.centre()});
  }
}

void Veil::draw(Canvas& canvas) const {
  canvas.transform = {};
  canvas.quad({}, {{0, 0}, screen::size()}, {}, color);
}

void buildRig(Object& object, std::string_view rigName) {
  const auto& parts = art::rig(rigName);
  std::vector<Object*> joints;
  std::vector<Rig::Part> drawn;
  for (const RigPart& part : parts) {
    Object& joint = object.addChild(part.name, part.pivot);
    // The joint stays active even when its part starts hidden; only the clip pose hides it.
    joint.shownAtRest = !part.hidden;
    joint.clipPose.visible = !part.hidden;
    joints.push_back(&joint);
    if (const Picture* picture = art::find(part.sprite)) {
      drawn.push_back({&joint, picture});
    }
  }
  // A part may be drawn before its parent, so the joints are linked once they all exist.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto parent = std::ranges::find(parts, parts[i].parent, &RigPart::name);
    if (parent != parts.end()) {
      joints[i]->setParent(joints[parent - parts.begin()], false);
      // Pivots share the rig's space, so a child stands at the difference: (30, 80) under (10, 50)
      // goes to (20, 30). A part whose parent is not found stays directly under the object.
      joints[i]->place(parts[i].pivot - parent->pivot);
    }
  }
  const Picture* still = art::find(rigName);
  object.add<Rig>(std::move(drawn), still != nullptr ? still->frame : Rect{});
}

}  // namespace quillby
