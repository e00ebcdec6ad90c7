#include "platform/storage/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace quillby {
namespace {

namespace fs = std::filesystem;

constexpr int kCommitsBetweenRetries = 2 * Time::kFramesPerSecond;
/// How long ago the last failure must be, with a save gone through since, for new trouble to be
/// worth another line in the log.
constexpr std::int64_t kQuietFrames = 60 * Time::kFramesPerSecond;
constexpr const char* kSetUp =
    "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, &sqlite3_finalize};
}

bool execute(sqlite3* database, const char* sql) {
  return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string columnText(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes != nullptr ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr);
}

/// The address that reads a file without creating anything beside it.
std::string readOnlyAddress(const fs::path& file) {
  std::string address = "file:";
  for (const unsigned char letter : file.string()) {
    address += letter == '/' ? "/" : fmt::format("%{:02X}", letter);
  }
  return address + "?immutable=1";
}

bool isDamage(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

/// A damaged file found by a write: the read that opened it saw nothing wrong.
bool isDamageFoundWriting(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const {
  sqlite3_close(database);
}

SaveFile::SaveFile(fs::path folder) : folder_(std::move(folder)) {
  if (!folder_.empty()) {
    lockFolder();
    load();
  }
}

SaveFile::~SaveFile() {
  commitsToSkip_ = 0;
  commit();
  database_.reset();
  if (lock_ >= 0) {
    close(lock_);
  }
}

// The lock is on the folder itself, so it needs no room on the disk and ends with the process.
void SaveFile::lockFolder() {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (!fs::is_directory(folder_)) {
    throw DataFolderUnusable(
        fmt::format("cannot keep the save in {}: {}", folder_.string(),
                    fs::exists(folder_) ? "it is not a folder" : error.message()));
  }
  lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw DataFolderInUse(fmt::format("another Quillby is already using {}", folder_.string()));
  }
}

void SaveFile::load() {
  const fs::path file = folder_ / kFileName;
  std::error_code ignored;
  if (!fs::exists(file, ignored)) {
    return;
  }
  int result = readAll(file.string(), SQLITE_OPEN_READWRITE);
  if (result == SQLITE_DONE) {
    return;
  }
  if (!isDamage(result)) {
    // A read-only folder cannot take the journal's index, so a copy is read with its journal. The
    // file then holds older values than these until it is written whole.
    values_.clear();
    wholeStateDue_ = true;
    result = readCopy(file);
  }
  if (!isDamage(result) && result != SQLITE_DONE) {
    // Without room for a copy, the file alone; the journal of a killed game is missed.
    values_.clear();
    result = readAll(readOnlyAddress(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
  if (result == SQLITE_DONE) {
    return;
  }
  // Whatever could be read before the damage goes into the new file.
  markAllChanged();
  if (!moveAside("the save could not be read")) {
    blocked_ = true;
    troubleLogged_ = true;
    logging::error(
        "the save in {} is damaged and cannot be moved aside there; the game goes on with what "
        "could be read of it, and saves when the folder can be written",
        folder_.string());
  }
}

int SaveFile::readAll(const std::string& address, int flags) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(address.c_str(), &opened, flags, nullptr);
  const std::unique_ptr<sqlite3, Closer> database(opened);
  if (result != SQLITE_OK) {
    return result;
  }
  // This keeps the journal's index in memory, so a killed game's journal is read on a full disk
  // too.
  execute(opened, "PRAGMA locking_mode=EXCLUSIVE");
  // A game killed during its very first save leaves a sound file that has no table yet. A damaged
  // list of tables reads the same, so the check below runs either way.
  const Statement tables = prepare(opened, "SELECT name FROM sqlite_master");
  int read = tables ? sqlite3_step(tables.get()) : sqlite3_extended_errcode(opened);
  if (read == SQLITE_ROW) {
    const Statement rows = prepare(opened, "SELECT key, value FROM settings");
    while (rows && sqlite3_step(rows.get()) == SQLITE_ROW) {
      const bool isNumber = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
      values_[columnText(rows.get(), 0)] =
          isNumber ? Value(sqlite3_column_int64(rows.get(), 1)) : Value(columnText(rows.get(), 1));
    }
    read = sqlite3_extended_errcode(opened);
  }
  if (read != SQLITE_DONE) {
    return read;
  }
  // A damaged file can read as sound, even as empty, and fail only at its next write.
  const Statement check = prepare(opened, "PRAGMA integrity_check(1)");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
    return sqlite3_extended_errcode(opened);
  }
  return columnText(check.get(), 0) == "ok" ? SQLITE_DONE : SQLITE_CORRUPT;
}

int SaveFile::readCopy(const fs::path& file) {
  std::error_code error;
  std::string folder = (fs::temp_directory_path(error) / "quillby-save-XXXXXX").string();
  if (error || mkdtemp(folder.data()) == nullptr) {
    return SQLITE_CANTOPEN;
  }
  const fs::path copy = fs::path(folder) / kFileName;
  const fs::path journal = file.string() + "-wal";
  int result = SQLITE_CANTOPEN;
  if (fs::copy_file(file, copy, error) &&
      (!fs::exists(journal, error) || fs::copy_file(journal, copy.string() + "-wal", error))) {
    result = readAll(copy.string(), SQLITE_OPEN_READWRITE);
  }
  fs::remove_all(folder, error);
  return result;
}

bool SaveFile::moveAside(std::string_view finding) {
  const fs::path file = folder_ / kFileName;
  std::error_code error;
  fs::path aside;
  for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
    aside = folder_ / fmt::format("save-unreadable-{}.sqlite", number);
  }
  fs::rename(file, aside, error);
  if (error) {
    return false;
  }
  for (const char* ending : {"-wal", "-shm"}) {
    fs::rename(file.string() + ending, aside.string() + ending, error);
  }
  logging::error("{}; it was moved to {}, and what could be read of it is saved afresh", finding,
                 aside.string());
  return true;
}

void SaveFile::markAllChanged() {
  wholeStateDue_ = true;
  for (const auto& entry : values_) {
    changed_.insert(entry.first);
  }
}

void SaveFile::set(std::string_view key, Value value) {
  const auto entry = values_.find(key);
  if (entry == values_.end() || entry->second != value) {
    values_[std::string(key)] = std::move(value);
    changed_.emplace(key);
  }
}

void SaveFile::remove(std::string_view key) {
  if (const auto entry = values_.find(key); entry != values_.end()) {
    changed_.emplace(key);
    values_.erase(entry);
  }
}

void SaveFile::clear() {
  while (!values_.empty()) {
    remove(values_.begin()->first);
  }
}

void SaveFile::commit() {
  ++frames_;
  if (changed_.empty()) {
    return;
  }
  if (commitsToSkip_ > 0) {
    --commitsToSkip_;
    return;
  }
  const int result = folder_.empty() ? SQLITE_OK : write();
  if (result != SQLITE_OK) {
    noteTrouble(result);
    return;
  }
  changed_.clear();
  wholeStateDue_ = false;
  savedSinceTrouble_ = true;
}

void SaveFile::noteTrouble(int result) {
  // A full disk lets a small save through now and then, so trouble is new only when a save has
  // gone through since the last failure, and that failure lies a while back.
  if (savedSinceTrouble_ && frames_ - lastTroubleFrame_ >= kQuietFrames) {
    troubleLogged_ = false;
  }
  lastTroubleFrame_ = frames_;
  savedSinceTrouble_ = false;
  if (!std::exchange(troubleLogged_, true)) {
    logging::error("cannot save to {} ({}); the game goes on and saves when it can",
                   folder_.string(),
                   database_ ? sqlite3_errmsg(database_.get()) : sqlite3_errstr(result));
  }
  // Closing rolls back what was begun.
  database_.reset();
  commitsToSkip_ = kCommitsBetweenRetries;
}

int SaveFile::write() {
  blocked_ = blocked_ && !moveAside("the damaged save could be moved at last");
  if (blocked_) {
    return SQLITE_READONLY;
  }
  const int result = writeChanges();
  if (!isDamageFoundWriting(result)) {
    return result;
  }
  database_.reset();
  if (!moveAside("the save was found damaged while saving")) {
    blocked_ = true;
    return result;
  }
  markAllChanged();
  return writeChanges();
}

int SaveFile::writeChanges() {
  if (!database_) {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open((folder_ / kFileName).c_str(), &opened);
    database_.reset(opened);
    if (result != SQLITE_OK || !execute(opened, kSetUp)) {
      return opened != nullptr ? sqlite3_extended_errcode(opened) : result;
    }
  }
  sqlite3* database = database_.get();
  const Statement put = prepare(database, "REPLACE INTO settings VALUES (?, ?)");
  const Statement erase = prepare(database, "DELETE FROM settings WHERE key = ?");
  if (!put || !erase || !execute(database, "BEGIN IMMEDIATE")) {
    return sqlite3_extended_errcode(database);
  }
  const auto run = [](sqlite3_stmt* statement) {
    sqlite3_step(statement);
    return sqlite3_reset(statement) == SQLITE_OK;
  };
  const auto keep = [&](const std::string& key, const Value& value) {
    bindText(put.get(), 1, key);
    if (const std::int64_t* number = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(put.get(), 2, *number);
    } else {
      bindText(put.get(), 2, std::get<std::string>(value));
    }
    return run(put.get());
  };
  bool written = true;
  if (wholeStateDue_) {
    written = execute(database, "DELETE FROM settings");
    for (auto entry = values_.begin(); written && entry != values_.end(); ++entry) {
      written = keep(entry->first, entry->second);
    }
  }
  for (auto key = changed_.begin(); written && !wholeStateDue_ && key != changed_.end(); ++key) {
    const auto entry = values_.find(*key);
    if (entry != values_.end()) {
      written = keep(entry->first, entry->second);
    } else {
      bindText(erase.get(), 1, *key);
      written = run(erase.get());
    }
  }
  if (!written || !execute(database, "COMMIT")) {
    return sqlite3_extended_errcode(database);
  }
  return SQLITE_OK;
}

}  // namespace quillby
