/*
 * Turns the XML text of a level into a checked `LevelFile` and back, driven by the tables of
 * `LevelField`. Reading passes from the size limit through the XML parser to the three blocks,
 * then fills out short lists and ends with the check. The blocks share one level that is filled
 * step by step, so a flag read early decides whether later fields are read at all. Saving runs the
 * other way: check, serialise, write. Errors gain their context on the way up, as each `within`
 * puts a field or file name before the message.
 */
#include "data/level/level_file.h"

#include <fmt/format.h>

#include "data/level/level_fields.h"
#include "data/level/level_text.h"
#include "platform/platform.h"
#include "platform/storage/xml.h"

namespace quillby {
namespace {

using level_text::within;

/// The children of `LevelMap` that every file has, and the count at which the walls are half there.
constexpr std::size_t kRequiredLists = 7;
constexpr std::size_t kListsWithOneWall = 9;

template <class T>
const T& require(const T* found, std::string_view name) {
  if (found == nullptr) {
    throw LevelFileError(fmt::format("{}: is missing", name));
  }
  return *found;
}

// The field's own `assign` does not say where a bad entry stood, so the field's name goes in front
// here, before `parse` adds that of the file.
void assign(const LevelField& field, LevelFile& level, const LevelField::Entries& entries) {
  within(field.name, [&] { field.assign(level, entries); });
}

void readElement(const LevelField& field, const XmlElement& element, LevelFile& level) {
  LevelField::Entries entries;
  for (const XmlElement& child : element.children) {
    // Only the order of the children counts; their names are not looked at.
    entries.push_back(child.text);
  }
  assign(field, level, field.isList ? entries : LevelField::Entries{element.text});
}

void readInfo(const XmlElement& block, LevelFile& level) {
  for (const LevelField& field : LevelField::ofInfo()) {
    if (!field.isList) {
      assign(field, level, {require(block.attribute(field.name), field.name)});
    } else if (level.info.isRandomtype) {
      const XmlElement* first = block.children.empty() ? nullptr : &block.children.front();
      readElement(field, require(first, field.name), level);
    }
  }
}

/// The lists are read by their place, whatever their names. A list that bears the name of another
/// shows where one was left out, which is then named.
void requireInPlace(const XmlElement& block, std::size_t place) {
  const auto fields = LevelField::ofMap();
  const std::string& found = block.children[place].name;
  const auto sameName = [&found](const LevelField& field) { return field.name == found; };
  if (std::ranges::none_of(fields, sameName) || found == fields[place].name) {
    return;
  }
  // Tells a swapped list from one left out. If the third list is absent, the fourth one's name
  // turns up at index 2: the third is then "missing", or "out of its place" if it stands further
  // on.
  const bool elsewhere = std::ranges::any_of(
      block.children, [&](const XmlElement& child) { return child.name == fields[place].name; });
  throw LevelFileError(
      fmt::format("{}: {}", fields[place].name, elsewhere ? "is out of its place" : "is missing"));
}

void readMap(const XmlElement& block, LevelFile& level) {
  const auto fields = LevelField::ofMap();
  // Keeps every index below within both the children and the table. Children beyond the last known
  // field are ignored.
  const std::size_t count = std::min(block.children.size(), fields.size());
  // Places come before the count, so a gap in the middle is named correctly. With six children and
  // the third list left out, the count alone would blame `fields[6]`, the seventh.
  for (std::size_t i = 0; i < count; ++i) {
    requireInPlace(block, i);
  }
  // Seven or eight lists pass, but nine stop halfway through the walls, and the error then names
  // `fields[9]`, the first one absent.
  if (count < kRequiredLists || count == kListsWithOneWall) {
    throw LevelFileError(fmt::format("{}: is missing", fields[count].name));
  }
  for (std::size_t i = 0; i < count; ++i) {
    assign(fields[i], level, level_text::split(block.children[i].text, ','));
  }
}

void readTarget(const XmlElement& block, LevelFile& level) {
  for (const LevelField& field : LevelField::ofTarget()) {
    // A field is skipped when its flag is off or the file lacks its `since` element. Once both
    // conditions hold, a missing element is an error. Flags must therefore come before the fields
    // that depend on them in the table.
    if (field.appliesTo(level) && (field.since.empty() || block.child(field.since) != nullptr)) {
      readElement(field, require(block.child(field.name), field.name), level);
    }
  }
}

template <class List>
void lengthen(List& list, const List& model) {
  list.resize(std::max(list.size(), model.size()));
}

template <class List>
void fillIfEmpty(List& list, const List& model) {
  if (list.empty()) {
    list = model;
  }
}

/// Gives the lists that a file may leave out or cut short their full length.
void fillOut(LevelFile& level) {
  // `blank` also rejects a board size out of range, before anything is allocated for it. Outside
  // the layout, the model holds the plain defaults, whose lists have the full length.
  const LevelFile model{.layout = LevelLayout::blank(level.info)};
  LevelLayout& layout = level.layout;
  fillIfEmpty(layout.colorWeight, model.layout.colorWeight);
  fillIfEmpty(layout.EmptyPieceArray, model.layout.EmptyPieceArray);
  fillIfEmpty(layout.snowPanelSkinArray, model.layout.snowPanelSkinArray);
  // A list that the file has must be whole, which the check then sees to.
  fillIfEmpty(layout.conveyRowArray, model.layout.conveyRowArray);
  // The six wall lists have the same length, so one blank list serves them all. The two `Alt`
  // lists are not in files and get their zeros here.
  for (auto* list : {&layout.subPanelTBArray, &layout.spTBStrength, &layout.subPanelLRArray,
                     &layout.spLRStrength, &layout.subPanelLRAltArray, &layout.spLRAltStrength}) {
    fillIfEmpty(*list, model.layout.subPanelTBArray);
  }
  // Unlike the layout lists, these may be cut short: the entries read are kept, and zeros or false
  // are added behind them. A longer list is not cut.
  lengthen(level.normalWeights, model.normalWeights);
  lengthen(level.goals.numToGet, model.goals.numToGet);
  lengthen(level.goals.spawnTreasuerType, model.goals.spawnTreasuerType);
  lengthen(level.goals.numOfupMonster, model.goals.numOfupMonster);
  lengthen(level.goals.upMonsterCollected, model.goals.upMonsterCollected);
}

/// Far more than any level needs, and little enough to read at once.
constexpr std::uintmax_t kLargestFile = 1 << 20;

void requireSize(std::uintmax_t bytes) {
  if (bytes > kLargestFile) {
    throw LevelFileError(
        fmt::format("is {} bytes long, and a level file may have 1 MiB at most", bytes));
  }
}

XmlElement parseXml(std::string_view xml) {
  try {
    return XmlElement::parse(xml);
  } catch (const XmlError& error) {
    // `within` catches only `LevelFileError`, so an `XmlError` let through would reach the caller
    // without the file's name and as a type that `parse` does not promise.
    throw LevelFileError(fmt::format("not XML: {}", error.what()));
  }
}

void addElement(XmlElement& block, const LevelField& field, const LevelFile& level) {
  const LevelField::Entries entries = field.entries(level);
  XmlElement& element = block.add(std::string(field.name), field.isList ? "" : entries.front());
  for (std::size_t i = 0; field.isList && i < entries.size(); ++i) {
    element.add(fmt::format("Element{}", i), entries[i]);
  }
}

}  // namespace

LevelLayout LevelLayout::blank(const LevelInfo& size) {
  // Both sides are checked before they become vector lengths, since a negative count would turn
  // into a huge one. A width of 25 gives "Width: 25 is not from 1 to 20".
  for (const auto& [name, side] :
       {std::pair{"Width", size.boardWidth}, std::pair{"Height", size.boardHeight}}) {
    if (side < 1 || side > LevelInfo::kLongestSide) {
      throw LevelFileError(
          fmt::format("{}: {} is not from 1 to {}", name, side, LevelInfo::kLongestSide));
    }
  }
  LevelLayout layout;
  layout.panelArray = layout.pStrength = layout.pieceArray = layout.colorArray =
      layout.snowPanelSkinArray = std::vector<int>(size.cellCount());
  layout.multiPanelArray.resize(size.cellCount());
  layout.colorWeight.resize(size.cellCount());
  layout.EmptyPieceArray.resize(size.cellCount());
  layout.conveyRowArray.resize(size.boardHeight);
  layout.subPanelTBArray = layout.spTBStrength = layout.subPanelLRArray = layout.spLRStrength =
      layout.subPanelLRAltArray = layout.spLRAltStrength = std::vector<int>(size.wallCount());
  return layout;
}

LevelLayout::MultiPanelArray LevelLayout::layersAt(int index) const {
  // An empty stack means a single layer, held in the two flat arrays: type 2 with strength 1 comes
  // back as {{2}, {1}}. For a cell with a stack, the flat arrays are not consulted. An index
  // outside the board throws `std::out_of_range`.
  const MultiPanelArray& stack = multiPanelArray.at(index);
  return stack.panelArray.empty() ? MultiPanelArray{{panelArray.at(index)}, {pStrength.at(index)}}
                                  : stack;
}

bool LevelLayout::hasPanel(int index, int type) const {
  return std::ranges::count(layersAt(index).panelArray, type) > 0;
}

LevelFile LevelFile::parse(std::string_view xml, std::string_view name) {
  LevelFile level;
  within(name, [&] {
    requireSize(xml.size());
    const XmlElement root = parseXml(xml);
    readInfo(require(root.find("infor"), "infor"), level);
    readMap(require(root.find("LevelMap"), "LevelMap"), level);
    readTarget(require(root.find("LevelTarget"), "LevelTarget"), level);
    fillOut(level);
  });
  level.check(name);
  return level;
}

LevelFile LevelFile::load(const std::filesystem::path& file) {
  std::error_code unknown;
  // The size on disk is tested first, so that an oversized file is never read into memory. If the
  // size cannot be found, the test is left to `parse`, and a file that cannot be read is reported
  // below.
  if (const auto size = std::filesystem::file_size(file, unknown); !unknown) {
    within(file.string(), [size] { requireSize(size); });
  }
  const auto bytes = readFile(file);
  if (!bytes) {
    throw LevelFileError(file.string() + ": cannot be read");
  }
  return parse(*bytes, file.string());
}

void LevelFile::save(const std::filesystem::path& file, int levelNumber) const {
  // Checking and serialising come before the write, so a level that fails leaves an existing file
  // as it was.
  check(file.string());
  if (!writeFile(file, serialise(levelNumber))) {
    throw LevelFileError(file.string() + ": cannot be written");
  }
}

std::string LevelFile::serialise(int levelNumber) const {
  XmlElement infor{.name = "infor", .attributes = {{"LevelNumber", std::to_string(levelNumber)}}};
  for (const LevelField& field : LevelField::ofInfo()) {
    if (!field.isList) {
      infor.attributes.emplace_back(field.name, field.entries(*this).front());
    } else if (info.isRandomtype) {
      addElement(infor, field, *this);
    }
  }
  XmlElement map{.name = "LevelMap"};
  for (const LevelField& field : LevelField::ofMap()) {
    map.add(std::string(field.name), fmt::format("{}", fmt::join(field.entries(*this), ",")));
  }
  XmlElement target{.name = "LevelTarget"};
  // Values behind a flag that is off are not written, so they come back as defaults after a save
  // and a load.
  for (const LevelField& field : LevelField::ofTarget()) {
    // Every file has the move limit, although only a level with one reads it.
    if (field.appliesTo(*this) || field.flag == &LevelGoals::isMaxMovesGame) {
      addElement(target, field, *this);
    }
  }
  return XmlElement{.name = "Level", .children = {infor, map, target}}.document();
}

}  // namespace quillby
