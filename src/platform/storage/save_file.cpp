#include "platform/storage/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <ranges>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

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
constexpr std::span<const std::string_view> kJournals = std::span(kEndings).subspan(1);
/// Where the save that takes a damaged one's place is written whole before it is put there.
constexpr std::string_view kFreshName = "save-fresh.sqlite";
/// The header field that says that the save holds its checksum, set in the same transaction.
constexpr int kChecksummed = 1;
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

int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), nullptr);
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

/// Something is there that is no regular file: a fifo would never answer, and a folder or a device
/// can never be written as a file.
bool isNoFile(const fs::path& path) {
  return isThere(path) && !isFile(path);
}

template <class Test>
bool anyBeside(const fs::path& file, std::span<const std::string_view> endings, Test test) {
  return std::ranges::any_of(endings,
                             [&](std::string_view ending) { return test(beside(file, ending)); });
}

/// Where SQLite keeps its journals for the save: beside the file that a link leads to.
fs::path journalsOf(const fs::path& file) {
  std::error_code error;
  fs::path target = fs::canonical(file, error);
  return error ? file : target;
}

/// The save, or a file that SQLite would open beside it, is there and is no regular file.
bool hasNoFile(const fs::path& file) {
  return isNoFile(file) || anyBeside(journalsOf(file), kJournals, isNoFile);
}

/// The journals that a game killed while saving, or another program, has left for SQLite to play
/// into the save.
struct Journals {
  bool wal = false;
  bool rollback = false;
};

Journals journalsBeside(const fs::path& file) {
  const fs::path journals = journalsOf(file);
  return {.wal = isThere(beside(journals, "-wal")),
          .rollback = isThere(beside(journals, "-journal"))};
}

