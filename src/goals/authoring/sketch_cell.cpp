/*
 * Turns one grid token into a `SketchCell` and back. Parsing walks the token from the left, and
 * `takePart` cuts one part per call off a shared view: a mark, a layer with its number, a piece, a
 * colour or a mix. Writing puts the layers first, then piece, colour, mix and marks. Both
 * directions use the same letter tables, and `takePart` searches them in a fixed order, so a
 * letter that stood in two tables would be found in the earlier one.
 */
#include "goals/authoring/sketch_cell.h"

#include "data/level/level_text.h"
#include "platform/platform.h"

namespace quillby::sketch {
namespace {

// By type number. A space stands for a kind that has no letter.
constexpr std::string_view kPanelLetters = " -#BCSFIPQMJGUVRX=  AOTDE";
// As with panels, the position is the type number: `h` is 1, `v` is 2. No letter here may also be
// a colour letter, since pieces are looked up first.
constexpr std::string_view kPieceLetters = " hvxwztmclkoe$iq";
static_assert(kPanelLetters.size() == panel_type::kCount);
static_assert(kPieceLetters.size() == piece_type::kCount);

constexpr std::size_t kNone = std::string_view::npos;

struct Mark {
  char letter;
  bool SketchCell::* flag;
};

constexpr std::array kMarks{
    Mark{'!', &SketchCell::startsEmpty}, Mark{'@', &SketchCell::treasureExit},
    Mark{'%', &SketchCell::climberGoal}, Mark{'^', &SketchCell::wallAbove},
    Mark{'_', &SketchCell::wallBelow},   Mark{'|', &SketchCell::wallRight}};

/// The number after these kinds is the cell's tag, not a strength.
bool isTagged(int type) {
  return type == panel_type::kFlipSlate || type == panel_type::kPortalAA ||
         type == panel_type::kPortalBB;
}

/// The strength of these kinds follows from where they stand.
bool isAutomatic(int type) {
  return type == panel_type::kEmpty || type == panel_type::kSnowMonster;
}

// Cuts the leading digits off `rest`. Without digits it leaves `rest` alone and gives nothing, so
// that callers can fall back on a default.
std::optional<int> takeNumber(std::string_view& rest) {
  const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
  rest.remove_prefix(digits.size());
  return digits.empty() ? std::nullopt : std::optional(level_text::as<int>(digits));
}

void takeLayer(SketchCell& cell, int type, std::string_view& rest) {
  int strength = panel_type::defaultStrength(type);
  if (type == panel_type::kColorJelly) {
    const std::size_t slot = rest.empty() ? kNone : kColourLetters.find(rest.front());
    if (slot == kNone) {
      throw LevelFileError("J needs a colour after it");
    }
    // A jelly keeps its colour as its strength, one above the slot: `Jr` finds `r` at 3 and stores
    // 4.
    strength = static_cast<int>(slot) + 1;
    rest.remove_prefix(1);
  } else if (isTagged(type)) {
    // The tag belongs to the whole cell, so a second tagged layer without a number keeps the tag
    // already read.
    cell.tag = takeNumber(rest).value_or(cell.tag);
  } else if (!isAutomatic(type)) {
    strength = takeNumber(rest).value_or(strength);
  }
  cell.layers.panelArray.push_back(type);
  cell.layers.pStrength.push_back(strength);
}

void setOnce(int& field, std::size_t value, std::string_view what) {
  // 0 counts as unset, so `*0` leaves the cell without a mix and a later `*` is still accepted.
  if (std::exchange(field, static_cast<int>(value)) != 0) {
    throw LevelFileError(fmt::format("a cell has one {}", what));
  }
}

void takePart(SketchCell& cell, std::string_view& rest) {
  const std::string_view letter = rest.substr(0, 1);
  rest.remove_prefix(1);
  const auto mark = std::ranges::find(kMarks, letter.front(), &Mark::letter);
  if (mark != kMarks.end()) {
    cell.*mark->flag = true;
  } else if (const std::size_t panel = kPanelLetters.find(letter); panel != kNone) {
    takeLayer(cell, static_cast<int>(panel), rest);
  } else if (const std::size_t piece = kPieceLetters.find(letter); piece != kNone) {
    setOnce(cell.piece, piece, "piece");
  } else if (const std::size_t slot = kColourLetters.find(letter); slot != kNone) {
    setOnce(cell.colour, slot + 1, "colour");
  } else if (letter == "*") {
    setOnce(cell.mix, takeNumber(rest).value_or(1), "mix");
  } else if (letter != ".") {
    throw LevelFileError(level_text::quoted(letter) + " means nothing here");
  }
}

std::string layerText(int type, int strength, int tag) {
  const std::string letter(1, kPanelLetters.at(type));
  if (letter == " ") {
    return "";
  }
  if (type == panel_type::kColorJelly) {
    return letter + kColourLetters.at(strength - 1);
  }
  if (isTagged(type)) {
    return tag == 0 ? letter : letter + std::to_string(tag);
  }
  const bool isUsual = strength == panel_type::defaultStrength(type);
  // The reader takes digits alone, so a negative strength cannot be written and is left out.
  return isUsual || isAutomatic(type) || strength < 0 ? letter : letter + std::to_string(strength);
}

}  // namespace

SketchCell SketchCell::parse(std::string_view token) {
  SketchCell cell;
  level_text::within(level_text::quoted(token), [&] {
    // A lone `|` is the right wall; it stands for the left wall when more of the token follows.
    cell.wallLeft = token.size() > 1 && token.front() == '|';
    for (std::string_view rest = token.substr(cell.wallLeft ? 1 : 0); !rest.empty();) {
      takePart(cell, rest);
    }
  });
  return cell;
}

std::string SketchCell::token() const {
  std::string text;
  for (std::size_t i = 0; i < layers.panelArray.size(); ++i) {
    text += layerText(layers.panelArray[i], layers.pStrength[i], tag);
  }
  text += piece == piece_type::kNormal ? "" : kPieceLetters.substr(piece, 1);
  text += colour == 0 ? "" : kColourLetters.substr(colour - 1, 1);
  text += mix == 0 ? "" : fmt::format("*{}", mix);
  if (text.empty()) {
    // With the dot, a plain cell with a left wall becomes `|.`; a bare `|` would read back as a
    // right wall.
    text = ".";
  }
  for (const Mark& mark : kMarks) {
    text.append(this->*mark.flag ? 1 : 0, mark.letter);
  }
  return wallLeft ? "|" + text : text;
}

}  // namespace quillby::sketch
