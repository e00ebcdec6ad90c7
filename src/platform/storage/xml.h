#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillby {

/// Thrown for bytes that are not XML. The message is one line.
class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An element of an XML document with everything below it. White space between elements, comments
/// and declarations are dropped.
struct XmlElement {
  std::string name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;

  /// The root of the document. Throws `XmlError`.
  static XmlElement parse(std::string_view bytes);
  /// The indented UTF-8 document that has this element as its root.
  [[nodiscard]] std::string document() const;

  /// Null when there is none, as with the two below.
  [[nodiscard]] const std::string* attribute(std::string_view wanted) const;
  [[nodiscard]] const XmlElement* child(std::string_view wanted) const;
  /// The first element of this name in document order, starting with this one.
  [[nodiscard]] const XmlElement* find(std::string_view wanted) const;

  /// Appends a child. The reference lasts until the next one is added.
  XmlElement& add(std::string childName, std::string childText = {});
};

}  // namespace quillby
