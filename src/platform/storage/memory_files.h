#pragma once

#include <sqlite3.h>

#include <map>
#include <memory>
#include <string>

namespace quillby {

/// Files that SQLite reads and writes in memory alone. A save is read with its journals through
/// copies kept here, so that neither is changed before the save is known to be sound, and a game
/// killed while it reads them leaves no copy anywhere. Main thread only.
class MemoryFiles {
 public:
  MemoryFiles();
  MemoryFiles(const MemoryFiles&) = delete;
  MemoryFiles& operator=(const MemoryFiles&) = delete;
  ~MemoryFiles();

  /// What SQLite is told to open these files with.
  [[nodiscard]] const char* name() const { return name_.c_str(); }
  /// A file of these, under the full name that SQLite is given.
  void put(const std::string& file, std::string bytes);

 private:
  static int open(sqlite3_vfs* files, const char* name, sqlite3_file* file, int flags,
                  int* outFlags);
  static int remove(sqlite3_vfs* files, const char* name, int syncFolder);
  static int access(sqlite3_vfs* files, const char* name, int flags, int* out);
  static int fullName(sqlite3_vfs* files, const char* name, int size, char* out);

  std::string name_;
  sqlite3_vfs vfs_{};
  std::map<std::string, std::shared_ptr<std::string>, std::less<>> files_;
};

}  // namespace quillby
