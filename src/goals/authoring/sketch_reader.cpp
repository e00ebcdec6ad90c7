/*
 * Reads sketch texts into checked levels. `readAll` first sorts the lines into drafts and builds
 * them after the last line, so a bad line is reported by its number, and a fault of the whole
 * level by the level's name. `finish` builds a draft, refuses settings without effect and passes
 * the result through the file format. `set` changes a field or one of its entries by name, and
 * `Draft::build` calls it for the stored `set` lines.
 */
#include <fmt/format.h>

#include "data/level/level_fields.h"
#include "data/level/level_text.h"
#include "goals/authoring/sketch.h"
#include "goals/authoring/sketch_draft.h"
#include "platform/platform.h"

namespace quillby::sketch {
namespace {

using level_text::within;

/// A setting that the file would not carry is a mistake, and must not vanish unseen.
void rejectIdleSettings(const LevelFile& level) {
  const LevelFile defaults;
  for (const LevelField& field : LevelField::ofTarget()) {
    // A value equal to the default passes, since nothing is lost when it is left out.
    if (!field.appliesTo(level) && field.entries(level) != field.entries(defaults)) {
      throw LevelFileError(fmt::format("{}: has no effect without its goal", field.name));
    }
  }
}

LevelFile finish(const Draft& draft, const std::string& name) {
  const std::string xml = within(name, [&] {
    const LevelFile level = draft.build();
    rejectIdleSettings(level);
    return level.serialise(0);
  });
  // Through the file's own text, so that the result is exactly what the game would read.
  return LevelFile::parse(xml, name);
}

int readNumber(const std::vector<std::string>& words) {
  // A missing or extra word becomes 0 and fails below. 0 itself stays reserved for a text without
  // a `level` line.
  const int number = words.size() == 2 ? level_text::as<int>(words[1]) : 0;
  if (number < 1) {
    throw LevelFileError("\"level\" takes one number, from 1 up");
  }
  return number;
}

}  // namespace

std::vector<NumberedLevel> readAll(std::string_view text, std::string_view name) {
  std::vector<std::pair<int, Draft>> drafts;
  int lineNumber = 0;
  for (const std::string& line : level_text::split(text, '\n')) {
    // The number goes up before the line is looked at, so blank lines and comments count too.
    within(fmt::format("{}:{}", name, ++lineNumber), [&] {
      const auto words = level_text::words(line.substr(0, line.find("//")));
      if (words.empty()) {
        return;
      }
      const bool startsLevel = words.front() == "level";
      // Lines ahead of the first `level` line open an unnumbered draft, which can therefore only
      // be the first.
      if (startsLevel || drafts.empty()) {
        const int number = startsLevel ? readNumber(words) : 0;
        if (std::ranges::count(drafts, number, &std::pair<int, Draft>::first) > 0) {
          throw LevelFileError(fmt::format("level {} is there twice", number));
        }
        drafts.emplace_back(number, Draft());
      }
      if (!startsLevel) {
        drafts.back().second.take(words);
      }
    });
  }
  std::vector<NumberedLevel> levels;
  levels.reserve(drafts.size());
  for (const auto& [number, draft] : drafts) {
    const auto label = number == 0 ? std::string(name) : fmt::format("{}: level {}", name, number);
    levels.push_back({number, finish(draft, label)});
  }
  return levels;
}

LevelFile read(std::string_view text) {
  auto levels = readAll(text, "sketch");
  // A text without any level is refused here as well.
  if (levels.size() != 1) {
    throw LevelFileError(fmt::format("sketch: holds {} levels instead of one", levels.size()));
  }
  return std::move(levels.front().level);
}

void set(LevelFile& level, const std::vector<std::string>& words) {
  if (words.empty()) {
    throw LevelFileError("\"set\" needs a field");
  }
  const std::string& target = words.front();
  const std::size_t bracket = target.ends_with(']') ? target.find('[') : std::string::npos;
  const LevelField& field = LevelField::named(target.substr(0, bracket));
  within(field.name, [&] {
    LevelField::Entries entries(words.begin() + 1, words.end());
    if (bracket != std::string::npos) {
      // Joined before `entries` is replaced below, since the words after an index form a single
      // entry.
      const std::string value = fmt::format("{}", fmt::join(entries, " "));
      // In `name[12]` the bracket is at 4 and the size is 8, so the 2 characters from 5 on are
      // read: 12.
      const auto index =
          level_text::as<int>(target.substr(bracket + 1, target.size() - bracket - 2));
      // Starting from the current entries keeps the others as they are when the whole field is
      // assigned.
      entries = field.entries(level);
      if (index < 0 || index >= std::ssize(entries)) {
        throw LevelFileError(fmt::format("has no entry {}", index));
      }
      entries[index] = value;
    }
    field.assign(level, entries);
  });
}

}  // namespace quillby::sketch
