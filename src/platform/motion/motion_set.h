#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/motion/ease.h"
#include "platform/scene/object.h"

namespace quillby {

/// The keys of one property of one object.
struct Track {
  enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Visible };
  struct Key {
    float time;
    float value;
    Ease ease;
  };

  /// The object's place in `MotionSet::targets`.
  std::size_t target = 0;
  Property property = Property::X;
  std::vector<Key> keys;

  void apply(float time, Pose& pose) const;
};

struct Clip {
  std::string name;
  float length = 1;
  bool loop = false;
  std::string next;
  std::vector<Track> tracks;
  std::vector<std::pair<float, std::string>> events;
};

/// One file of Assets/Motion, with the states of its base.
struct MotionSet {
  /// Reads the file once. Throws when it is missing or malformed.
  static const MotionSet& load(std::string_view name);
  /// The names of all the files, in order.
  static std::vector<std::string> names();

  std::string name;
  std::string start;
  /// The names of the objects that the tracks move; empty for the animator's own.
  std::vector<std::string> targets;
  std::map<std::string, Clip, std::less<>> states;
  std::map<std::string, std::string, std::less<>> triggers;
  /// For each parameter, the state that each value from 0 plays.
  std::map<std::string, std::vector<std::string>, std::less<>> integers;
};

}  // namespace quillby
