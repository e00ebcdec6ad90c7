#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/level/level_file.h"

/// The text forms of the values in a level file.
namespace quillby::level_text {

/// The pieces between the separators; none for a blank text.
std::vector<std::string> split(std::string_view text, char separator);
/// The words between runs of white space.
std::vector<std::string> words(std::string_view text);
/// The start of a text from outside, in quotes and fit for a one-line message.
std::string quoted(std::string_view text);

// Each throws `LevelFileError` for a text that is not of its form.
void read(std::string_view text, int& value);
void read(std::string_view text, float& value);
void read(std::string_view text, bool& value);
void read(std::string_view text, Cell& value);
void read(std::string_view text, LevelLayout::MultiPanelArray& value);
void read(std::string_view text, LevelLayout::WeightedLayout& value);
/// A type and a strength, as "2|1".
void readPair(std::string_view text, int& type, int& strength);

template <class T>
T as(std::string_view text) {
  T value{};
  read(text, value);
  return value;
}

std::string write(int value);
std::string write(float value);
std::string write(bool value);
std::string write(Cell value);
std::string write(const LevelLayout::MultiPanelArray& value);
std::string write(const LevelLayout::WeightedLayout& value);
std::string writePair(int type, int strength);

/// Runs `action`, and puts `place` before the message of any `LevelFileError` from it.
template <class Action>
auto within(std::string_view place, Action&& action) {
  try {
    return action();
  } catch (const LevelFileError& error) {
    throw LevelFileError(std::string(place) + ": " + error.what());
  }
}

}  // namespace quillby::level_text
