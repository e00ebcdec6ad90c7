/*
 * Reads motion files into `MotionSet`s and evaluates their tracks. `load` is the entrance: it
 * answers from its cache or calls `read`, which loads the base through `load` as well and lays the
 * file's own entries over a copy. Tracks name their object by an index into `targets`, a list that
 * only grows during reading, so indexes taken from the base stay right. Whatever goes wrong while
 * reading leaves `load` as a `Failure` that names the motion.
 */
#include "platform/motion/motion_set.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace quillby {
namespace {

using nlohmann::json;

Track::Property propertyNamed(std::string_view name) {
  // The position found is cast to `Track::Property`, so both must keep the same order.
  constexpr std::array<std::string_view, 8> kNames{"x",      "y",      "rotation", "scale",
                                                   "scaleX", "scaleY", "alpha",    "visible"};
  const auto* found = std::ranges::find(kNames, name);
  if (found == kNames.end()) {
    throw Failure(fmt::format("there is no property \"{}\"", name));
  }
  return static_cast<Track::Property>(found - kNames.begin());
}

Track readTrack(const std::string& address, const json& keys, std::vector<std::string>& targets) {
  // The last dot divides the address: "Body.Arm.x" is property "x" of "Body.Arm", and ".x" belongs
  // to the animator's own object.
  const std::size_t dot = address.rfind('.');
  const std::string object = address.substr(0, dot);
  Track track{
      .target = static_cast<std::size_t>(std::ranges::find(targets, object) - targets.begin()),
      .property = propertyNamed(address.substr(dot + 1))};
  // For a new object the search gave the list's size, which is just the index that it gets here.
  if (track.target == targets.size()) {
    targets.push_back(object);
  }
  for (const json& key : keys) {
    // A key is a time, a value and an optional ease, which shapes the way to this key from the one
    // before.
    const auto ease = key.size() > 2 ? easeNamed(key[2].get<std::string>()) : Ease::InOutSine;
    if (!ease) {
      throw Failure(fmt::format("there is no ease {}", key[2].dump()));
    }
    // Visibility has to jump: a value gliding from 1 to 0 would count as visible until it arrived,
    // because anything but 0 does.
    track.keys.push_back(
        {key.at(0), key.at(1), track.property == Track::Property::Visible ? Ease::Step : *ease});
  }
  // `Track::apply` reads the last key without checking that there is one.
  if (track.keys.empty()) {
    throw Failure(fmt::format("the track {} has no keys", address));
  }
  return track;
}

MotionSet read(std::string_view name) {
  const auto text = readFile(resources::folder() / "Motion" / fmt::format("{}.json", name));
  if (!text) {
    throw Failure("there is no such file");
  }
  const json file = json::parse(*text);
  const auto tableOf = [](const json& parent, const char* key) {
    return parent.value(key, json::object());
  };

  MotionSet set;
  if (file.contains("base")) {
    // The copy brings the base's name along, so the name is set afterwards.
    set = MotionSet::load(file["base"].get<std::string>());
  }
  set.name = name;
  set.start = file.value("start", set.start);
  // The table needs a name because `items()` only refers to it and does not keep it alive.
  for (const json table = tableOf(file, "triggers"); const auto& entry : table.items()) {
    set.triggers[entry.key()] = entry.value();
  }
  for (const json table = tableOf(file, "integers"); const auto& entry : table.items()) {
    set.integers[entry.key()] = entry.value();
  }
  for (const json table = tableOf(file, "states"); const auto& entry : table.items()) {
    const json& state = entry.value();
    Clip clip{.name = entry.key(),
              .length = state.at("length"),
              .loop = state.value("loop", false),
              .next = state.value("next", ""),
              .events = state.value("events", json::array())};
    for (const json tracks = tableOf(state, "tracks"); const auto& track : tracks.items()) {
      clip.tracks.push_back(readTrack(track.key(), track.value(), set.targets));
    }
    // A state that the base also has is replaced whole, tracks and events included.
    set.states[entry.key()] = std::move(clip);
  }
  return set;
}

}  // namespace

void Track::apply(float time, Pose& pose) const {
  // Finds the first key after `time`, which needs the keys in ascending order. Before the first
  // key and after the last, the nearest value holds. Between keys (0, 0) and (1, 10), a linear
  // ease gives 2.5 at 0.25. The division is sound even for keys at equal times, as `next` is
  // strictly later than `time`.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  float value = next == keys.end() ? keys.back().value : next->value;
  if (next != keys.begin() && next != keys.end()) {
    const Key& last = *(next - 1);
    value = glm::mix(last.value, next->value,
                     eased(next->ease, (time - last.time) / (next->time - last.time)));
  }
  switch (property) {
    case Property::X:
      pose.offset.x = value;
      break;
    case Property::Y:
      pose.offset.y = value;
      break;
    case Property::Rotation:
      pose.rotation = value;
      break;
    case Property::Scale:
      // Scales multiply so that "scale" and "scaleX" work together: 2 and 1.5 give a width of 3.
      // The other properties overwrite.
      pose.scale *= value;
      break;
    case Property::ScaleX:
      pose.scale.x *= value;
      break;
    case Property::ScaleY:
      pose.scale.y *= value;
      break;
    case Property::Alpha:
      pose.alpha = value;
      break;
    case Property::Visible:
      pose.visible = value != 0;
      break;
  }
}

const MotionSet& MotionSet::load(std::string_view name) {
  // Callers keep references and pointers into this map; a `std::map` leaves its elements in place
  // when more are added.
  static std::map<std::string, MotionSet, std::less<>> loaded;
  if (const auto entry = loaded.find(name); entry != loaded.end()) {
    return entry->second;
  }
  try {
    return loaded.emplace(name, read(name)).first->second;
  } catch (const std::exception& error) {
    // A failed motion is not stored, so the next request reads the file again. An error in a base
    // carries both names.
    throw Failure(fmt::format("motion \"{}\": {}", name, error.what()));
  }
}

std::vector<std::string> MotionSet::names() {
  std::vector<std::string> found;
  // A folder that cannot be read to its end gives what was read: each motion is read again when
  // it is first needed anyway.
  std::error_code error;
  for (std::filesystem::directory_iterator entry(resources::folder() / "Motion", error);
       !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    if (entry->path().extension() == ".json") {
      found.push_back(entry->path().stem().string());
    }
  }
  // Directories are listed in no particular order.
  std::ranges::sort(found);
  return found;
}

}  // namespace quillby
