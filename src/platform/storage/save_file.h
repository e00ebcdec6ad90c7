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
/// A file found damaged, when it is opened or at any write, is moved aside as it was found, with
/// what SQLite keeps beside it, and what could be read of it is saved afresh (see `SaveMove`, which
/// the next opening finishes where a kill cut it short). Only a full disk, a limit on the size of
/// files among them, and a folder that cannot be written are passing trouble: a write refused for
/// any other reason is damage. Nothing there that is no regular file is ever opened.
class SaveFile {
 public:
  using Value = std::variant<std::int64_t, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  static constexpr const char* kFileName = "save.sqlite";
  /// The row that holds a checksum of all the others, so that a damaged key or value that SQLite's
  /// own check passes is still found. The file's header says that the file holds it, so that a save
  /// without it is damage unless it was written before checksums; such a save is taken as it is,
  /// and given one when it is next written.
  static constexpr const char* kChecksumKey = "save_checksum";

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
  /// The game has found a value that it cannot use, which `finding` names: the save is moved aside
  /// as it was found, unless that has been done in this run, and the whole state saved afresh.
  void damageFound(std::string_view finding);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };

  /// What the game may do with the save file.
  enum class Standing {
    /// Read, or new, and written as the game plays.
    Kept,
    /// It could not be read, for another reason than damage, and is not written in this run.
    LeftAsFound,
    /// It is damaged, and in the way: it could not be moved aside yet.
    InTheWay,
    /// The save found at the start has been moved aside; the file is one that this game made.
    Replaced,
  };

  /// Whether the folder is this game's alone: where it cannot be locked, the save is left as found.
  bool lockFolder();
  void load();
  bool finishCutMove();
  void judge(int result);
  void leaveAsFound(std::string_view reason);
  void setAside(std::string_view finding);
  bool replace(std::string_view finding);
  int openFile(const std::filesystem::path& file, std::string_view journalMode);
  void closeAsFound();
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
  Standing standing_ = Standing::Kept;
  /// The file may hold other values than these, so the next write replaces all it holds.
  bool wholeStateDue_ = false;
  /// The file's header is still to say that the file holds its checksum.
  bool markDue_ = false;
  bool troubleLogged_ = false;
  bool savedSinceTrouble_ = false;
  std::int64_t frames_ = 0;
  std::int64_t lastTroubleFrame_ = 0;
};

}  // namespace quillby
