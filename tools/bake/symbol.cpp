/*
 * Reads a symbol into a sprite for the whole drawing and, for a rig, one more for each direct
 * child marked as a part. The parts are copies of the still sprite with their own drawing, name
 * and anchor, so the still must be read first. Checks on the rig as a whole follow once all its
 * parts are known, and errors are rethrown with the symbol's id.
 */
#include "bake/symbol.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace bake {
namespace {

constexpr int kLargestSide = 4096;

template <std::size_t Count>
std::array<double, Count> readNumbers(pugi::xml_node element, const char* name) {
  std::string text = element.attribute(name).value();
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::array<double, Count> numbers{};
  for (double& number : numbers) {
    stream >> number;
  }
  // Too few numbers, or text that is not a number, fail the stream; anything left over is refused
  // as well.
  if (std::string rest; !stream || stream >> rest) {
    throw std::runtime_error(fmt::format("{}=\"{}\" needs {} numbers", name, text, Count));
  }
  return numbers;
}

Sprite readStill(pugi::xml_node symbol) {
  Sprite sprite;
  sprite.name = symbol.attribute("id").value();
  if (sprite.name.empty()) {
    throw std::runtime_error("it has no id");
  }
  sprite.drawing = symbol;
  sprite.viewBox = readViewBox(symbol);
  const auto [left, top, width, height] = sprite.viewBox;
  // One given side sets the other by the ratio of the view box. For a box of 40 by 20, height 10
  // gives width 20, and width 80 alone gives height 40. With neither, the box's own size is used.
  const double givenHeight = symbol.attribute("height").as_double(height);
  sprite.width = symbol.attribute("width").as_double(width * givenHeight / height);
  sprite.height = symbol.attribute("height").as_double(height * sprite.width / width);
  // The sign of y flips because SVG counts downwards: an unscaled box whose left and top are -10
  // and -30 has its corner at (-10, 30).
  sprite.topLeft = {left * sprite.width / width, -top * sprite.height / height};
  sprite.density = symbol.attribute("data-density").as_double(sprite.density);
  if (std::min({sprite.width, sprite.height, sprite.density}) <= 0) {
    throw std::runtime_error("its width, height and density must be above zero");
  }
  if (std::max(sprite.width, sprite.height) * sprite.density > kLargestSide) {
    throw std::runtime_error(fmt::format("it bakes to more than {} pixels a side", kLargestSide));
  }
  const bool sliced = !symbol.attribute("data-slice").empty();
  if (sliced) {
    sprite.slice = readNumbers<4>(symbol, "data-slice");
  }
  // Sliced sprites and tiles keep their whole frame.
  sprite.trimmed = !sliced && !symbol.attribute("data-tile").as_bool();
  return sprite;
}

Sprite readPart(const Sprite& still, pugi::xml_node group) {
  Part part{.rig = still.name,
            .name = group.attribute("data-part").value(),
            .parent = group.attribute("data-parent").value(),
            .pivot = {},
            .hidden = group.attribute("data-hidden").as_bool()};
  if (!group.attribute("data-pivot").empty()) {
    const auto [x, y] = readNumbers<2>(group, "data-pivot");
    // Scaled and flipped like `topLeft`, so that the two can be subtracted. In a box 40 wide shown
    // at 80, a pivot x of 5 becomes 10.
    part.pivot = {x * still.width / still.viewBox[2], -y * still.height / still.viewBox[3]};
  }
  Sprite sprite = still;
  sprite.name = fmt::format("{}/{}", still.name, part.name);
  sprite.drawing = group;
  // A corner at (-10, 30) seen from a pivot at (5, 10) is at (-15, 20).
  sprite.topLeft = {still.topLeft.x - part.pivot.x, still.topLeft.y - part.pivot.y};
  sprite.slice = {};
  sprite.trimmed = true;
  sprite.part = part;
  return sprite;
}

/// Every part must lead, parent by parent, to one that has none.
void checkParents(const std::vector<Sprite>& sprites) {
  std::map<std::string, std::string> parents;
  for (const Sprite& sprite : sprites) {
    // The still sprite has no `part` and is passed over.
    if (sprite.part && !parents.emplace(sprite.part->name, sprite.part->parent).second) {
      throw std::runtime_error(fmt::format("duplicate part '{}'", sprite.part->name));
    }
  }
  for (const auto& [name, parent] : parents) {
    std::set<std::string> seen;
    // `parents.at` cannot fail, because the body has thrown by then if `above` is unknown.
    for (std::string above = parent; !above.empty(); above = parents.at(above)) {
      if (!parents.contains(above)) {
        throw std::runtime_error(fmt::format("unknown parent '{}' above part '{}'", above, name));
      }
      // If a and b name each other as parent, the walk from a meets b, a and b again, and stops
      // there.
      if (!seen.insert(above).second) {
        throw std::runtime_error(fmt::format("part '{}' is its own ancestor", above));
      }
    }
  }
}

// Other elements, such as `defs` or `title`, may stand beside the parts of a rig.
bool draws(pugi::xml_node element) {
  static const std::set<std::string_view> kDrawnTags = {
      "circle", "ellipse", "g", "line", "path", "polygon", "polyline", "rect", "text", "use"};
  return kDrawnTags.contains(element.name());
}

std::vector<Sprite> readSprites(pugi::xml_node symbol) {
  std::vector<Sprite> sprites{readStill(symbol)};
  bool drawsOutsideParts = false;
  for (const pugi::xml_node child : symbol.children()) {
    // `empty` tests whether the attribute is missing, so a blank `data-part` still makes a part.
    if (!child.attribute("data-part").empty()) {
      sprites.push_back(readPart(sprites.front(), child));
    } else if (draws(child)) {
      drawsOutsideParts = true;
    }
  }
  if (sprites.size() > 1 && drawsOutsideParts) {
    throw std::runtime_error("it is a rig, but draws something outside its parts");
  }
  checkParents(sprites);
  return sprites;
}

}  // namespace

std::array<double, 4> readViewBox(pugi::xml_node symbol) {
  const auto box = readNumbers<4>(symbol, "viewBox");
  // Sizes and pivots are divided by these two sides, so neither may be zero.
  if (box[2] <= 0 || box[3] <= 0) {
    throw std::runtime_error("the viewBox is empty");
  }
  return box;
}

std::vector<Sprite> readSymbol(pugi::xml_node symbol) {
  try {
    return readSprites(symbol);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(
        fmt::format("symbol '{}': {}", symbol.attribute("id").value(), error.what()));
  }
}

}  // namespace bake
