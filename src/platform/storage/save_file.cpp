#include "platform/storage/save_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <new>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/folder_calls.h"
#include "platform/storage/memory_files.h"
#include "platform/storage/save_move.h"
#include "platform/storage/save_names.h"

namespace quillby {
namespace {

namespace fs = std::filesystem;
using namespace save_names;

constexpr int kCommitsBetweenRetries = 2 * Time::kFramesPerSecond;
/// How long ago the last failure must be, with a save gone through since, for new trouble to be
/// worth another line in the log.
constexpr std::int64_t kQuietFrames = 60 * Time::kFramesPerSecond;
constexpr std::string_view kTable = "settings (key TEXT PRIMARY KEY, value NOT NULL) WITHOUT ROWID";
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

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

/// Something is there that is no regular file: a fifo would never answer, and a folder or a device
/// can never be written as a file.
bool isNoFile(const fs::path& path) {
  return isThere(path) && !isFile(path);
}

/// Where SQLite keeps its journals for the save: beside the file that a link leads to.
fs::path journalsOf(const fs::path& file) {
  std::error_code error;
  fs::path target = fs::canonical(file, error);
  return error ? file : target;
}

/// The save, or a file that SQLite would open beside it, is there and is no regular file.
bool hasNoFile(const fs::path& file) {
  const fs::path journals = journalsOf(file);
  return isNoFile(file) || std::ranges::any_of(kJournals, [&](std::string_view ending) {
           return isNoFile(beside(journals, ending));
         });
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
  std::string text = name.string();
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

/// What one read of a save found.
struct Reading {
  /// SQLITE_DONE when the save is sound.
  int result = SQLITE_CANTOPEN;
  /// The rows read, also where a check failed after them.
  SaveFile::Values values;
  /// The game's one table was found, and all its rows were read.
  bool laidOut = false;
  /// The rows held their checksum, and matched it.
  bool checksummed = false;
};

Reading readRowsOf(const std::string& address, int flags, const char* files) {
  Reading reading;
  sqlite3* opened = nullptr;
  reading.result = sqlite3_open_v2(address.c_str(), &opened, flags, files);
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, &sqlite3_close);
  if (reading.result != SQLITE_OK) {
    return reading;
  }
  const auto ended = [&](int result) {
    reading.result = result;
    return std::move(reading);
  };
  // Closing does not merge the journal into the file, which may be damaged or not this file's.
  // The exclusive lock keeps the journal's index in memory, so a killed game's journal is read on a
  // full disk too, and nothing more is made beside the file.
  if (sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK ||
      !execute(opened, "PRAGMA locking_mode=EXCLUSIVE")) {
    // Not a finding about the file: a journal is then read another way, and a file alone is left as
    // it is.
    return ended(SQLITE_CANTOPEN);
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
  SaveFile::Values& values = reading.values;
  if (listed && read == SQLITE_DONE) {
    const Statement rows = prepare(opened, "SELECT key, value FROM settings");
    read = rows ? SQLITE_ROW : failureOf(opened);
    while (rows && (read = sqlite3_step(rows.get())) == SQLITE_ROW) {
      const bool isNumber = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
      values[columnText(rows.get(), 0)] = isNumber
                                              ? SaveFile::Value(sqlite3_column_int64(rows.get(), 1))
                                              : SaveFile::Value(columnText(rows.get(), 1));
    }
  }
  const auto checksum = values.extract(SaveFile::kChecksumKey);
  reading.laidOut = listed && laidOut && read == SQLITE_DONE;
  if (read != SQLITE_DONE) {
    return ended(failureOf(opened));
  }
  // A damaged file can read as sound, even as empty, and fail only at its next write.
  const Statement check = prepare(opened, "PRAGMA integrity_check(1)");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
    return ended(failureOf(opened));
  }
  if (columnText(check.get(), 0) != "ok") {
    return ended(SQLITE_CORRUPT);
  }
  if (!laidOut) {
    return ended(SQLITE_FORMAT);
  }
  const Statement header = prepare(opened, "PRAGMA user_version");
  if (!header || sqlite3_step(header.get()) != SQLITE_ROW) {
    return ended(failureOf(opened));
  }
  // One flipped bit can rename a key and keep the order that SQLite checks, the checksum's own key
  // too. Only a save written before checksums has none.
  if (checksum.empty()) {
    return ended(sqlite3_column_int64(header.get(), 0) == 0 ? SQLITE_DONE : SQLITE_MISMATCH);
  }
  reading.checksummed = checksum.mapped() == SaveFile::Value(checksumOf(values));
  return ended(reading.checksummed ? SQLITE_DONE : SQLITE_MISMATCH);
}

/// The memory can run out as a big save is read: that is no finding about the file, which is then
/// read another way or left as it is.
Reading readRows(const std::string& address, int flags, const char* files = nullptr) {
  try {
    return readRowsOf(address, flags, files);
  } catch (const std::bad_alloc&) {
    return {.result = SQLITE_NOMEM};
  }
}

Reading readAlone(const fs::path& file) {
  return readRows(readOnlyAddress(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

/// The save read with its journals, from copies in memory: neither is changed, and a game killed
/// meanwhile leaves no copy behind.
Reading readCopy(const fs::path& file) {
  FolderCalls& calls = FolderCalls::current();
  const fs::path journals = journalsOf(file);
  try {
    const std::string copy = fmt::format("/{}", SaveFile::kFileName);
    MemoryFiles files;
    // The exclusive lock of the read needs no -shm.
    for (const std::string_view ending : {"", "-wal", "-journal"}) {
      const fs::path found = ending.empty() ? file : beside(journals, ending);
      if (!ending.empty() && !isThere(found)) {
        continue;
      }
      std::optional<std::string> bytes = calls.read(found);
      if (!bytes) {
        return {};
      }
      files.put(copy + std::string(ending), std::move(*bytes));
    }
    return readRows(copy, SQLITE_OPEN_READWRITE, files.name());
  } catch (const std::bad_alloc&) {
    return {.result = SQLITE_NOMEM};
  }
}

/// What is found of the fresh save of a move aside.
struct Fresh {
  enum class Kind {
    None,
    /// Its writing was cut short: nothing has been moved yet.
    HalfWritten,
    /// Written whole: a move is under way.
    Ready,
    /// It could not be read for another reason than damage, so it may be either.
    Unknown,
  };
  Kind kind = Kind::None;
  /// What it holds where it is ready, or why it could not be read.
  Reading reading;
};

/// Its first write makes its table before its rows, so only its checksum shows that the rows are
/// all there; a -journal beside it shows a write that was cut short.
Fresh findFresh(const fs::path& fresh) {
  const bool cutShort = isThere(beside(fresh, "-journal"));
  if (!cutShort && !isThere(fresh)) {
    return {};
  }
  // The game never makes a fresh save that is no file.
  if (cutShort || !isFile(fresh)) {
    return {.kind = Fresh::Kind::HalfWritten};
  }
  Reading reading = readAlone(fresh);
  const bool read = reading.result == SQLITE_DONE || isDamage(reading.result);
  const Fresh::Kind kind = !read                 ? Fresh::Kind::Unknown
                           : reading.checksummed ? Fresh::Kind::Ready
                                                 : Fresh::Kind::HalfWritten;
  return {.kind = kind, .reading = std::move(reading)};
}

/// A fresh save that was never written whole.
void removeFresh(const fs::path& fresh) {
  for (const fs::path& file : {beside(fresh, "-journal"), fresh}) {
    if (isThere(file)) {
      if (const int error = FolderCalls::current().remove(file); error != 0) {
        logging::debug("{} is left: {}", file.string(), std::strerror(error));
      }
    }
  }
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const {
  sqlite3_close(database);
}

SaveFile::SaveFile(fs::path folder) : folder_(std::move(folder)) {
  if (!folder_.empty()) {
    // A limit on the size of files then fails the write, as a full disk does, where it would end
    // the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (lockFolder()) {
      load();
    }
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
bool SaveFile::lockFolder() {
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
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) == 0) {
    return true;
  }
  const int refused = errno;
  const bool opened = lock_ >= 0;
  if (opened) {
    close(std::exchange(lock_, -1));
  }
  if (refused == EWOULDBLOCK) {
    throw DataFolderInUse(fmt::format("another Quillby is already using {}", shown(folder_)));
  }
  // A file system that keeps no locks at all (some network folders) is played unlocked, as it
  // always was: refusing it would never save there.
  if (opened && (refused == ENOLCK || refused == EOPNOTSUPP || refused == EINVAL)) {
    logging::debug("the save's folder {} takes no lock: {}", shown(folder_),
                   std::strerror(refused));
    return true;
  }
  // Unlocked, another game could write the same save, or move it aside under this one.
  leaveAsFound(std::strerror(refused));
  return false;
}

void SaveFile::load() {
  const fs::path file = folder_ / kFileName;
  if (finishCutMove()) {
    return;
  }
  if (hasNoFile(file)) {
    // Only a save that is a file is read, and then by itself.
    if (isFile(file)) {
      Reading alone = readAlone(file);
      if (alone.result != SQLITE_DONE) {
        logging::debug("the save read by itself: {}", sqlite3_errstr(alone.result));
      }
      values_ = std::move(alone.values);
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
    Reading alone = readAlone(file);
    values_ = std::move(alone.values);
    judge(alone.result);
    return;
  }
  // The journal of a killed game, or of another file, is played into a copy, so that the save and
  // its journal are left as they were found. The file may hold older values than these, or none of
  // them, until it is written whole.
  wholeStateDue_ = true;
  const auto unread = [](int result) { return !isDamage(result) && result != SQLITE_DONE; };
  Reading read = readCopy(file);
  if (unread(read.result) && journals.rollback) {
    // Without a copy a -journal cannot be read without playing it into the file, and it may be
    // another file's: the file alone is read, and both are kept aside as they were found.
    Reading alone = readAlone(file);
    if (alone.result != SQLITE_DONE) {
      logging::debug("the save read by itself: {}", sqlite3_errstr(alone.result));
    }
    values_ = std::move(alone.values);
    setAside("a journal beside the save could not be checked");
    return;
  }
  if (unread(read.result) && hasPages(file)) {
    // Without a copy, a -wal is read in place: closing without a checkpoint leaves it as it was
    // found, where a -journal would be played into the file.
    read = readRows(file.string(), SQLITE_OPEN_READWRITE);
  }
  const bool journalRead = !unread(read.result);
  if (!journalRead) {
    // Nor there, as in a read-only folder: the file alone, and the journal of a killed game is
    // missed.
    read = readAlone(file);
  }
  if (journalRead && read.result != SQLITE_DONE && !read.laidOut) {
    // The journal may be another file's, and the file whole by itself: then that is what is kept.
    Reading alone = readAlone(file);
    if (alone.result == SQLITE_DONE || read.values.empty()) {
      read.values = std::move(alone.values);
    }
  }
  // Rows laid out as the game writes them, with the journal, hold a killed game's last progress
  // even where a check fails after them.
  values_ = std::move(read.values);
  judge(read.result);
}

// A move aside writes its fresh save whole before it moves anything, and ends as that save takes
// the save's name. One that is still there is the move of a game that was killed on the way, and
// it is finished before anything is read: the save found beside it may be without its journals.
bool SaveFile::finishCutMove() {
  const fs::path fresh = folder_ / SaveMove::kFreshName;
  Fresh found = findFresh(fresh);
  if (found.kind == Fresh::Kind::Unknown) {
    // It may hold the only whole save there is, beside a save without its journals.
    leaveAsFound(sqlite3_errstr(found.reading.result));
    return true;
  }
  if (found.kind != Fresh::Kind::Ready) {
    // Nothing has been moved yet.
    removeFresh(fresh);
    SaveMove(folder_, SaveMove::Start::TakenUp).forgetSecondName();
    return false;
  }
  values_ = std::move(found.reading.values);
  setAside("the save was found damaged by a game that ended before it had replaced it");
  if (standing_ == Standing::Replaced) {
    // The save is the fresh one, and holds all these values.
    changed_.clear();
    wholeStateDue_ = false;
  }
  return true;
}

void SaveFile::judge(int result) {
  if (result == SQLITE_DONE) {
    return;
  }
  if (isDamage(result)) {
    setAside(findingOf(result));
    return;
  }
  leaveAsFound(sqlite3_errstr(result));
}

// Not a finding about the save, which the next start reads again.
void SaveFile::leaveAsFound(std::string_view reason) {
  values_.clear();
  changed_.clear();
  wholeStateDue_ = false;
  standing_ = Standing::LeftAsFound;
  troubleLogged_ = true;
  logging::error(
      "cannot read the save in {} ({}); it is left as it is, and nothing is saved until the game "
      "is started again",
      shown(folder_), reason);
}

void SaveFile::setAside(std::string_view finding) {
  if (!replace(finding)) {
    standing_ = Standing::InTheWay;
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
  const fs::path fresh = folder_ / SaveMove::kFreshName;
  // A fresh save that is there already may have begun to move, so it is never written again: it
  // takes the save's name, and the whole state is then saved there. One that cannot be read now is
  // left for a later try.
  const Fresh::Kind found = findFresh(fresh).kind;
  if (found == Fresh::Kind::Unknown) {
    logging::debug("the fresh save in {} cannot be read yet", shown(folder_));
    return false;
  }
  const bool ready = found == Fresh::Kind::Ready;
  if (!ready) {
    removeFresh(fresh);
    int result = openFile(fresh, "DELETE");
    if (result == SQLITE_OK) {
      result = writeChanges();
    }
    database_.reset();
    if (result != SQLITE_OK) {
      logging::debug("no fresh save is written in {}: {}", shown(folder_), sqlite3_errstr(result));
      removeFresh(fresh);
      return false;
    }
  }
  const SaveMove move(folder_, ready ? SaveMove::Start::TakenUp : SaveMove::Start::Afresh);
  if (!move.finish()) {
    // The fresh save stays, for a later try or the next start to finish the move.
    logging::debug("the save in {} is not replaced yet", shown(folder_));
    return false;
  }
  standing_ = Standing::Replaced;
  logging::error("{}; it was moved to {}, and what could be read of it is saved afresh", finding,
                 shown(move.aside()));
  if (!ready) {
    changed_.clear();
    wholeStateDue_ = false;
    savedSinceTrouble_ = true;
  }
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
  if (standing_ != Standing::Kept) {
    // The same read was found damaged before, and that has been said.
    logging::debug("{}", finding);
    return;
  }
  if (folder_.empty() || !anyIsThere(folder_ / kFileName, kEndings)) {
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
  if (standing_ == Standing::LeftAsFound) {
    return SQLITE_CANTOPEN;
  }
  if (standing_ == Standing::InTheWay) {
    if (!replace("the damaged save could be replaced at last")) {
      return SQLITE_READONLY;
    }
    return changed_.empty() ? SQLITE_OK : writeChanges();
  }
  const int result = writeChanges();
  // A file that this game made afresh and that refuses it all the same is not moved again.
  if (!isDamageFoundWriting(result, folder_) || standing_ == Standing::Replaced) {
    return result;
  }
  if (!replace("the save was found damaged while saving")) {
    standing_ = Standing::InTheWay;
    return result;
  }
  return changed_.empty() ? SQLITE_OK : writeChanges();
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
