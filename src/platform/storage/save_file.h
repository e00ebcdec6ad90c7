#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace quillby {

/// Thrown when another running game holds the data folder.
class DataFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Thrown when the data folder is a file, or cannot be made.
class DataFolderUnusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The values behind the settings store, and the SQLite file that keeps them. Reads come from
/// memory; `commit` writes what has changed in one transaction, and tries again later if it cannot.
/// A file found damaged, when it is opened or at any write, is moved aside, and what could be read
/// of it is saved afresh.
class SaveFile {
 public:
  using Value = std::variant<std::int64_t, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  static constexpr const char* kFileName = "save.sqlite";

  /// Keeps its values in memory only when `folder` is empty.
  explicit SaveFile(std::filesystem::path folder);
  SaveFile(const SaveFile&) = delete;
  SaveFile& operator=(const SaveFile&) = delete;
  ~SaveFile();

  [[nodiscard]] const Values& values() const { return values_; }
  void set(std::string_view key, Value value);
  void remove(std::string_view key);
  void clear();
  void commit();

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  void lockFolder();
  void load();
  int readAll(const std::string& address, int flags);
  int readCopy(const std::filesystem::path& file);
  bool moveAside(std::string_view finding);
  void markAllChanged();
  int write();
  int writeChanges();
  void noteTrouble(int result);

  std::filesystem::path folder_;
  std::unique_ptr<sqlite3, Closer> database_;
  Values values_;
  std::set<std::string> changed_;
  int lock_ = -1;
  int commitsToSkip_ = 0;
  /// The file may hold other values than these, so the next write replaces all it holds.
  bool wholeStateDue_ = false;
  /// A damaged file is in the way that could not be moved.
  bool blocked_ = false;
  bool troubleLogged_ = false;
  bool savedSinceTrouble_ = false;
  std::int64_t frames_ = 0;
  std::int64_t lastTroubleFrame_ = 0;
};

}  // namespace quillby
