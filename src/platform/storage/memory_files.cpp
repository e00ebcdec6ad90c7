#include "platform/storage/memory_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace quillby {

namespace {

/// The file that SQLite holds open: its bytes are shared with the name, so that a file removed
/// while it is open lives on until it is closed, as on a disk.
struct Opened {
  sqlite3_file base;
  std::shared_ptr<std::string> bytes;
};

std::string& bytesOf(sqlite3_file* file) {
  return *reinterpret_cast<Opened*>(file)->bytes;
}

constexpr int kSectorSize = 4096;

const sqlite3_io_methods kMethods{
    .iVersion = 1,
    .xClose =
        [](sqlite3_file* file) {
          std::destroy_at(reinterpret_cast<Opened*>(file));
          return SQLITE_OK;
        },
    .xRead =
        [](sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
          const std::string& bytes = bytesOf(file);
          const auto start = std::min<std::size_t>(offset, bytes.size());
          const std::size_t got = std::min<std::size_t>(amount, bytes.size() - start);
          std::memcpy(data, bytes.data() + start, got);
          if (got < static_cast<std::size_t>(amount)) {
            // SQLite counts on the rest being zeros.
            std::memset(static_cast<char*>(data) + got, 0, amount - got);
            return SQLITE_IOERR_SHORT_READ;
          }
          return SQLITE_OK;
        },
    .xWrite =
        [](sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
          std::string& bytes = bytesOf(file);
          const auto end = static_cast<std::size_t>(offset) + amount;
          try {
            bytes.resize(std::max(bytes.size(), end));
          } catch (const std::bad_alloc&) {
            return SQLITE_FULL;
          }
          std::memcpy(bytes.data() + offset, data, amount);
          return SQLITE_OK;
        },
    .xTruncate =
        [](sqlite3_file* file, sqlite3_int64 size) {
          std::string& bytes = bytesOf(file);
          bytes.resize(std::min<std::size_t>(bytes.size(), size));
          return SQLITE_OK;
        },
    .xSync = [](sqlite3_file* /*file*/, int /*flags*/) { return SQLITE_OK; },
    .xFileSize =
        [](sqlite3_file* file, sqlite3_int64* size) {
          *size = static_cast<sqlite3_int64>(bytesOf(file).size());
          return SQLITE_OK;
        },
    // One connection reads these files, and nothing else can reach them.
    .xLock = [](sqlite3_file* /*file*/, int /*lock*/) { return SQLITE_OK; },
    .xUnlock = [](sqlite3_file* /*file*/, int /*lock*/) { return SQLITE_OK; },
    .xCheckReservedLock =
        [](sqlite3_file* /*file*/, int* out) {
          *out = 0;
          return SQLITE_OK;
        },
    .xFileControl = [](sqlite3_file* /*file*/, int /*op*/,
                       void* /*arg*/) { return SQLITE_NOTFOUND; },
    .xSectorSize = [](sqlite3_file* /*file*/) { return kSectorSize; },
    .xDeviceCharacteristics = [](sqlite3_file* /*file*/) { return 0; },
};

MemoryFiles& filesOf(sqlite3_vfs* files) {
  return *static_cast<MemoryFiles*>(files->pAppData);
}

}  // namespace

MemoryFiles::MemoryFiles() : name_(fmt::format("quillby-memory-{}", static_cast<void*>(this))) {
  const sqlite3_vfs* disk = sqlite3_vfs_find(nullptr);
  if (disk == nullptr) {
    throw std::runtime_error("SQLite has no files");
  }
  // The disk's clock, randomness and sleep serve these files too; only its shared memory, which a
  // read with an exclusive lock never asks for, is not theirs.
  vfs_ = *disk;
  vfs_.iVersion = 2;
  vfs_.szOsFile = sizeof(Opened);
  vfs_.pNext = nullptr;
  vfs_.zName = name_.c_str();
  vfs_.pAppData = this;
  vfs_.xOpen = open;
  vfs_.xDelete = remove;
  vfs_.xAccess = access;
  vfs_.xFullPathname = fullName;
  vfs_.xSetSystemCall = nullptr;
  vfs_.xGetSystemCall = nullptr;
  vfs_.xNextSystemCall = nullptr;
  sqlite3_vfs_register(&vfs_, 0);
}

MemoryFiles::~MemoryFiles() {
  sqlite3_vfs_unregister(&vfs_);
}

void MemoryFiles::put(const std::string& file, std::string bytes) {
  files_[file] = std::make_shared<std::string>(std::move(bytes));
}

int MemoryFiles::open(sqlite3_vfs* files, const char* name, sqlite3_file* file, int flags,
                      int* outFlags) {
  auto& self = filesOf(files);
  file->pMethods = nullptr;
  std::shared_ptr<std::string> bytes;
  // Nothing may be thrown through SQLite.
  try {
    if (name == nullptr) {
      // A file of SQLite's own, as for sorting, that no name reaches.
      bytes = std::make_shared<std::string>();
    } else if (const auto found = self.files_.find(name); found != self.files_.end()) {
      bytes = found->second;
    } else if ((flags & SQLITE_OPEN_CREATE) != 0) {
      bytes = self.files_[name] = std::make_shared<std::string>();
    } else {
      return SQLITE_CANTOPEN;
    }
  } catch (const std::bad_alloc&) {
    return SQLITE_NOMEM;
  }
  new (file) Opened{.base = {.pMethods = &kMethods}, .bytes = std::move(bytes)};
  if (outFlags != nullptr) {
    *outFlags = flags;
  }
  return SQLITE_OK;
}

int MemoryFiles::remove(sqlite3_vfs* files, const char* name, int /*syncFolder*/) {
  auto& named = filesOf(files).files_;
  if (const auto found = named.find(std::string_view(name)); found != named.end()) {
    named.erase(found);
  }
  return SQLITE_OK;
}

int MemoryFiles::access(sqlite3_vfs* files, const char* name, int /*flags*/, int* out) {
  *out = filesOf(files).files_.contains(std::string_view(name)) ? 1 : 0;
  return SQLITE_OK;
}

int MemoryFiles::fullName(sqlite3_vfs* /*files*/, const char* name, int size, char* out) {
  const std::size_t length = std::strlen(name);
  if (std::cmp_greater_equal(length, size)) {
    return SQLITE_CANTOPEN;
  }
  std::memcpy(out, name, length + 1);
  return SQLITE_OK;
}

}  // namespace quillby
