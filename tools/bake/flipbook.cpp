/*
 * Rewrites a parsed sheet in place, so that poses of a rig become ordinary symbols before sprites
 * are read from it. Each pose becomes a copy of its flipbook's symbol, filled with `<use>`
 * elements that point at the rig's parts and carry the combined transforms of a part and its
 * parents. The rig must be checked first, because following the parents has no other guard against
 * a circle.
 */
#include "bake/flipbook.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "bake/symbol.h"

namespace bake {
namespace {

pugi::xml_node partNamed(pugi::xml_node rig, const char* name) {
  return rig.find_child_by_attribute("data-part", name);
}

bool isSwitch(std::string_view value) {
  return value == "show" || value == "hide";
}

/// The part's own move about its pivot, inside those of its parents.
std::string transformOf(pugi::xml_node rig, pugi::xml_node part, pugi::xml_node pose) {
  if (!part) {
    return {};
  }
  std::string chain = transformOf(rig, partNamed(rig, part.attribute("data-parent").value()), pose);
  const std::string_view own = pose.attribute(part.attribute("data-part").value()).value();
  if (!own.empty() && !isSwitch(own)) {
    const std::string_view pivot = part.attribute("data-pivot").as_string("0 0");
    // The two `scale(-1)` turn the second move into its opposite, which avoids negating numbers
    // inside the pivot's text. With pivot 10 0 and `scale(2)`, x = 0 goes to -10, then -20, then
    // -10, while x = 10 stays put.
    chain += fmt::format("translate({0}) {1} scale(-1) translate({0}) scale(-1) ", pivot, own);
  }
  return chain;
}

void drawPose(pugi::xml_node frame, pugi::xml_node rig, pugi::xml_node pose) {
  for (const pugi::xml_attribute attribute : pose.attributes()) {
    if (!partNamed(rig, attribute.name())) {
      throw std::runtime_error(fmt::format("pose of unknown part '{}'", attribute.name()));
    }
  }
  for (pugi::xml_node part : rig.children("g")) {
    const char* name = part.attribute("data-part").value();
    const std::string_view own = pose.attribute(name).value();
    // A pose's own word wins over `data-hidden`: `show` or any transform brings a hidden part
    // back.
    if (own == "hide" || (own.empty() && part.attribute("data-hidden").as_bool())) {
      continue;
    }
    // The id is added to the rig itself, where the reference must find it, and later poses reuse
    // it.
    if (!part.attribute("id")) {
      part.append_attribute("id") = fmt::format("{}-{}", rig.attribute("id").value(), name).c_str();
    }
    pugi::xml_node use = frame.append_child("use");
    use.append_attribute("href") = fmt::format("#{}", part.attribute("id").value()).c_str();
    use.append_attribute("transform") = transformOf(rig, part, pose).c_str();
  }
}

}  // namespace

void expandFlipbooks(pugi::xml_node sheet) {
  // The matches are collected before the loop, so removing a book or adding frames, which still
  // have `data-poses`, does not disturb it.
  for (const pugi::xpath_node& found : sheet.select_nodes("symbol[@data-poses]")) {
    const pugi::xml_node book = found.node();
    const char* rigName = book.attribute("data-poses").value();
    const pugi::xml_node rig = sheet.find_child_by_attribute("symbol", "id", rigName);
    if (!rig) {
      throw std::runtime_error(fmt::format("poses of unknown rig '{}'", rigName));
    }
    // Refuses parents that run in a circle, before they are followed.
    readSymbol(rig);
    for (int number = 0; const pugi::xml_node pose : book.children("pose")) {
      // Inserting before the book keeps the frames in pose order. The copy brings the book's view
      // box and other attributes along.
      pugi::xml_node frame = sheet.insert_copy_before(book, book);
      frame.remove_children();
      frame.attribute("id") = fmt::format("{}{}", book.attribute("id").value(), number++).c_str();
      drawPose(frame, rig, pose);
    }
    sheet.remove_child(book);
  }
}

}  // namespace bake
