/*
 * Kills the process at a chosen write or folder call of a chosen frame, so that a test can see
 * what a save looks like after a sudden end. A copy of SQLite's default file system is registered
 * in its place, and its files pass calls on to the real ones. Writes, truncations and syncs are
 * counted on the way, as are links, renames and removals. frameEnded() has to be called after each
 * frame, since it advances the frame and resets both counts.
 */
#include "support/save_killer.h"

#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <stdexcept>

namespace quillby {
namespace {

// SQLite's callbacks are plain functions without access to the object, so they reach the living
// killer through this pointer.
SaveKiller* active = nullptr;
sqlite3_vfs* disk = nullptr;
sqlite3_vfs counting{};

/// A file of the disk, watched. The disk's own file follows it in the same block.
struct Watched {
  // Must stay the first member: SQLite handles the file through a pointer to it, and fileOf()
  // casts that pointer back.
  sqlite3_file base;
  sqlite3_file* file;
};

sqlite3_file* fileOf(sqlite3_file* watched) {
  return reinterpret_cast<Watched*>(watched)->file;
}

const sqlite3_io_methods* methodsOf(sqlite3_file* watched) {
  return fileOf(watched)->pMethods;
}

void aboutToWrite() {
  if (active != nullptr) {
    active->aboutToWrite();
  }
}

// Each call goes on to the disk's own file. The three that change or flush it are counted first,
// so the armed one is cut off before it reaches the disk.
const sqlite3_io_methods kWatchedMethods{
    .iVersion = 3,
    .xClose = [](sqlite3_file* f) { return methodsOf(f)->xClose(fileOf(f)); },
    .xRead =
        [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
          return methodsOf(f)->xRead(fileOf(f), data, amount, offset);
        },
    .xWrite =
        [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
          aboutToWrite();
          return methodsOf(f)->xWrite(fileOf(f), data, amount, offset);
        },
    .xTruncate =
        [](sqlite3_file* f, sqlite3_int64 size) {
          aboutToWrite();
          return methodsOf(f)->xTruncate(fileOf(f), size);
        },
    .xSync =
        [](sqlite3_file* f, int flags) {
          aboutToWrite();
          return methodsOf(f)->xSync(fileOf(f), flags);
        },
    .xFileSize = [](sqlite3_file* f,
                    sqlite3_int64* size) { return methodsOf(f)->xFileSize(fileOf(f), size); },
    .xLock = [](sqlite3_file* f, int lock) { return methodsOf(f)->xLock(fileOf(f), lock); },
    .xUnlock = [](sqlite3_file* f, int lock) { return methodsOf(f)->xUnlock(fileOf(f), lock); },
    .xCheckReservedLock = [](sqlite3_file* f,
                             int* out) { return methodsOf(f)->xCheckReservedLock(fileOf(f), out); },
    .xFileControl = [](sqlite3_file* f, int op,
                       void* arg) { return methodsOf(f)->xFileControl(fileOf(f), op, arg); },
    .xSectorSize = [](sqlite3_file* f) { return methodsOf(f)->xSectorSize(fileOf(f)); },
    .xDeviceCharacteristics =
        [](sqlite3_file* f) { return methodsOf(f)->xDeviceCharacteristics(fileOf(f)); },
    .xShmMap =
        [](sqlite3_file* f, int page, int size, int extend, void volatile** memory) {
          return methodsOf(f)->xShmMap(fileOf(f), page, size, extend, memory);
        },
    .xShmLock = [](sqlite3_file* f, int offset, int count,
                   int flags) { return methodsOf(f)->xShmLock(fileOf(f), offset, count, flags); },
    .xShmBarrier = [](sqlite3_file* f) { methodsOf(f)->xShmBarrier(fileOf(f)); },
    .xShmUnmap = [](sqlite3_file* f,
                    int remove) { return methodsOf(f)->xShmUnmap(fileOf(f), remove); },
    .xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount,
                 void** out) { return methodsOf(f)->xFetch(fileOf(f), offset, amount, out); },
    .xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset,
                   void* memory) { return methodsOf(f)->xUnfetch(fileOf(f), offset, memory); },
};

int openWatched(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* opened, int flags,
                int* outFlags) {
  auto* watched = reinterpret_cast<Watched*>(opened);
  // The disk's file starts right behind this struct, in the extra room that szOsFile asks SQLite
  // for.
  watched->file = reinterpret_cast<sqlite3_file*>(watched + 1);
  const int result = disk->xOpen(disk, name, watched->file, flags, outFlags);
  // SQLite closes a file whose methods are set, even if opening it failed. Copying the disk's
  // choice keeps that rule for the inner file.
  watched->base.pMethods = watched->file->pMethods != nullptr ? &kWatchedMethods : nullptr;
  return result;
}

}  // namespace

SaveKiller::SaveKiller() {
  if (active != nullptr) {
    throw std::logic_error("one save killer at a time");
  }
  disk = sqlite3_vfs_find(nullptr);
  if (disk == nullptr || disk->iVersion < 3) {
    throw std::runtime_error("no disk to watch");
  }
  // The copy keeps the disk's other functions, such as those for deleting files, so those calls
  // are not counted here.
  counting = *disk;
  counting.zName = "quillby-watched";
  counting.szOsFile = static_cast<int>(sizeof(Watched)) + disk->szOsFile;
  counting.xOpen = openWatched;
  counting.pNext = nullptr;
  // The 1 makes this the default, so databases opened from now on without a named file system are
  // watched. Those already open are not.
  sqlite3_vfs_register(&counting, 1);
  active = this;
  use(this);
}

SaveKiller::~SaveKiller() {
  use(nullptr);
  sqlite3_vfs_unregister(&counting);
  sqlite3_vfs_register(disk, 1);
  active = nullptr;
}

// Writes count from one: arm(5, 3) lets two writes of frame 5 through and kills before the third.
// The frame is shared with armFolderCall(), so the later of the two calls sets it for both.
void SaveKiller::arm(std::int64_t frame, int write) {
  armedFrame_ = frame;
  armedWrite_ = write;
}

void SaveKiller::armFolderCall(std::int64_t frame, int call) {
  armedFrame_ = frame;
  armedFolderCall_ = call;
}

void SaveKiller::aboutToCallFolder() {
  ++folderCalls_;
  if (frame_ == armedFrame_ && folderCalls_ == armedFolderCall_) {
    std::raise(SIGKILL);
  }
}

int SaveKiller::link(const std::filesystem::path& from, const std::filesystem::path& to) {
  aboutToCallFolder();
  // A refused link still counts as a folder call, but leaves the folder untouched.
  return linksRefused_ ? EPERM : FolderCalls::link(from, to);
}

int SaveKiller::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  aboutToCallFolder();
  return FolderCalls::rename(from, to);
}

int SaveKiller::remove(const std::filesystem::path& file) {
  aboutToCallFolder();
  return FolderCalls::remove(file);
}

void SaveKiller::aboutToWrite() {
  ++writes_;
  if (frame_ == armedFrame_ && writes_ == armedWrite_) {
    // SIGKILL cannot be caught, so no destructor or exit handler gets to tidy up. What was already
    // written stays with the system.
    std::raise(SIGKILL);
  }
}

void SaveKiller::frameEnded() {
  // An armed frame with fewer writes than expected ends the process here, so the run does not go
  // on past that frame.
  if (frame_ == armedFrame_) {
    std::raise(SIGKILL);
  }
  ++frame_;
  writes_ = 0;
  folderCalls_ = 0;
}

}  // namespace quillby
