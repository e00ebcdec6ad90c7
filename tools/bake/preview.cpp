/*
 * Draws the sprites of several sheets, packs the finished pictures into rows and blends them over
 * a backdrop that is itself rasterised from SVG. Pictures and layout areas are matched by index,
 * so `arrange` must keep the order it is given. The intermediate files live in a temporary folder
 * that goes away when the preview is done or fails.
 */
#include "bake/preview.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "bake/canvas.h"
#include "bake/rasteriser.h"

namespace bake {
namespace {

constexpr int kGap = 8;
constexpr int kLabelHeight = 16;
constexpr int kLetterWidth = 7;

/// Where each picture goes, and the size of the whole.
struct Layout {
  std::vector<Rect> areas;
  int width = 0;
  int height = 0;
};

/// A cache that lasts for one preview.
struct TemporaryCache {
  Path folder = scratchName(std::filesystem::temp_directory_path() / "artbake");

  // Errors go into a code that is dropped, because an exception leaving a destructor would end the
  // program.
  ~TemporaryCache() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

// Climbs from the sheet's own folder to the root, and the closest match wins. For /art/ui/a.svg it
// tries /art/ui, /art and then /. The path is made absolute first, since a bare file name would
// have no parents to climb.
Path findSharedSheet(const Path& sheetFile) {
  for (Path folder = std::filesystem::absolute(sheetFile); folder.has_relative_path();) {
    folder = folder.parent_path();
    if (std::filesystem::exists(folder / kSharedSheet)) {
      return folder / kSharedSheet;
    }
  }
  throw std::runtime_error(fmt::format("no {} above {}", kSharedSheet, sheetFile.string()));
}

int columnWidth(const Picture& picture) {
  return std::max(picture.image.width, kLetterWidth * static_cast<int>(picture.sprite.name.size()));
}

/// Fills rows of a length that makes the sheet a little wider than it is high.
Layout arrange(const std::vector<Picture>& pictures) {
  double area = 0;
  for (const Picture& picture : pictures) {
    area += (columnWidth(picture) + kGap) * (picture.image.height + kLabelHeight + kGap);
  }
  // With an area of 20000 a row is 200 long, which leaves a height of about 100.
  const double rowLength = std::sqrt(2 * area);
  Layout layout;
  int x = kGap;
  int y = kGap;
  for (const Picture& picture : pictures) {
    const int column = columnWidth(picture);
    const Image& image = picture.image;
    // The first picture of a row stays even if it is wider than the row, as a new row would not
    // help it.
    if (x > kGap && x + column > rowLength) {
      x = kGap;
      y = layout.height;
    }
    // A picture narrower than its name is centred in the column: 40 pixels in a column of 70 start
    // 15 further right.
    layout.areas.push_back({x + ((column - image.width) / 2), y, image.width, image.height});
    x += column + kGap;
    layout.width = std::max(layout.width, x);
    layout.height = std::max(layout.height, y + image.height + kLabelHeight + kGap);
  }
  return layout;
}

std::string backdropSvg(const std::vector<Picture>& pictures, const Layout& layout,
                        const std::string& colour) {
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" font-size="12" )"
      R"(font-family="sans-serif" text-anchor="middle"><rect width="{0}" height="{1}" fill="{2}"/>)",
      layout.width, layout.height, colour);
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const auto [x, y, width, height] = layout.areas[index];
    svg += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill-opacity=".06"/>)", x, y,
                       width, height);
    // The label hangs from the bottom edge of the picture, and `dy` lowers its baseline into the
    // strip of `kLabelHeight` that `arrange` kept free.
    svg += fmt::format(R"(<text x="{}" y="{}" dy="13" fill="#fff" stroke="#223" stroke-width="2" )"
                       R"(paint-order="stroke">{}</text>)",
                       x + (width / 2), y + height, pictures[index].sprite.name);
  }
  return svg + "</svg>";
}

}  // namespace

void writePreview(const Path& output, const std::vector<Path>& sheetFiles,
                  const PreviewOptions& options) {
  std::vector<Canvas> canvases;
  for (const Path& file : sheetFiles) {
    // Declared before `sheet`, and so destroyed after it, because `sheet` keeps a pointer to it.
    const Sheet shared(findSharedSheet(file), nullptr);
    const Sheet sheet(file, &shared);
    std::vector<Sprite> shown;
    // Works on a copy, so that the chosen scale can replace the density from the sheet.
    for (Sprite sprite : sheet.sprites()) {
      sprite.density = options.scale;
      if (options.parts || !sprite.part) {
        shown.push_back(sprite);
      }
    }
    std::ranges::move(layOut(sheet, shown), std::back_inserter(canvases));
  }
  if (canvases.empty()) {
    throw std::runtime_error("the sheets have no symbols");
  }
  const TemporaryCache cache;
  const std::vector<Picture> pictures = draw(canvases, cache.folder);
  const Layout layout = arrange(pictures);
  Image image = rasterise(backdropSvg(pictures, layout, options.background), cache.folder);
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    // Blending rather than pasting keeps the backdrop and the tinted frame visible through clear
    // pixels.
    blend(image, pictures[index].image, layout.areas[index].x, layout.areas[index].y);
  }
  writePng(output, image);
}

}  // namespace bake
