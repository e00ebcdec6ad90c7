/*
 * Loads an SVG file, indexes its elements by id, reads its symbols into sprites and then checks
 * and adjusts the references between elements. Ids missing here are looked up in the shared sheet.
 * The nodes held by the index and the sprites are handles into the document, so they see later
 * changes to it and are valid only as long as it lives.
 */
#include "bake/sheet.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>
#include <utility>

#include "bake/flipbook.h"
#include "bake/symbol.h"

namespace bake {
namespace {

bool isA(pugi::xml_node element, std::string_view tag) {
  return element.name() == tag;
}

std::vector<pugi::xml_node> elementsFrom(pugi::xml_node top) {
  std::vector<pugi::xml_node> elements{top};
  // Goes by index because the list grows during the loop, which would invalidate iterators.
  // Parents come before their children, and `top` itself is included.
  for (std::size_t index = 0; index < elements.size(); ++index) {
    for (const pugi::xml_node child : elements[index].children()) {
      if (child.type() == pugi::node_element) {
        elements.push_back(child);
      }
    }
  }
  return elements;
}

/// The id in an element's `href`, or nothing.
std::string linkedId(pugi::xml_node element) {
  // A plain `href` wins over `xlink:href`. A link that does not start with # gives an empty id,
  // which the callers skip.
  const std::string_view link =
      element.attribute("href").as_string(element.attribute("xlink:href").value());
  return std::string(link.starts_with('#') ? link.substr(1) : "");
}

/// The ids in an element's `url(#id)` values.
std::vector<std::string> urlIds(pugi::xml_node element) {
  constexpr std::string_view kOpening = "url(#";
  std::vector<std::string> ids;
  for (const pugi::xml_attribute attribute : element.attributes()) {
    std::string_view rest = attribute.value();
    // One value can hold several references: "url(#a) url(#b)" gives a and b.
    for (auto at = rest.find(kOpening); at != std::string_view::npos; at = rest.find(kOpening)) {
      rest.remove_prefix(at + kOpening.size());
      ids.emplace_back(rest.substr(0, rest.find(')')));
    }
  }
  return ids;
}

}  // namespace

Sheet::Sheet(Path path, const Sheet* shared) : path_(std::move(path)), shared_(shared) {
  try {
    read();
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", path_.string(), error.what()));
  }
}

void Sheet::read() {
  const pugi::xml_parse_result parsed = document_->load_file(path_.c_str());
  if (!parsed) {
    throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
  }
  // Comes first, so that the element list and the index describe the tree as this call leaves it.
  expandFlipbooks(root());
  const std::vector<pugi::xml_node> elements = elementsFrom(root());
  for (const pugi::xml_node element : elements) {
    const std::string id = element.attribute("id").value();
    if (!id.empty() && !byId_.emplace(id, element).second) {
      throw std::runtime_error(fmt::format("duplicate id '{}'", id));
    }
  }
  for (const pugi::xml_node symbol : root().children("symbol")) {
    for (Sprite& sprite : readSymbol(symbol)) {
      sprites_.push_back(std::move(sprite));
    }
  }
  // Needs the full index, since an element may refer to one further down. `anchorUse` changes
  // attributes but no elements, so the list stays valid.
  for (const pugi::xml_node element : elements) {
    checkReferences(element);
    if (isA(element, "use")) {
      anchorUse(element);
    }
  }
}

// An id of this sheet hides the same id in the shared one. The result is a null node if neither
// has it.
pugi::xml_node Sheet::find(const std::string& id) const {
  if (const auto own = byId_.find(id); own != byId_.end()) {
    return own->second;
  }
  return shared_ != nullptr ? shared_->find(id) : pugi::xml_node();
}

void Sheet::checkReferences(pugi::xml_node element) const {
  if (const std::string id = linkedId(element); !id.empty() && !find(id)) {
    throw std::runtime_error(fmt::format("href to unknown id '{}'", id));
  }
  for (const std::string& id : urlIds(element)) {
    if (!find(id)) {
      throw std::runtime_error(fmt::format("url() of unknown id '{}'", id));
    }
    if (isA(find(id), "symbol")) {
      throw std::runtime_error(fmt::format("url() of '{}', which is a symbol here", id));
    }
  }
}

/// Left to itself, SVG would stretch a symbol used without a size over the whole frame. Here it is
/// drawn in its own units, with its anchor at the given position.
void Sheet::anchorUse(pugi::xml_node use) const {
  const pugi::xml_node symbol = find(linkedId(use));
  const bool sized = !use.attribute("width").empty() || !use.attribute("height").empty();
  if (sized || !isA(symbol, "symbol") || !symbol.attribute("viewBox")) {
    return;
  }
  // For a view box of "-10 -20 40 50", a use at (100, 60) becomes x 90, y 40, width 40, height 50.
  // The symbol's origin then lands on (100, 60). A missing x or y counts as 0.
  const auto [left, top, width, height] = readViewBox(symbol);
  for (const auto& [name, offset] :
       {std::pair{"x", left}, {"y", top}, {"width", width}, {"height", height}}) {
    const double value = use.attribute(name).as_double() + offset;
    use.remove_attribute(name);
    use.append_attribute(name) = value;
  }
}

void Sheet::collectReferences(pugi::xml_node node,
                              std::map<std::string, pugi::xml_node>& found) const {
  for (const pugi::xml_node element : elementsFrom(node)) {
    std::vector<std::string> ids = urlIds(element);
    ids.push_back(linkedId(element));
    for (const std::string& id : ids) {
      // An id is recorded before its element is followed, so references that form a circle end
      // here. Lookups start from this sheet even for ids found inside shared elements.
      if (!id.empty() && found.emplace(id, find(id)).second) {
        collectReferences(find(id), found);
      }
    }
  }
}

}  // namespace bake
