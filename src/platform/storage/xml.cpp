/*
 * Converts between XML bytes and a tree of `XmlElement` values, with pugixml doing the parsing and
 * printing. `parse` copies the pugixml tree into elements that own their strings, and `document`
 * builds a pugixml tree from them again. The lookups return pointers into the element's own
 * vectors, which last only until those vectors change.
 */
#include "platform/storage/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace quillby {
namespace {

constexpr int kDeepest = 64;

XmlElement read(const pugi::xml_node& node, int depth) {
  // The root is at depth 0, so 65 levels pass and the next one throws. The limit bounds this
  // recursion, and with it those of `write` and `find` over a parsed tree.
  if (depth > kDeepest) {
    throw XmlError("the elements are nested too deeply");
  }
  XmlElement element{.name = node.name()};
  for (const auto& attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const auto& child : node.children()) {
    if (child.type() == pugi::node_element) {
      element.children.push_back(read(child, depth + 1));
    } else {
      // Text on both sides of a child is joined: `a<b/>c` gives "ac", and the place of the child
      // within it is lost.
      element.text += child.value();
    }
  }
  return element;
}

void write(const XmlElement& element, pugi::xml_node parent) {
  pugi::xml_node node = parent.append_child(element.name.c_str());
  for (const auto& [name, value] : element.attributes) {
    node.append_attribute(name.c_str()) = value.c_str();
  }
  if (!element.text.empty()) {
    node.text() = element.text.c_str();
  }
  for (const auto& child : element.children) {
    write(child, node);
  }
}

}  // namespace

XmlElement XmlElement::parse(std::string_view bytes) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size());
  // A document without a root element fails here too, so `read` gets a real node.
  if (!result) {
    throw XmlError(fmt::format("{} at byte {}", result.description(), result.offset));
  }
  return read(document.document_element(), 0);
}

std::string XmlElement::document() const {
  pugi::xml_document document;
  // Appended before the root, as XML allows a declaration only at the very start.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  write(*this, document.root());
  std::ostringstream out;
  document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}

const std::string* XmlElement::attribute(std::string_view wanted) const {
  const auto found =
      std::ranges::find(attributes, wanted, &decltype(attributes)::value_type::first);
  return found == attributes.end() ? nullptr : &found->second;
}

const XmlElement* XmlElement::child(std::string_view wanted) const {
  const auto found = std::ranges::find(children, wanted, &XmlElement::name);
  return found == children.end() ? nullptr : &*found;
}

const XmlElement* XmlElement::find(std::string_view wanted) const {
  const XmlElement* found = name == wanted ? this : nullptr;
  // Searches each child's whole subtree before the next child, and stops at the first match.
  for (std::size_t i = 0; found == nullptr && i < children.size(); ++i) {
    found = children[i].find(wanted);
  }
  return found;
}

XmlElement& XmlElement::add(std::string childName, std::string childText) {
  children.push_back({.name = std::move(childName), .text = std::move(childText)});
  return children.back();
}

}  // namespace quillby
