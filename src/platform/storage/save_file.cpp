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
  return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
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
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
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
    // A read-only disk has no room for a journal, but the file can be read.
    result = readAll(readOnlyAddress(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
  if (result != SQLITE_DONE) {
    blocked_ = !moveAside();
    // Whatever could be read before the damage goes into the new file.
    for (const auto& entry : values_) {
      changed_.insert(entry.first);
    }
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
  // A game killed during its very first save leaves a sound file that has no table yet.
  const Statement tables = prepare(opened, "SELECT name FROM sqlite_master");
  if (!tables || sqlite3_step(tables.get()) != SQLITE_ROW) {
    return sqlite3_errcode(opened);
  }
  const Statement rows = prepare(opened, "SELECT key, value FROM settings");
  while (rows && sqlite3_step(rows.get()) == SQLITE_ROW) {
    const bool isNumber = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
    values_[columnText(rows.get(), 0)] =
        isNumber ? Value(sqlite3_column_int(rows.get(), 1)) : Value(columnText(rows.get(), 1));
  }
  return sqlite3_errcode(opened);
}

bool SaveFile::moveAside() {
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
  logging::error("the save could not be read; it was moved to {}", aside.string());
  return true;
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
  if (changed_.empty()) {
    return;
  }
  if (commitsToSkip_ > 0) {
    --commitsToSkip_;
    return;
  }
  if (folder_.empty() || write()) {
    changed_.clear();
    troubleLogged_ = false;
    return;
  }
  if (!std::exchange(troubleLogged_, true)) {
    logging::error("cannot save to {} ({}); the game goes on and saves when it can",
                   folder_.string(), database_ ? sqlite3_errmsg(database_.get()) : "no access");
  }
  // Closing rolls back what was begun.
  database_.reset();
  commitsToSkip_ = kCommitsBetweenRetries;
}

bool SaveFile::write() {
  blocked_ = blocked_ && !moveAside();
  if (blocked_) {
    return false;
  }
  if (!database_) {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open((folder_ / kFileName).c_str(), &opened);
    database_.reset(opened);
    if (result != SQLITE_OK || !execute(opened, kSetUp)) {
      return false;
    }
  }

  const Statement put = prepare(database_.get(), "REPLACE INTO settings VALUES (?, ?)");
  const Statement erase = prepare(database_.get(), "DELETE FROM settings WHERE key = ?");
  if (!put || !erase || !execute(database_.get(), "BEGIN IMMEDIATE")) {
    return false;
  }
  for (const std::string& key : changed_) {
    const auto entry = values_.find(key);
    sqlite3_stmt* statement = entry != values_.end() ? put.get() : erase.get();
    bindText(statement, 1, key);
    if (entry != values_.end()) {
      if (const int* number = std::get_if<int>(&entry->second)) {
        sqlite3_bind_int(statement, 2, *number);
      } else {
        bindText(statement, 2, std::get<std::string>(entry->second));
      }
    }
    sqlite3_step(statement);
    if (sqlite3_reset(statement) != SQLITE_OK) {
      return false;
    }
  }
  return execute(database_.get(), "COMMIT");
}

}  // namespace quillby
