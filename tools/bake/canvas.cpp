/*
 * Composes sprites into standalone SVG canvases and cuts the drawn results up again. `layOut`
 * gives the sprites cells and builds each canvas's text; `draw` rasterises the canvases in
 * parallel and crops one picture from each cell. The text must come out the same for the same
 * input, because its hash decides whether an atlas is redone.
 */
#include "bake/canvas.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "bake/parallel.h"
#include "bake/rasteriser.h"

namespace bake {
namespace {

constexpr int kCanvasSide = 448;
// Keeps the soft edge of one sprite out of the next one's cell.
constexpr int kCellGap = 2;

/// Adds a group that passes on the styles which `element` gives its children.
pugi::xml_node appendStyledGroup(pugi::xml_node parent, pugi::xml_node element) {
  // The id stays behind because `appendDefinitions` may add the same element under it, and the
  // sizes because the cell sets its own. Names with a colon are dropped, as their prefixes may not
  // be declared in the new document.
  static const std::set<std::string_view> kNotStyles = {"id", "viewBox", "width", "height"};
  pugi::xml_node group = parent.append_child("g");
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (!kNotStyles.contains(name) && name.find(':') == std::string_view::npos) {
      group.append_copy(attribute);
    }
  }
  return group;
}

void appendVisibleChildren(pugi::xml_node parent, pugi::xml_node symbol) {
  for (const pugi::xml_node child : symbol.children()) {
    if (!child.attribute("data-hidden").as_bool()) {
      parent.append_copy(child);
    }
  }
}

/// A nested `<svg>` maps the view box on to the cell, and clips to it.
void appendCell(pugi::xml_node parent, const Canvas::Cell& cell) {
  const Sprite& sprite = cell.sprite;
  pugi::xml_node frame = parent.append_child("svg");
  frame.append_attribute("x") = cell.area.x;
  frame.append_attribute("y") = cell.area.y;
  frame.append_attribute("width") = cell.area.width;
  frame.append_attribute("height") = cell.area.height;
  frame.append_attribute("viewBox") = fmt::format("{}", fmt::join(sprite.viewBox, " ")).c_str();
  // The cell is in whole pixels and may differ slightly in shape from the view box; the drawing is
  // stretched to fill it rather than leave a strip empty.
  frame.append_attribute("preserveAspectRatio") = "none";
  // A part is drawn even if it is hidden, inside a group with the styles of its symbol. A whole
  // symbol leaves its hidden parts out.
  if (sprite.part) {
    appendStyledGroup(frame, sprite.drawing.parent()).append_copy(sprite.drawing);
  } else {
    appendVisibleChildren(appendStyledGroup(frame, sprite.drawing), sprite.drawing);
  }
}

/// Copies only what the cells use, so that a change elsewhere leaves this canvas's hash alone.
void appendDefinitions(pugi::xml_node svg, const Sheet& sheet) {
  for (const pugi::xpath_node& style : sheet.root().select_nodes("style | defs/style")) {
    svg.append_copy(style.node());
  }
  std::map<std::string, pugi::xml_node> used;
  // References are gathered from what is already in `svg`, so the cells and styles must have been
  // added before this. The map orders them by id, which keeps the text stable.
  sheet.collectReferences(svg, used);
  pugi::xml_node definitions = svg.prepend_child("defs");
  for (const auto& [id, element] : used) {
    pugi::xml_node copy = definitions.append_copy(element);
    if (std::string_view(element.name()) == "symbol") {
      // The children are added again without the hidden ones, so that a `<use>` of a symbol looks
      // like its own sprite.
      copy.remove_children();
      appendVisibleChildren(copy, element);
    }
  }
}

std::string compose(const Sheet& sheet, const std::vector<Canvas::Cell>& cells) {
  pugi::xml_document document;
  pugi::xml_node svg = document.append_child("svg");
  const pugi::xml_node content = appendStyledGroup(svg, sheet.root());
  int width = 0;
  int height = 0;
  for (const Canvas::Cell& cell : cells) {
    appendCell(content, cell);
    width = std::max(width, cell.area.x + cell.area.width);
    height = std::max(height, cell.area.y + cell.area.height);
  }
  appendDefinitions(svg, sheet);
  svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  svg.append_attribute("xmlns:xlink") = "http://www.w3.org/1999/xlink";
  svg.append_attribute("width") = width;
  svg.append_attribute("height") = height;
  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return text.str();
}

Image drawCanvas(const Canvas& canvas, const Path& cacheFolder) {
  try {
    return rasterise(canvas.svg, cacheFolder);
  } catch (const std::runtime_error& error) {
    // The rasteriser sees just the text, so the sheet's path is added here.
    throw std::runtime_error(fmt::format("{}: {}", canvas.source.string(), error.what()));
  }
}

}  // namespace

// Fills rows from left to right, then starts a new canvas. Three sprites of 200 by 100 go to x 0,
// x 202 and, since 404 + 200 exceeds 448, to x 0 of a row at y 102. A sprite larger than the limit
// still gets a cell, and `compose` makes the canvas as large as its cells need.
std::vector<Canvas> layOut(const Sheet& sheet, const std::vector<Sprite>& sprites) {
  std::vector<Canvas> canvases;
  int x = 0;
  int y = 0;
  int bottom = 0;
  for (const Sprite& sprite : sprites) {
    const int width = sprite.pixelWidth();
    const int height = sprite.pixelHeight();
    if (x + width > kCanvasSide) {
      x = 0;
      y = bottom;
    }
    if (canvases.empty() || y + height > kCanvasSide) {
      canvases.emplace_back().source = sheet.path();
      x = y = bottom = 0;
    }
    canvases.back().cells.push_back({sprite, {x, y, width, height}});
    x += width + kCellGap;
    bottom = std::max(bottom, y + height + kCellGap);
  }
  // The text waits until all the cells are placed, since the canvas size depends on them.
  for (Canvas& canvas : canvases) {
    canvas.svg = compose(sheet, canvas.cells);
  }
  return canvases;
}

std::vector<Picture> draw(const std::vector<Canvas>& canvases, const Path& cacheFolder) {
  // One slot per canvas lets the threads work without a lock, and joining the slots in order keeps
  // the result independent of their timing.
  std::vector<std::vector<Picture>> drawn(canvases.size());
  inParallel(canvases.size(), [&](std::size_t index) {
    const Image image = drawCanvas(canvases[index], cacheFolder);
    for (const Canvas::Cell& cell : canvases[index].cells) {
      drawn[index].push_back({cell.sprite, crop(image, cell.area)});
    }
  });
  std::vector<Picture> pictures;
  for (std::vector<Picture>& some : drawn) {
    std::ranges::move(some, std::back_inserter(pictures));
  }
  return pictures;
}

}  // namespace bake