/// A file that SQLite would not take for a new one, and delete the -wal beside it.
bool hasPages(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  return !error && size > 0;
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

/// A write refused by the file itself, which the read that opened it did not see: not a full disk,
/// and not a folder that cannot be written, which pass.
bool isDamageFoundWriting(int result, const fs::path& folder) {
  const int primary = result & 0xff;
  if (primary == SQLITE_READONLY) {
    return access(folder.c_str(), W_OK) == 0;
  }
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
  // SQLite opens no file whose whole name is longer than its own limit, far below the system's.
  const sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
  const std::string name = fs::absolute(folder_ / kFileName, error).lexically_normal().string();
  if (files != nullptr && std::ssize(name) >= files->mxPathname) {
    throw DataFolderUnusable(
        fmt::format("cannot keep the save in {}: {}", shown(folder_), std::strerror(ENAMETOOLONG)));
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
    if (const int read = isFile(file) ? readAlone(file) : SQLITE_DONE; read != SQLITE_DONE) {
      logging::debug("the save read by itself: {}", sqlite3_errstr(read));
    }
    setAside("the save, or what SQLite keeps beside it, is not a file");
    return;
  }
  if (!isThere(file)) {
    return;
  }
  const Journals journals = journalsBeside(file);
  if (!journals.wal && !journals.rollback) {
    // Read as it stands, which creates nothing beside it.
    judge(readAlone(file));
    return;
  }
  // The journal of a killed game, or of another file, is played into a copy, so that the save and
  // its journal are left as they were found. The file may hold older values than these, or none of
  // them, until it is written whole.
  wholeStateDue_ = true;
  const auto unread = [](int result) { return !isDamage(result) && result != SQLITE_DONE; };
  int result = readCopy(file);
  if (unread(result) && journals.rollback) {
    // Without a copy a -journal cannot be read without playing it into the file, and it may be
    // another file's: the file alone is read, and both are kept aside as they were found.
    values_.clear();
    if (const int alone = readAlone(file); alone != SQLITE_DONE) {
      logging::debug("the save read by itself: {}", sqlite3_errstr(alone));
    }
    setAside("a journal beside the save could not be checked");
    return;
  }
  if (unread(result) && hasPages(file)) {
    // Without room for a copy, as on a full disk, a -wal is read in place: closing without a
    // checkpoint leaves it as it was found, where a -journal would be played into the file.
    values_.clear();
    result = readAll(file.string(), SQLITE_OPEN_READWRITE);
  }
  const bool journalRead = !unread(result);
  if (!journalRead) {
    // Nor there, as in a read-only folder: the file alone, and the journal of a killed game is
    // missed.
    values_.clear();
    result = readAlone(file);
  }
  if (result == SQLITE_DONE) {
    return;
  }
  if (journalRead && !rowsLaidOut_) {
    // The journal may be another file's, and the file whole by itself: then that is what is kept.
    Values withJournal = std::exchange(values_, {});
    if (readAlone(file) != SQLITE_DONE && !withJournal.empty()) {
      values_ = std::move(withJournal);
    }
  }
  // Rows laid out as the game writes them, with the journal, hold a killed game's last progress
  // even where a check fails after them.
  judge(result);
}

void SaveFile::judge(int result) {
  if (result == SQLITE_DONE) {
    return;
  }
  if (isDamage(result)) {
    setAside(findingOf(result));
    return;
  }
  // Not a finding about the file, which the next start reads again.
  values_.clear();
  changed_.clear();
  wholeStateDue_ = false;
  leftAsFound_ = true;
  troubleLogged_ = true;
  logging::error(
      "cannot read the save in {} ({}); it is left as it is, and nothing is saved until the game "
      "is started again",
      shown(folder_), sqlite3_errstr(result));
}

void SaveFile::setAside(std::string_view finding) {
  if (!replace(finding)) {
    blocked_ = true;
    troubleLogged_ = true;
    logging::error(
        "{}: the save in {} is damaged and cannot be replaced there; the game goes on with what "
        "could be read of it, and saves when the folder can be written",
        finding, shown(folder_));
  }
}

// What could be read is saved whole beside the damaged file before it takes that file's place, so
// that a kill at any moment leaves the one or the other.
bool SaveFile::replace(std::string_view finding) {
  closeAsFound();
  markAllChanged();
  const fs::path fresh = folder_ / kFreshName;
  const auto removeFresh = [&] {
    std::error_code ignored;
    fs::remove(beside(fresh, "-journal"), ignored);
    fs::remove(fresh, ignored);
  };
  removeFresh();
  int result = openFile(fresh, "DELETE");
  if (result == SQLITE_OK) {
    result = writeChanges();
  }
  database_.reset();
  if (result != SQLITE_OK || !moveAside(finding, fresh)) {
    logging::debug("the save in {} is not replaced yet: {}", shown(folder_),
                   sqlite3_errstr(result));
    removeFresh();
    return false;
  }
  changed_.clear();
  wholeStateDue_ = false;
  savedSinceTrouble_ = true;
  return true;
}

int SaveFile::readAll(const std::string& address, int flags) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(address.c_str(), &opened, flags, nullptr);
  const std::unique_ptr<sqlite3, Closer> database(opened);
  rowsLaidOut_ = false;
  if (result != SQLITE_OK) {
    return result;
  }
  // Closing does not merge the journal into the file, which may be damaged or not this file's.
  // The exclusive lock keeps the journal's index in memory, so a killed game's journal is read on a
  // full disk too, and nothing more is made beside the file.
  if (sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK ||
      !execute(opened, "PRAGMA locking_mode=EXCLUSIVE")) {
    // Not a finding about the file: a journal is then read another way, and a file alone is left as
    // it is.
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
  rowsLaidOut_ = listed && laidOut && read == SQLITE_DONE;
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
  const Statement header = prepare(opened, "PRAGMA user_version");
  if (!header || sqlite3_step(header.get()) != SQLITE_ROW) {
    return failureOf(opened);
  }
  // One flipped bit can rename a key and keep the order that SQLite checks, the checksum's own key
  // too. Only a save written before checksums has none.
  if (checksum.empty()) {
    return sqlite3_column_int64(header.get(), 0) == 0 ? SQLITE_DONE : SQLITE_MISMATCH;
  }
  return checksum.mapped() == Value(checksumOf(values_)) ? SQLITE_DONE : SQLITE_MISMATCH;
}

int SaveFile::readAlone(const fs::path& file) {
  return readAll(readOnlyAddress(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

int SaveFile::readCopy(const fs::path& file) {
  std::error_code error;
  std::string folder = (fs::temp_directory_path(error) / "quillby-save-XXXXXX").string();
  if (error || mkdtemp(folder.data()) == nullptr) {
    return SQLITE_CANTOPEN;
  }
  const fs::path copy = fs::path(folder) / kFileName;
  const fs::path journals = journalsOf(file);
  // The exclusive lock of the read needs no -shm.
  const auto copied = [&](std::string_view ending) {
    return !isThere(beside(journals, ending)) ||
           fs::copy_file(beside(journals, ending), beside(copy, ending), error);
  };
  int result = SQLITE_CANTOPEN;
  if (fs::copy_file(file, copy, error) && copied("-wal") && copied("-journal")) {
    result = readAll(copy.string(), SQLITE_OPEN_READWRITE);
  }
  if (fs::remove_all(folder, error) == static_cast<std::uintmax_t>(-1)) {
    logging::debug("the copy of the save in {} is left: {}", folder, error.message());
  }
  return result;
}

// Each file is moved as it stands, so a link is moved and not what it points to. The save itself
// keeps its name until `fresh` takes it, where it can be linked to its new name.
bool SaveFile::moveAside(std::string_view finding, const fs::path& fresh) {
  const fs::path file = folder_ / kFileName;
  fs::path aside;
  for (int number = 1; aside.empty() || anyBeside(aside, kEndings, isThere); ++number) {
    aside = folder_ / fmt::format("save-unreadable-{}.sqlite", number);
  }
  const bool linked =
      isThere(file) && linkat(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), 0) == 0;
  std::vector<std::pair<fs::path, fs::path>> moved;
  const auto move = [&](const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) {
      moved.emplace_back(from, to);
    }
    return !error;
  };
  bool done = true;
  for (const std::string_view ending : kJournals) {
    done = done &&
           (!isThere(beside(file, ending)) || move(beside(file, ending), beside(aside, ending)));
  }
  done = done && (linked || !isThere(file) || move(file, aside)) && move(fresh, file);
  if (!done) {
    // Everything goes back where it was found.
    for (const auto& [from, to] : std::views::reverse(moved)) {
      std::error_code error;
      fs::rename(to, from, error);
      if (error) {
        logging::error("{} could not be put back, and stays at {}: {}", shown(from), shown(to),
                       error.message());
      }
    }
    std::error_code error;
    if (linked && !fs::remove(aside, error)) {
      logging::debug("a second name of the save is left at {}: {}", shown(aside), error.message());
    }
    return false;
  }
  if (lock_ >= 0 && fsync(lock_) != 0) {
    logging::debug("the moves in {} may not last a power cut: {}", shown(folder_),
                   std::strerror(errno));
  }
  movedAside_ = true;
  logging::error("{}; it was moved to {}, and what could be read of it is saved afresh", finding,
                 shown(aside));
  return true;
}

void SaveFile::closeAsFound() {
  // Closing would otherwise merge the journal into the file.
  if (database_ && sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1,
                                     nullptr) != SQLITE_OK) {
    logging::debug("the save may be closed with its journal merged: {}",
                   sqlite3_errmsg(database_.get()));
  }
  database_.reset();
}

void SaveFile::damageFound(std::string_view finding) {
  if (movedAside_ || blocked_ || leftAsFound_) {
    // The same read was found damaged before, and that has been said.
    logging::debug("{}", finding);
    return;
  }
  if (folder_.empty() || !anyBeside(folder_ / kFileName, kEndings, isThere)) {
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
    logging::error("cannot save to {} ({}); the game goes on and saves when it can", shown(folder_),
                   database_ ? sqlite3_errmsg(database_.get()) : sqlite3_errstr(result));
  }
  // Closing rolls back what was begun.
  database_.reset();
  commitsToSkip_ = kCommitsBetweenRetries;
}

int SaveFile::write() {
  if (leftAsFound_) {
    return SQLITE_CANTOPEN;
  }
  if (blocked_) {
    blocked_ = !replace("the damaged save could be replaced at last");
    return blocked_ ? SQLITE_READONLY : SQLITE_OK;
  }
  const int result = writeChanges();
  // A file that this game made afresh and that refuses it all the same is not moved again.
  if (!isDamageFoundWriting(result, folder_) || movedAside_) {
    return result;
  }
  if (!replace("the save was found damaged while saving")) {
    blocked_ = true;
    return result;
  }
  return SQLITE_OK;
}

int SaveFile::openFile(const fs::path& file, std::string_view journalMode) {
  std::error_code ignored;
  fs::create_directories(folder_, ignored);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  database_.reset(opened);
  if (result != SQLITE_OK) {
    return opened != nullptr ? failureOf(opened) : result;
  }
  const std::string setUp =
      fmt::format("PRAGMA journal_mode={}; PRAGMA synchronous=FULL; CREATE TABLE IF NOT EXISTS {}",
                  journalMode, kTable);
  if (!execute(opened, setUp.c_str())) {
    return failureOf(opened);
  }
  markDue_ = true;
  return SQLITE_OK;
}

int SaveFile::writeChanges() {
  if (!database_) {
    const fs::path file = folder_ / kFileName;
    // Something that is no file has taken the save's place since it was read.
    if (hasNoFile(file)) {
      return SQLITE_NOTADB;
    }
    if (const int result = openFile(file, "WAL"); result != SQLITE_OK) {
      return result;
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
    int bound = bindText(put.get(), 1, key);
    if (const std::int64_t* number = std::get_if<std::int64_t>(&value); bound == SQLITE_OK) {
      bound = number != nullptr ? sqlite3_bind_int64(put.get(), 2, *number)
                                : bindText(put.get(), 2, std::get<std::string>(value));
    }
    return bound == SQLITE_OK ? run(put.get()) : bound;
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
      result = bindText(erase.get(), 1, *key);
      result = result == SQLITE_OK ? run(erase.get()) : result;
    }
  }
  if (result == SQLITE_OK) {
    result = keep(kChecksumKey, checksumOf(values_));
  }
  // Once for each opening of the file, so that its first page is not written at every save.
  const std::string mark = fmt::format("PRAGMA user_version = {}", kChecksummed);
  if (result == SQLITE_OK && markDue_ && !execute(database, mark.c_str())) {
    result = failureOf(database);
  }
  if (result == SQLITE_OK && !execute(database, "COMMIT")) {
    result = failureOf(database);
  }
  markDue_ = markDue_ && result != SQLITE_OK;
  return result;
}

}  // namespace quillby
