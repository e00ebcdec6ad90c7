/*
 * Bakes the art folder incrementally, one atlas for each subfolder that holds sheets. All sheets
 * are read first, which also rejects duplicate sprite names; then each atlas is laid out and
 * hashed, and is drawn and packed again only if its record in the output folder is out of date.
 * The atlas indexes are merged into one, which is written before pages it does not mention are
 * deleted.
 */
#include "bake/bake.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "bake/atlas.h"

namespace bake {
namespace {

using nlohmann::json;

/// Raise this when the same sources should bake to something new.
constexpr int kBakeVersion = 1;

/// The sheets of each atlas, by the name of its folder.
using Atlases = std::map<std::string, std::vector<Sheet>>;

Atlases readAtlases(const Path& artFolder, const Sheet& shared) {
  Atlases atlases;
  // Names must be unique across all atlases, not just within one, because `append` merges the
  // sprites into a single object where a second one would replace the first.
  std::map<std::string, Path> owners;
  for (const Path& folder : listFolder(artFolder)) {
    if (!std::filesystem::is_directory(folder)) {
      continue;
    }
    for (const Path& file : listFolder(folder)) {
      if (file.extension() != ".svg") {
        continue;
      }
      const Sheet& sheet = atlases[folder.filename()].emplace_back(file, &shared);
      for (const Sprite& sprite : sheet.sprites()) {
        if (const auto [owner, isNew] = owners.emplace(sprite.name, file); !isNew) {
          throw std::runtime_error(fmt::format("{}: duplicate sprite '{}', also in {}",
                                               file.string(), sprite.name, owner->second.string()));
        }
      }
    }
  }
  return atlases;
}

bool isCurrent(const json& record, const std::string& hash, const Path& outFolder) {
  // A missing or damaged record was parsed to a discarded value, which is not an object and so
  // counts as out of date.
  if (!record.is_object() || record.value("hash", "") != hash) {
    return false;
  }
  for (const json& page : record.at("pages")) {
    for (const Path& file : pageFiles(page, outFolder)) {
      if (!std::filesystem::exists(file)) {
        return false;
      }
    }
  }
  return true;
}

/// Returns the atlas's own index, which is kept beside its pages with the hash of its sources.
json updateAtlas(const std::string& name, const std::vector<Sheet>& sheets, const Path& outFolder,
                 const Path& cacheFolder) {
  std::vector<Canvas> canvases;
  // The hash covers the sheet files, which hold names and pivots, and the composed canvases, which
  // also carry what they borrow from the shared sheet. A changed shared colour thus reaches just
  // the atlases that use it. Layout has to run on every bake for this, but drawing does not.
  std::string sources = std::to_string(kBakeVersion);
  for (const Sheet& sheet : sheets) {
    sources += contentHash(readFile(sheet.path()));
    for (Canvas& canvas : layOut(sheet, sheet.sprites())) {
      sources += contentHash(canvas.svg);
      canvases.push_back(std::move(canvas));
    }
  }
  const std::string hash = contentHash(sources);
  const Path recordFile = outFolder / (name + ".atlas");
  json record = json::parse(std::ifstream(recordFile), nullptr, /*allow_exceptions=*/false);
  if (!isCurrent(record, hash, outFolder)) {
    // An interrupted bake must not leave the old record to vouch for new pages.
    std::filesystem::remove(recordFile);
    record = writeAtlas(name, draw(canvases, cacheFolder), outFolder);
    record["hash"] = hash;
    // The record goes last, once all its pages are on disk.
    writeFile(recordFile, record.dump());
  }
  return record;
}

void append(json& index, json atlas) {
  // Page numbers are shifted before the new pages are added: with two pages already in the index,
  // the atlas's page 0 becomes 2.
  for (json& sprite : atlas["sprites"]) {
    sprite["page"] = sprite["page"].get<std::size_t>() + index["pages"].size();
  }
  index["pages"].insert(index["pages"].end(), atlas["pages"].begin(), atlas["pages"].end());
  index["sprites"].update(atlas["sprites"]);
  index["rigs"].update(atlas["rigs"]);
}

// Records of atlases that are gone may stay behind, as `isCurrent` also checks that the page files
// exist.
void removeUnusedPages(const json& index, const Path& outFolder) {
  std::set<Path> used;
  for (const json& page : index["pages"]) {
    const auto files = pageFiles(page, outFolder);
    used.insert(files.begin(), files.end());
  }
  for (const Path& file : listFolder(outFolder)) {
    if (file.extension() == ".qoi" && !used.contains(file)) {
      std::filesystem::remove(file);
    }
  }
}

}  // namespace

void bakeArt(const Path& artFolder, const Path& outFolder, const Path& cacheFolder) {
  // Declared before the atlases so that it outlives the sheets, which are given its address.
  const Sheet shared(artFolder / kSharedSheet, nullptr);
  const Atlases atlases = readAtlases(artFolder, shared);
  std::filesystem::create_directories(outFolder);
  json index = {{"pages", json::array()}, {"sprites", json::object()}, {"rigs", json::object()}};
  for (const auto& [name, sheets] : atlases) {
    append(index, updateAtlas(name, sheets, outFolder, cacheFolder));
  }
  writeFile(outFolder / "index.json", index.dump());
  removeUnusedPages(index, outFolder);
}

}  // namespace bake
