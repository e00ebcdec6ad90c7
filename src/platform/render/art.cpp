/*
 * Reads the art index from JSON and answers lookups by name from it. Every lookup goes through one
 * shared index, which the first of them loads and nothing changes afterwards, so the pointers and
 * references handed out stay good. An unreadable file throws on that first use, while an unknown
 * picture or rig is a null or a logged failure.
 */
#include "platform/render/art.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/storage/resources.h"

namespace quillby::art {
namespace {

struct Index {
  std::vector<std::string> pages;
  std::map<std::string, Picture, std::less<>> pictures;
  std::map<std::string, std::vector<RigPart>, std::less<>> rigs;
};

Vec2 pairAt(const nlohmann::json& list, std::size_t first) {
  return {list.at(first).get<float>(), list.at(first + 1).get<float>()};
}

Index load() {
  const auto file = resources::folder() / "art/index.json";
  const auto text = readFile(file);
  if (!text) {
    throw Failure(fmt::format("cannot read {}", file.string()));
  }
  const auto json = nlohmann::json::parse(*text);

  Index index;
  for (const auto& page : json.at("pages")) {
    index.pages.push_back(page.at("file"));
  }
  for (const auto& [name, sprite] : json.at("sprites").items()) {
    const int number = sprite.at("page");
    const auto& page = json.at("pages").at(number);
    const Vec2 pageSize{page.at("width").get<float>(), page.at("height").get<float>()};
    const Vec2 corner = pairAt(sprite.at("rect"), 0);
    // A rect holds a corner and a size, unlike box and frame, which hold two corners. On a 256 by
    // 256 page, a rect of 64, 32, 128, 32 gives a uv from (0.25, 0.125) to (0.75, 0.25).
    index.pictures[name] = {
        .name = name,
        .page = number,
        .uv = {corner / pageSize, (corner + pairAt(sprite.at("rect"), 2)) / pageSize},
        .box = {pairAt(sprite.at("box"), 0), pairAt(sprite.at("box"), 2)},
        .frame = {pairAt(sprite.at("frame"), 0), pairAt(sprite.at("frame"), 2)},
        .slice = sprite.at("slice")};
  }
  for (const auto& [name, parts] : json.at("rigs").items()) {
    for (const auto& part : parts) {
      // A rig gets its entry with its first part, so one listed without parts counts as missing.
      index.rigs[name].push_back({part.at("name"), part.at("parent"), part.at("sprite"),
                                  pairAt(part.at("pivot"), 0), part.at("hidden")});
    }
  }
  return index;
}

const Index& index() {
  static const Index loaded = load();
  return loaded;
}

}  // namespace

const Picture* find(std::string_view name) {
  const auto entry = index().pictures.find(name);
  return entry != index().pictures.end() ? &entry->second : nullptr;
}

const Picture* require(std::string_view name) {
  const Picture* picture = find(name);
  if (picture == nullptr) {
    logging::failure("there is no picture \"{}\"", name);
  }
  return picture;
}

std::vector<const Picture*> withPrefix(std::string_view prefix) {
  std::vector<const Picture*> found;
  // Names are sorted, so those with the prefix stand together from the lower bound on.
  for (auto entry = index().pictures.lower_bound(prefix);
       entry != index().pictures.end() && entry->first.starts_with(prefix); ++entry) {
    found.push_back(&entry->second);
  }
  // Shorter names go first, so "leaf2" comes before "leaf10", which plain alphabetical order would
  // reverse.
  std::ranges::sort(found, {}, [](const Picture* each) {
    return std::pair(each->name.size(), std::string_view(each->name));
  });
  return found;
}

const std::vector<RigPart>& rig(std::string_view name) {
  // Static, because the caller gets a reference to it.
  static const std::vector<RigPart> kNone;
  const auto entry = index().rigs.find(name);
  if (entry == index().rigs.end()) {
    logging::failure("there is no rig \"{}\"", name);
    return kNone;
  }
  return entry->second;
}

const std::string& pageFile(int page) {
  return index().pages.at(page);
}

int pageCount() {
  return static_cast<int>(index().pages.size());
}

}  // namespace quillby::art
