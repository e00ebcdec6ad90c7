#pragma once

#include "platform/platform.h"

// Templates for the views of pieces, panels and walls. The root of each is one cell across, and its
// children are measured in design pixels.
namespace quillby::skins {

/// Adds to a view what the picture alone does not give it.
using Trimming = std::function<void(Object&)>;

Template picture(const std::string& sprite, const Trimming& trim = {});
/// The pictures `prefix` + `first` to `prefix` + `last`.
std::vector<Template> numbered(std::string_view prefix, int first, int last,
                               const Trimming& trim = {});
/// One for each colour slot.
std::vector<Template> coloured(std::string_view prefix, const Trimming& trim = {});
/// One for each durability from 1 to 3.
std::vector<Template> worn(std::string_view prefix);
/// A cell-sized root that shows nothing itself, for a view that is all children.
Template frame(std::string name, const Trimming& trim);

/// Makes a special piece breathe in a halo that is `halo` pixels wide and high.
Trimming shimmer(Vec2 halo);
/// As `shimmer`, before turning sunbeams: for the rarest pieces.
void radiate(Object& view);
/// An occasional glint, for what is to be collected.
void glint(Object& view);

}  // namespace quillby::skins
