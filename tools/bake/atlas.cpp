/*
 * Turns a batch of pictures into page images and the JSON that locates the sprites on them.
 * `writeAtlas` drives it: pictures are trimmed and padded in parallel, packed on one thread,
 * composed and written in parallel, and finally described in entry order. The vector of entries is
 * the shared state; it has its full size before the threads start, and each task writes to its own
 * slot. Packing must come before composing, because it sets the page and position that composing
 * reads.
 */
#include "bake/atlas.h"

#include <fmt/format.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>

#include "bake/parallel.h"
#include "bake/qoi.h"

namespace bake {
namespace {

using nlohmann::json;

constexpr int kPageSide = 2048;
// Four pixels here leave two at half size, so that filtering at a sprite's edge does not reach its
// neighbour.
constexpr int kPadding = 4;
/// A bigger sprite has a page to itself, so that it is loaded only while it is shown.
constexpr int kLargestSharedArea = 700 * 700;

/// A picture on its way into a page.
struct Entry {
  Sprite sprite;
  Rect kept;  ///< What trimming left of the frame.
  int padding = 0;
  Image padded;
  int page = 0;
  int x = 0;
  int y = 0;
};

// Takes the kept area and its padding in a single crop. The rectangle may run past the picture,
// and there `crop` repeats the edge pixels.
Entry prepare(Picture picture) {
  const Image& image = picture.image;
  Entry entry;
  entry.sprite = picture.sprite;
  entry.kept = entry.sprite.trimmed ? visibleArea(image) : Rect{0, 0, image.width, image.height};
  const auto [x, y, width, height] = entry.kept;
  // A sprite of 720 by 720 covers 518,400 pixels, more than the 490,000 allowed, and goes alone.
  // So does one with a side over 2040: with its padding it would fit no page, and `pack` would
  // loop for ever.
  const bool alone =
      width * height > kLargestSharedArea || std::max(width, height) + (2 * kPadding) > kPageSide;
  const int padding = alone ? 0 : kPadding;
  entry.padding = padding;
  entry.padded =
      crop(image, {x - padding, y - padding, width + (2 * padding), height + (2 * padding)});
  bleedColours(entry.padded);
  return entry;
}

/// Gives every entry its page and place, and returns the number of pages.
int pack(std::vector<Entry>& entries) {
  int pages = 0;
  std::vector<stbrp_rect> waiting;
  for (std::size_t index = 0; index < entries.size(); ++index) {
    Entry& entry = entries[index];
    // Zero padding marks a sprite that goes alone. Such sprites take the first page numbers and
    // stay at 0, 0.
    if (entry.padding == 0) {
      entry.page = pages++;
      continue;
    }
    stbrp_rect& rect = waiting.emplace_back();
    rect.id = static_cast<int>(index);
    rect.w = entry.padded.width;
    rect.h = entry.padded.height;
  }
  // With as many nodes as the page has columns, the packer places to the pixel instead of rounding
  // widths up.
  std::vector<stbrp_node> nodes(kPageSide);
  // Each round fills one page and leaves what did not fit for the next. An empty page has room for
  // any waiting rectangle, so every round places at least one and the loop ends.
  for (; !waiting.empty(); ++pages) {
    stbrp_context packer;
    stbrp_init_target(&packer, kPageSide, kPageSide, nodes.data(), kPageSide);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));
    // Rectangles that did not fit are given this page too, but a later round overwrites it.
    for (const stbrp_rect& rect : waiting) {
      entries[rect.id].page = pages;
      entries[rect.id].x = rect.x;
      entries[rect.id].y = rect.y;
    }
    std::erase_if(waiting, [](const stbrp_rect& rect) { return rect.was_packed != 0; });
  }
  return pages;
}

// The page reaches just as far as its entries do, so a sparse last page stays small.
Image composePage(const std::vector<Entry>& entries, int page) {
  int width = 0;
  int height = 0;
  for (const Entry& entry : entries) {
    if (entry.page == page) {
      width = std::max(width, entry.x + entry.padded.width);
      height = std::max(height, entry.y + entry.padded.height);
    }
  }
  Image image(width, height);
  for (const Entry& entry : entries) {
    if (entry.page == page) {
      paste(image, entry.padded, entry.x, entry.y);
    }
  }
  return image;
}

double rounded(double length) {
  constexpr double kSteps = 1000;
  return std::round(length * kSteps) / kSteps;
}

/// The left, bottom, right and top of some of a sprite's pixels, in design pixels from its anchor.
json designBounds(const Sprite& sprite, Rect pixels) {
  const auto x = [&](int column) {
    return rounded(sprite.topLeft.x + (column * sprite.width / sprite.pixelWidth()));
  };
  // Rows count downwards but design y grows upwards, so the row is subtracted.
  const auto y = [&](int row) {
    return rounded(sprite.topLeft.y - (row * sprite.height / sprite.pixelHeight()));
  };
  return {x(pixels.x), y(pixels.y + pixels.height), x(pixels.x + pixels.width), y(pixels.y)};
}

void describe(const Entry& entry, json& index) {
  const Sprite& sprite = entry.sprite;
  const Rect& kept = entry.kept;
  index["sprites"][sprite.name] = {
      {"page", entry.page},
      {"rect", {entry.x + entry.padding, entry.y + entry.padding, kept.width, kept.height}},
      {"box", designBounds(sprite, kept)},
      {"frame", designBounds(sprite, {0, 0, sprite.pixelWidth(), sprite.pixelHeight()})},
      {"slice", sprite.slice}};
  if (const auto& part = sprite.part) {
    index["rigs"][part->rig].push_back({{"name", part->name},
                                        {"parent", part->parent},
                                        {"sprite", sprite.name},
                                        {"pivot", {rounded(part->pivot.x), rounded(part->pivot.y)}},
                                        {"hidden", part->hidden}});
  }
}

}  // namespace

std::array<Path, 2> pageFiles(const json& page, const Path& outFolder) {
  const std::string file = page.at("file");
  return {outFolder / (file + "@2.qoi"), outFolder / (file + "@1.qoi")};
}

json writeAtlas(const std::string& name, std::vector<Picture> pictures, const Path& outFolder) {
  std::vector<Entry> entries(pictures.size());
  inParallel(entries.size(),
             [&](std::size_t index) { entries[index] = prepare(std::move(pictures[index])); });

  std::vector<json> pages(pack(entries));
  inParallel(pages.size(), [&](std::size_t page) {
    const Image image = composePage(entries, static_cast<int>(page));
    pages[page] = {{"file", fmt::format("{}_{}", name, page)},
                   {"width", image.width},
                   {"height", image.height}};
    const auto [full, half] = pageFiles(pages[page], outFolder);
    writeFile(full, encodeQoi(image));
    writeFile(half, encodeQoi(halve(image)));
  });

  json index = {{"pages", pages}, {"sprites", json::object()}, {"rigs", json::object()}};
  for (const Entry& entry : entries) {
    describe(entry, index);
  }
  return index;
}

}  // namespace bake
