#pragma once

#include <functional>
#include <span>

#include "data/level/level_file.h"

namespace quillby {

/// One named value or list of a level file, as text. The reader, the writer and the sketches all
/// work from the tables below, so they cannot disagree.
struct LevelField {
  using Entries = std::vector<std::string>;

  std::string_view name;
  bool isList = false;
  /// A single value is one entry.
  std::function<Entries(const LevelFile&)> entries;
  /// Throws `LevelFileError` for entries that are not of the field's form.
  std::function<void(LevelFile&, const Entries&)> assign;
  /// The goal flag without which the field is not read.
  bool LevelGoals::* flag = nullptr;
  /// Older files lack this element, and then the field keeps its default.
  std::string_view since;

  [[nodiscard]] bool appliesTo(const LevelFile& level) const {
    return flag == nullptr || level.goals.*flag;
  }

  // The three blocks, each in the order of the file.
  static std::span<const LevelField> ofInfo();
  static std::span<const LevelField> ofMap();
  static std::span<const LevelField> ofTarget();
  /// Throws `LevelFileError` when there is no such field.
  static const LevelField& named(std::string_view name);
};

}  // namespace quillby
