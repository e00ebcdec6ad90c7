#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bake/files.h"
#include "bake/sprite.h"

namespace bake {

/// The sheet at the top of the art folder, whose definitions every other sheet can use.
constexpr const char* kSharedSheet = "shared.svg";

/// One SVG source file, read and checked: its sprites, and the elements they may refer to by id.
/// A mistake in it is thrown as an error that names the file.
class Sheet {
 public:
  /// `shared`, if given, supplies the ids that this sheet lacks, and must outlive it.
  Sheet(Path path, const Sheet* shared);

  const Path& path() const { return path_; }
  pugi::xml_node root() const { return document_->document_element(); }
  const std::vector<Sprite>& sprites() const { return sprites_; }

  /// Adds every element that `node` refers to, directly or through others, to `found`.
  void collectReferences(pugi::xml_node node, std::map<std::string, pugi::xml_node>& found) const;

 private:
  void read();
  pugi::xml_node find(const std::string& id) const;
  void checkReferences(pugi::xml_node element) const;
  void anchorUse(pugi::xml_node use) const;

  Path path_;
  const Sheet* shared_;
  std::unique_ptr<pugi::xml_document> document_ = std::make_unique<pugi::xml_document>();
  std::map<std::string, pugi::xml_node> byId_;
  std::vector<Sprite> sprites_;
};

}  // namespace bake
