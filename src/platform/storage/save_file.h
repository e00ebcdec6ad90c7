#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace quillby {

/// Thrown when another running game holds the data folder.
class DataFolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The values behind the settings store, and the SQLite file that keeps them. Reads come from
/// memory; `commit` writes what has changed in one transaction, and tries again later if it cannot.
class SaveFile {
 public:
  using Value = std::variant<int, std::string>;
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
  bool moveAside();
  bool write();

  std::filesystem::path folder_;
  std::unique_ptr<sqlite3, Closer> database_;
  Values values_;
  std::set<std::string> changed_;
  int lock_ = -1;
  int commitsToSkip_ = 0;
  /// A file is in the way that could be neither read nor moved.
  bool blocked_ = false;
  bool troubleLogged_ = false;
};

}  // namespace quillby
