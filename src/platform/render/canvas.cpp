/*
 * Turns the scene's drawables into batches of textured quads, rebuilt from nothing for each frame.
 * Before each draw, drawScene sets the public state, such as transform, tint and clip, which the
 * drawing calls then read. Every quad ends in add, which drops it if nothing of it is inside the
 * clip, and batchFor picks its batch from a grid of tiles that remembers what was drawn where.
 */
#include "platform/render/canvas.h"

#include <algorithm>

#include "platform/device/screen.h"
#include "platform/scene/scene_walk.h"
#include "platform/scene/world.h"

namespace quillby {
namespace {

/// Overlap is tracked on tiles of this many design pixels.
constexpr float kTileDesignSize = 8;

std::array<std::uint8_t, 4> packed(Color color) {
  const auto channel = [](float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
  };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

std::array<Vec2, 4> cornersOf(const Rect& area, const Affine& mapping) {
  return {mapping(area.min), mapping({area.max.x, area.min.y}), mapping(area.max),
          mapping({area.min.x, area.max.y})};
}

}  // namespace

void Canvas::drawScene() {
  size_ = screen::size();
  tileSize_ = kTileDesignSize * screen::density();
  // The extra tile takes in a cut-off remainder and the far edge itself: with tiles of 8 pixels, x
  // = 1280 on a screen 1280 wide falls in column 160, so 161 are needed.
  const glm::ivec2 tiles = glm::ivec2(size_ / tileSize_) + 1;
  tileColumns_ = tiles.x;
  tiles_.assign(static_cast<std::size_t>(tiles.x) * tiles.y, 0);
  batches_.clear();

  for (const auto& item : SceneWalk::list(SceneWalk::Wanted::Drawables)) {
    transform = item.toScreen;
    tint = item.tint;
    clip = item.clip;
    camera = item.camera;
    additive = false;
    const auto& drawable = static_cast<const Drawable&>(*item.component);
    guarded(drawable.object(), [&] { drawable.draw(*this); });
  }
}

void Canvas::picture(const Picture& shown, const Affine& local, Color color) {
  stretch(shown, cornersOf(shown.box, transform * local), color);
}

void Canvas::quad(const TextureKey& texture, const Rect& area, const Rect& uv, Color color) {
  add(texture, cornersOf(area, transform), uv, {color, color, color, color});
}

void Canvas::shape(const std::array<Vec2, 4>& corners, const std::array<Color, 4>& colors) {
  add({}, corners, {}, colors);
}

void Canvas::stretch(const Picture& shown, const std::array<Vec2, 4>& corners, Color color) {
  add({shown.page}, corners, shown.uv, {color, color, color, color});
}

void Canvas::add(const TextureKey& texture, const std::array<Vec2, 4>& corners, const Rect& uv,
                 const std::array<Color, 4>& colors) {
  Rect bounds{corners[0], corners[0]};
  for (const Vec2& corner : corners) {
    bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
  }
  bounds = bounds.within(clip);
  // Written so that a corner that is not a number also drops the quad.
  const bool hasArea = bounds.size().x > 0 && bounds.size().y > 0;
  if (!hasArea) {
    return;
  }
  // Corners start at the bottom left while uv has its min at the top left, so the first corner
  // takes max.y.
  const std::array<Vec2, 4> uvs{Vec2{uv.min.x, uv.max.y}, uv.max, Vec2{uv.max.x, uv.min.y}, uv.min};
  auto& vertices = batchFor(texture, bounds).vertices;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    vertices.push_back({{corners[i].x, size_.y - corners[i].y}, packed(colors[i] * tint), uvs[i]});
  }
}

Batch& Canvas::batchFor(const TextureKey& texture, const Rect& bounds) {
  const glm::ivec2 first = glm::clamp(bounds.min, Vec2{0}, size_) / tileSize_;
  const glm::ivec2 last = glm::clamp(bounds.max, Vec2{0}, size_) / tileSize_;
  const int width = last.x - first.x + 1;
  const auto rowAt = [&](int y) { return tiles_.begin() + (y * tileColumns_ + first.x); };

  std::size_t index = 0;
  for (int y = first.y; y <= last.y; ++y) {
    // The quad may go no earlier than the latest batch on any tile it touches, or it would be
    // drawn beneath it. With tiles last drawn by batches 2 and 5, the search starts at 5, which is
    // itself allowed because a batch keeps its quads in order.
    index = std::max<std::size_t>(index, *std::max_element(rowAt(y), rowAt(y) + width));
  }
  const auto fits = [&](const Batch& batch) {
    return batch.texture == texture && batch.additive == additive && batch.clip == clip;
  };
  while (index < batches_.size() && !fits(batches_[index])) {
    ++index;
  }
  if (index == batches_.size()) {
    batches_.push_back({texture, additive, clip, {}});
  }
  for (int y = first.y; y <= last.y; ++y) {
    // The index is never below what these tiles held, so each tile still names its latest batch.
    std::fill_n(rowAt(y), width, static_cast<std::uint16_t>(index));
  }
  return batches_[index];
}

}  // namespace quillby
