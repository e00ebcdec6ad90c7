#include "platform/storage/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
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
constexpr std::string_view kTable = "settings (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID";
/// The save itself, and the files that SQLite keeps beside it.
constexpr std::array<std::string_view, 4> kEndings{"", "-wal", "-shm", "-journal"};
/// Longer names are shown by their two ends.
constexpr std::size_t kLongestShownName = 120;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, &sqlite3_finalize};
}

bool execute(sqlite3* database, const char* sql) {
  return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// The failure of the statement that failed last: never SQLITE_OK.
int failureOf(sqlite3* database) {
  const int result = sqlite3_extended_errcode(database);
  return result == SQLITE_OK || result == SQLITE_DONE || result == SQLITE_ROW ? SQLITE_ERROR
                                                                              : result;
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

fs::path beside(const fs::path& file, std::string_view ending) {
  return file.string() + std::string(ending);
}

bool isThere(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

/// The save, or a file of its own that SQLite would open, is there and is no regular file: a
/// fifo would never answer, and a folder or a device can never be written as a file.
bool hasNoFile(const fs::path& file) {
  return std::ranges::any_of(kEndings, [&](std::string_view ending) {
    return isThere(beside(file, ending)) && !isFile(beside(file, ending));
  });
}

/// A name as a line of the log shows it: a very long one by its two ends, cut between letters.
std::string shown(const fs::path& name) {
  const std::string text = name.string();
  if (text.size() <= kLongestShownName) {
    return text;
  }
  const auto isLetterStart = [&](std::size_t at) { return (text[at] & 0xc0) != 0x80; };
  std::size_t head = kLongestShownName / 2;
  std::size_t tail = text.size() - kLongestShownName / 2;
  while (!isLetterStart(head)) {
    --head;
  }
  while (!isLetterStart(tail)) {
    ++tail;
  }
  return fmt::format("{}...{}", text.substr(0, head), text.substr(tail));
}

/// FNV-1a of every key and value with their lengths and kinds: a change to any one byte of them
/// changes it.
std::int64_t checksumOf(const SaveFile::Values& values) {
  std::uint64_t sum = 14695981039346656037U;
  const auto add = [&](std::string_view bytes) {
    for (const unsigned char byte : bytes) {
      sum = (sum ^ byte) * 1099511628211U;
    }
  };
  for (const auto& [key, value] : values) {
    add(fmt::format("{}:", key.size()));
    add(key);
    if (const std::int64_t* number = std::get_if<std::int64_t>(&value)) {
      add(fmt::format("i{};", *number));
    } else {
      const std::string& text = std::get<std::string>(value);
      add(fmt::format("s{}:", text.size()));
      add(text);
    }
  }
  return std::bit_cast<std::int64_t>(sum);
}

bool isDamage(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
         primary == SQLITE_FORMAT || primary == SQLITE_MISMATCH;
}

/// A write refused by the file itself, which the read that opened it did not see: not a full disk
/// or a folder that cannot be written, which pass.
bool isDamageFoundWriting(int result) {
  const int primary = result & 0xff;
  return isDamage(result) || primary == SQLITE_CONSTRAINT || primary == SQLITE_RANGE;
}

std::string_view findingOf(int result) {
  switch (result) {
    case SQLITE_FORMAT:
      return "the save is not laid out as the game writes it";
    case SQLITE_MISMATCH:
      return "the save does not match its checksum";
    default:
      return "the save could not be read";
  }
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
  const bool isFolder = fs::is_directory(folder_, error);
  std::error_code ignored;
  if (!isFolder || access(folder_.c_str(), R_OK | X_OK) != 0) {
    const std::string reason = isFolder                       ? std::strerror(errno)
                               : fs::exists(folder_, ignored) ? "it is not a folder"
                                                              : error.message();
    throw DataFolderUnusable(fmt::format("cannot keep the save in {}: {}", shown(folder_), reason));
  }
  lock_ = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lock_);
    throw DataFolderInUse(fmt::format("another Quillby is already using {}", shown(folder_)));
  }
}

void SaveFile::load() {
  const fs::path file = folder_ / kFileName;
  if (hasNoFile(file)) {
    // Only a save that is a file is read, and then by itself.
    if (isFile(file)) {
      readAll(readOnlyAddress(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    setAside("the save, or what SQLite keeps beside it, is not a file");
    return;
  }
  if (!isThere(file)) {
    return;
  }
  // A journal is read with the file; without one the file is read as it stands, which creates
  // nothing beside it. Either way the file and its journal are left as they were found.
  const bool journal = isThere(beside(file, "-wal")) || isThere(beside(file, "-journal"));
  int result = journal ? readAll(file.string(), SQLITE_OPEN_READWRITE)
                       : readAll(readOnlyAddress(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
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
  if (journal && values_.empty()) {
    // A journal of another file reads as none of this one, which may still be whole by itself.
    readAll(readOnlyAddress(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
  }
  setAside(findingOf(result));
}

void SaveFile::setAside(std::string_view finding) {
  // Whatever could be read before the damage goes into the new file.
  markAllChanged();
  if (!moveAside(finding)) {
    blocked_ = true;
    troubleLogged_ = true;
    logging::error(
        "{}: the save in {} is damaged and cannot be moved aside there; the game goes on with what "
        "could be read of it, and saves when the folder can be written",
        finding, shown(folder_));
  }
}

int SaveFile::readAll(const std::string& address, int flags) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(address.c_str(), &opened, flags, nullptr);
  const std::unique_ptr<sqlite3, Closer> database(opened);
  if (result != SQLITE_OK) {
    return result;
  }
  // Closing does not merge the journal into the file, which may be damaged or not this file's.
  // The exclusive lock keeps the journal's index in memory, so a killed game's journal is read on a
  // full disk too, and nothing more is made beside the file.
  if (sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK ||
      !execute(opened, "PRAGMA locking_mode=EXCLUSIVE")) {
    // Not a finding about the file, which is read another way.
    return SQLITE_CANTOPEN;
  }
  // A game killed during its very first save leaves a sound file that has no table yet. A damaged
  // list of tables reads the same, so the check below runs either way. Anything but the one table
  // that the game makes was not written by it, and may refuse its writes.
  const Statement tables = prepare(opened, "SELECT type, name, tbl_name, sql FROM sqlite_master");
  const std::string table = fmt::format("CREATE TABLE {}", kTable);
  bool laidOut = true;
  bool listed = false;
  int read = tables ? SQLITE_ROW : failureOf(opened);
  while (tables && (read = sqlite3_step(tables.get())) == SQLITE_ROW) {
    listed = true;
    laidOut = laidOut && columnText(tables.get(), 0) == "table" &&
              columnText(tables.get(), 1) == "settings" &&
              columnText(tables.get(), 2) == "settings" && columnText(tables.get(), 3) == table;
  }
  if (listed && read == SQLITE_DONE) {
    const Statement rows = prepare(opened, "SELECT key, value FROM settings");
    read = rows ? SQLITE_ROW : failureOf(opened);
    while (rows && (read = sqlite3_step(rows.get())) == SQLITE_ROW) {
      const bool isNumber = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
      values_[columnText(rows.get(), 0)] =
          isNumber ? Value(sqlite3_column_int64(rows.get(), 1)) : Value(columnText(rows.get(), 1));
    }
  }
  const auto checksum = values_.extract(kChecksumKey);
  if (read != SQLITE_DONE) {
    return failureOf(opened);
  }
  // A damaged file can read as sound, even as empty, and fail only at its next write.
  const Statement check = prepare(opened, "PRAGMA integrity_check(1)");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
    return failureOf(opened);
  }
  if (columnText(check.get(), 0) != "ok") {
    return SQLITE_CORRUPT;
  }
  if (!laidOut) {
    return SQLITE_FORMAT;
  }
  // One flipped bit can rename a key and keep the order that SQLite checks.
  return checksum.empty() || checksum.mapped() == Value(checksumOf(values_)) ? SQLITE_DONE
                                                                             : SQLITE_MISMATCH;
}

int SaveFile::readCopy(const fs::path& file) {
  std::error_code error;
  std::string folder = (fs::temp_directory_path(error) / "quillby-save-XXXXXX").string();
  if (error || mkdtemp(folder.data()) == nullptr) {
    return SQLITE_CANTOPEN;
  }
  const fs::path copy = fs::path(folder) / kFileName;
  const fs::path journal = beside(file, "-wal");
  int result = SQLITE_CANTOPEN;
  if (fs::copy_file(file, copy, error) &&
      (!isThere(journal) || fs::copy_file(journal, beside(copy, "-wal"), error))) {
    result = readAll(copy.string(), SQLITE_OPEN_READWRITE);
  }
  fs::remove_all(folder, error);
  return result;
}

// Each file is renamed as it stands, so a link is moved and not what it points to.
bool SaveFile::moveAside(std::string_view finding) {
  const fs::path file = folder_ / kFileName;
  fs::path aside;
  for (int number = 1; aside.empty() || std::ranges::any_of(kEndings,
                                                            [&](std::string_view end) {
                                                              return isThere(beside(aside, end));
                                                            });
       ++number) {
    aside = folder_ / fmt::format("save-unreadable-{}.sqlite", number);
  }
  bool moved = false;
  for (const std::string_view ending : kEndings) {
    if (!isThere(beside(file, ending))) {
      continue;
    }
    std::error_code error;
    fs::rename(beside(file, ending), beside(aside, ending), error);
    if (error && !moved) {
      return false;
    }
    moved = true;
  }
  if (!moved) {
    return false;
  }
  movedAside_ = true;
  logging::error("{}; it was moved to {}, and what could be read of it is saved afresh", finding,
                 shown(aside));
  return true;
}

void SaveFile::closeAsFound() {
  if (database_) {
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database_.reset();
  }
}

void SaveFile::damageFound(std::string_view finding) {
  const fs::path file = folder_ / kFileName;
  const bool there = std::ranges::any_of(
      kEndings, [&](std::string_view ending) { return isThere(beside(file, ending)); });
  if (folder_.empty() || movedAside_ || blocked_ || !there) {
    logging::error("{}", finding);
    return;
  }
  closeAsFound();
  setAside(finding);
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
  // A file that this game made afresh and that refuses it all the same is not moved again.
  if (!isDamageFoundWriting(result) || movedAside_) {
    return result;
  }
  closeAsFound();
  if (!moveAside("the save was found damaged while saving")) {
    blocked_ = true;
    return result;
  }
  markAllChanged();
  return writeChanges();
}

int SaveFile::writeChanges() {
  if (!database_) {
    const fs::path file = folder_ / kFileName;
    // Something that is no file has taken the save's place since it was read.
    if (hasNoFile(file)) {
      return SQLITE_NOTADB;
    }
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database_.reset(opened);
    if (result != SQLITE_OK) {
      return opened != nullptr ? failureOf(opened) : result;
    }
    const std::string setUp = fmt::format(
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; CREATE TABLE IF NOT EXISTS {}", kTable);
    if (!execute(opened, setUp.c_str())) {
      return failureOf(opened);
    }
  }
  sqlite3* database = database_.get();
  const Statement put = prepare(database, "REPLACE INTO settings VALUES (?, ?)");
  if (!put) {
    return failureOf(database);
  }
  const Statement erase = prepare(database, "DELETE FROM settings WHERE key = ?");
  if (!erase || !execute(database, "BEGIN IMMEDIATE")) {
    return failureOf(database);
  }
  // Each statement's failure ends the write; closing then rolls back what was begun.
  const auto run = [database](sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    return result == SQLITE_DONE ? SQLITE_OK : failureOf(database);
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
  int result = SQLITE_OK;
  if (wholeStateDue_) {
    result = execute(database, "DELETE FROM settings") ? SQLITE_OK : failureOf(database);
    for (auto entry = values_.begin(); result == SQLITE_OK && entry != values_.end(); ++entry) {
      result = keep(entry->first, entry->second);
    }
  }
  for (auto key = changed_.begin(); result == SQLITE_OK && !wholeStateDue_ && key != changed_.end();
       ++key) {
    const auto entry = values_.find(*key);
    if (entry != values_.end()) {
      result = keep(entry->first, entry->second);
    } else {
      bindText(erase.get(), 1, *key);
      result = run(erase.get());
    }
  }
  if (result == SQLITE_OK) {
    result = keep(kChecksumKey, checksumOf(values_));
  }
  if (result == SQLITE_OK && !execute(database, "COMMIT")) {
    result = failureOf(database);
  }
  return result;
}

}  // namespace quillby
