/*
 * Converts single values of a level file between text and their types, strictly on reading and in
 * one fixed form on writing. The composite forms, such as cells, stacks and weights, are cut up by
 * `split` or `words` and their parts go through the number readers. A text that does not fit ends
 * in `reject`, whose message quotes it but leaves the place to the caller's `within`.
 */
#include "data/level/level_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace quillby::level_text {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

[[noreturn]] void reject(std::string_view text, std::string_view form) {
  throw LevelFileError(fmt::format("{} is not {}", quoted(text), form));
}

template <class Number>
bool readNumber(std::string_view text, Number& value) {
  text = trimmed(text);
  // `std::from_chars` takes no plus sign, so one is removed. "+-5" keeps its plus and fails, as it
  // would otherwise pass for -5.
  if (text.starts_with('+') && !text.starts_with("+-")) {
    text.remove_prefix(1);
  }
  const auto result = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be used up: "12x" and, for an int, "3.0" stop early and are refused, as is
  // a number too large for the type.
  return result.ec == std::errc{} && result.ptr == text.end();
}

bool isWord(std::string_view text, std::string_view lowerCase) {
  return std::ranges::equal(trimmed(text), lowerCase,
                            [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  if (trimmed(text).empty()) {
    return pieces;
  }
  // The `<=` gives a trailing separator its empty last piece: "1," yields "1" and "", which then
  // fails to read as a number instead of vanishing.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(trimmed(text.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> found;
  // The text is trimmed before each round, so it starts with a word and the loop moves on by at
  // least one character.
  for (text = trimmed(text); !text.empty(); text = trimmed(text.substr(found.back().size()))) {
    found.emplace_back(text.substr(0, text.find_first_of(kSpace)));
  }
  return found;
}

std::string quoted(std::string_view text) {
  constexpr std::size_t kLongest = 24;
  std::string shown(text.substr(0, kLongest));
  std::ranges::replace_if(shown, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
  return fmt::format("\"{}{}\"", shown, text.size() > kLongest ? "..." : "");
}

void read(std::string_view text, int& value) {
  if (!readNumber(text, value)) {
    reject(text, "a whole number");
  }
}

void read(std::string_view text, float& value) {
  // `std::from_chars` also accepts "inf" and "nan", which are refused here.
  if (!readNumber(text, value) || !std::isfinite(value)) {
    reject(text, "a number");
  }
}

void read(std::string_view text, bool& value) {
  value = isWord(text, "true");
  if (!value && !isWord(text, "false")) {
    reject(text, "True or False");
  }
}

void read(std::string_view text, Cell& value) {
  constexpr float kFarthest = 1e6;
  const auto parts = split(text, ',');
  const auto whole = [text](const std::string& part) {
    // Read as a float so that "3.0,4" counts as the cell 3,4, while "3.5,4" is refused. The limit
    // keeps the cast to int within range.
    const auto number = as<float>(part);
    if (std::trunc(number) != number || std::abs(number) > kFarthest) {
      reject(text, "a cell");
    }
    return static_cast<int>(number);
  };
  if (parts.size() != 2) {
    reject(text, "a cell such as 3,4");
  }
  value = {whole(parts[0]), whole(parts[1])};
}

void read(std::string_view text, LevelLayout::MultiPanelArray& value) {
  value = {};
  // "0" stands for a cell without a stack. A blank text is an error, so `write` must give "0" for
  // an empty stack.
  if (trimmed(text) == "0") {
    return;
  }
  if (trimmed(text).empty()) {
    reject(text, "0 or a list of layers");
  }
  for (const std::string& pair : words(text)) {
    // Both lists grow together and keep equal lengths: "2|1 3|2" gives types {2, 3} and strengths
    // {1, 2}.
    readPair(pair, value.panelArray.emplace_back(), value.pStrength.emplace_back());
  }
}

void read(std::string_view text, LevelLayout::WeightedLayout& value) {
  // Anything but "False" is taken as weights, so "True" fails as a number, and a blank text means
  // weights in use with none listed.
  value = {.useWeights = !isWord(text, "false")};
  if (value.useWeights) {
    for (const std::string& weight : words(text)) {
      value.weights.push_back(as<int>(weight));
    }
  }
}

void readPair(std::string_view text, int& type, int& strength) {
  const auto parts = split(text, '|');
  if (parts.size() != 2) {
    reject(text, "a pair such as 2|1");
  }
  read(parts[0], type);
  read(parts[1], strength);
}

std::string write(int value) {
  return std::to_string(value);
}

std::string write(float value) {
  // Seven significant digits hide the binary rounding of a float, so 0.1f is written as 0.1.
  return fmt::format("{:.7g}", value);
}

std::string write(bool value) {
  return value ? "True" : "False";
}

std::string write(Cell value) {
  return fmt::format("{},{}", value.x, value.y);
}

std::string write(const LevelLayout::MultiPanelArray& value) {
  std::vector<std::string> pairs;
  pairs.reserve(value.panelArray.size());
  for (std::size_t i = 0; i < value.panelArray.size(); ++i) {
    pairs.push_back(writePair(value.panelArray[i], value.pStrength.at(i)));
  }
  return pairs.empty() ? "0" : fmt::format("{}", fmt::join(pairs, " "));
}

std::string write(const LevelLayout::WeightedLayout& value) {
  return value.useWeights ? fmt::format("{}", fmt::join(value.weights, " ")) : "False";
}

std::string writePair(int type, int strength) {
  return fmt::format("{}|{}", type, strength);
}

}  // namespace quillby::level_text
