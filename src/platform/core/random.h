#pragma once

#include <cstdint>
#include <utility>

namespace quillby {

/// A seeded generator that gives the same numbers in every build.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// The stream for everything that decides the game.
  static Random& game();
  /// The stream for what is only seen or heard, so that looks never change a game.
  static Random& looks();

  std::uint64_t next();
  /// A whole number from `low` up to but not including `high`; `low` when the range is empty.
  int range(int low, int high);
  /// A real number from `low` to `high`.
  float between(float low, float high);

  /// One entry of a list that is not empty.
  template <class List>
  decltype(auto) pick(List& list) {
    return list.at(range(0, static_cast<int>(list.size())));
  }

  template <class List>
  void shuffle(List& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
      std::swap(list[last], list[range(0, last + 1)]);
    }
  }

 private:
  std::uint64_t state_;
};

}  // namespace quillby
