/*
 * Finds the shipped files from the running program's place, reads texts and resources out of them,
 * and replaces files by way of a draft. Both readText and the first localise call go through
 * readFile. The folder and the table of texts are worked out once, at first use, and kept until
 * the process ends. Templates live in the current Engine instead.
 */
#include "platform/storage/resources.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/log.h"
#include "platform/engine.h"

namespace quillby {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string, std::less<>>;

Texts loadTexts() {
  Texts texts;
  std::error_code ignored;
  for (const auto& file :
       fs::directory_iterator(resources::folder() / "Resources/Texts", ignored)) {
    // merge keeps the entry already there, so a term found in two files has the text of the file
    // read first.
    texts.merge(nlohmann::json::parse(readFile(file).value_or("")).get<Texts>());
  }
  return texts;
}

}  // namespace

const fs::path& resources::folder() {
  // A program at /opt/q/bin/game gives /opt/q/share/quillby.
  static const fs::path found =
      fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/quillby";
  return found;
}

std::optional<std::string> resources::readText(std::string_view path) {
  // The first ending that can be read wins: "LevelData/12" tries 12.xml before 12.json.
  for (const char* ending : {".xml", ".json", ".txt"}) {
    if (auto bytes = readFile(folder() / "Resources" / (std::string(path) + ending))) {
      return bytes;
    }
  }
  return std::nullopt;
}

void resources::addTemplate(std::string path, Template source) {
  Engine::current().templates[std::move(path)] = std::move(source);
}

Template resources::loadTemplate(std::string_view path) {
  const auto& templates = Engine::current().templates;
  const auto entry = templates.find(path);
  return entry != templates.end() ? entry->second : Template();
}

std::string resources::localise(std::string_view term) {
  static const Texts texts = loadTexts();
  const auto entry = texts.find(term);
  if (entry == texts.end()) {
    logging::failure("there is no text for the term \"{}\"", term);
    return std::string(term);
  }
  return entry->second;
}

std::optional<std::string> readFile(const fs::path& file) {
  std::error_code ignored;
  std::ifstream stream;
  if (fs::is_regular_file(file, ignored)) {
    stream.open(file, std::ios::binary);
  }
  if (!stream.is_open()) {
    return std::nullopt;
  }
  // A copy cut short, by a failing disk or by the memory running out, fails the copy: it would be
  // taken for the whole file.
  std::ostringstream bytes;
  // Streaming an empty buffer sets failbit, so an empty file would otherwise count as unreadable.
  if (stream.peek() != std::ifstream::traits_type::eof()) {
    bytes << stream.rdbuf();
  }
  if (stream.bad() || bytes.fail()) {
    return std::nullopt;
  }
  return std::move(bytes).str();
}

bool writeFile(const fs::path& file, std::string_view bytes) {
  // Beside the target, so that the rename stays within one file system.
  const std::string draft = fmt::format("{}.{}.part", file.string(), getpid());
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) {
    return false;
  }
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written <= 0) {
      break;
    }
    bytes.remove_prefix(written);
  }
  const bool whole = bytes.empty() && fsync(descriptor) == 0;
  // close comes first in the condition, so the descriptor is released even after a failed write.
  if (close(descriptor) == 0 && whole && rename(draft.c_str(), file.c_str()) == 0) {
    return true;
  }
  unlink(draft.c_str());
  return false;
}

}  // namespace quillby
