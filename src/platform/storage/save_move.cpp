#include "platform/storage/save_move.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <ranges>
#include <vector>

#include "platform/core/log.h"
#include "platform/storage/folder_calls.h"
#include "platform/storage/save_file.h"
#include "platform/storage/save_names.h"

namespace quillby {
namespace {

namespace fs = std::filesystem;
using namespace save_names;

/// Two names of one file, where neither is followed if it is a link.
bool isOneFile(const fs::path& one, const fs::path& other) {
  struct stat first{};
  struct stat second{};
  return lstat(one.c_str(), &first) == 0 && lstat(other.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

/// Never over a name that is taken, which would lose what has it.
bool moved(const fs::path& from, const fs::path& to) {
  if (isThere(to)) {
    logging::debug("{} is not moved to {}, which is taken", from.string(), to.string());
    return false;
  }
  const int error = FolderCalls::current().rename(from, to);
  if (error != 0) {
    logging::debug("{} is not moved to {}: {}", from.string(), to.string(), std::strerror(error));
  }
  return error == 0;
}

/// A move moves each journal of the save once, so journals that stand under `aside` while the
/// save still has one of the same kind were left there by something else, such as a player who
/// took away an older aside's file alone.
bool journalsMovedTo(const fs::path& aside) {
  const fs::path file = aside.parent_path() / SaveFile::kFileName;
  return anyIsThere(aside, kJournals) &&
         std::ranges::none_of(kJournals, [&](std::string_view ending) {
           return isThere(beside(file, ending)) && isThere(beside(aside, ending));
         });
}

}  // namespace

fs::path SaveMove::numbered(int number) const {
  return folder_ / fmt::format("save-unreadable-{}.sqlite", number);
}

// A move that has just found the damage takes the first number at which nothing is there: a
// journal left under a taken number may be another file's, which SQLite would play into the save
// aside. A move taken up at a later start may have been cut short, and then has one of the numbers
// that are taken before the first free one: the one that is a second name of the save or, where
// links are refused, one that has journals without a file. Such a journal may have been left behind
// by an older aside, whose number the move skipped, so the last of them is the move's unless
// numbers were freed below it. Where the save's own name is free, its file has been renamed aside,
// and the move's is the last name taken.
SaveMove::SaveMove(const fs::path& folder, Start start)
    : folder_(folder), file_(folder / SaveFile::kFileName), fresh_(folder / kFreshName) {
  std::vector<fs::path> taken;
  for (int number = 1; anyIsThere(numbered(number), kEndings); ++number) {
    taken.push_back(numbered(number));
  }
  aside_ = numbered(static_cast<int>(taken.size()) + 1);
  if (start == Start::Afresh) {
    return;
  }
  const auto newestFirst = taken | std::views::reverse;
  const auto isSecondName = [&](const fs::path& aside) { return isOneFile(file_, aside); };
  const auto hasMovedJournals = [&](const fs::path& aside) {
    return isThere(file_) && !isThere(aside) && journalsMovedTo(aside);
  };
  if (const auto linked = std::ranges::find_if(taken, isSecondName); linked != taken.end()) {
    aside_ = *linked;
  } else if (!anyIsThere(file_, kEndings) && !taken.empty()) {
    aside_ = taken.back();
  } else if (const auto journals = std::ranges::find_if(newestFirst, hasMovedJournals);
             journals != newestFirst.end()) {
    aside_ = *journals;
  }
}

bool SaveMove::linked() const {
  return isOneFile(file_, aside_);
}

bool SaveMove::finish() const {
  // The fresh save's name lasts a power cut before the save's own name is given up.
  flushNames();
  if (isThere(file_) && !isThere(aside_)) {
    // Where the folder refuses links, as a FAT one does, the file is renamed once its journals are
    // aside: until the fresh save takes its name, the save's name is then free, and the fresh save
    // is the only save that the folder shows.
    if (const int refused = FolderCalls::current().link(file_, aside_); refused != 0) {
      logging::debug("the save gets no second name in {}: {}", folder_.string(),
                     std::strerror(refused));
    }
  }
  const bool hasSecondName = linked();
  for (const std::string_view ending : kJournals) {
    if (isThere(beside(file_, ending)) && !moved(beside(file_, ending), beside(aside_, ending))) {
      return false;
    }
  }
  if (isThere(file_) && !hasSecondName && !moved(file_, aside_)) {
    return false;
  }
  if (const int error = FolderCalls::current().rename(fresh_, file_); error != 0) {
    logging::debug("the fresh save does not take the save's name: {}", std::strerror(error));
    return false;
  }
  flushNames();
  return true;
}

void SaveMove::flushNames() const {
  if (const int error = FolderCalls::current().flush(folder_); error != 0) {
    logging::debug("the names in {} may not last a power cut: {}", folder_.string(),
                   std::strerror(error));
  }
}

void SaveMove::forgetSecondName() const {
  if (linked() && !anyIsThere(aside_, kJournals)) {
    if (const int error = FolderCalls::current().remove(aside_); error != 0) {
      logging::debug("a second name of the save is left at {}: {}", aside_.string(),
                     std::strerror(error));
    }
  }
}

}  // namespace quillby
