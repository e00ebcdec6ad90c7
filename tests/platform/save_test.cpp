#include <fmt/ranges.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <ranges>
#include <thread>

#include "platform/storage/folder_calls.h"
#include "platform/storage/save_file.h"
#include "playtest/driver/temp_folder.h"
#include "support/save_killer.h"

// The compilers say so in different ways.
#if defined(__SANITIZE_ADDRESS__)
#define SANITIZED_BUILD
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SANITIZED_BUILD
#endif
#endif

namespace quillby {
namespace {

using logging::Level;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While this lives no file can grow, as on a full disk. The signal that the limit sends is the
/// game's to ignore.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

/// While this lives no copy of a save can be made, as when the memory runs out.
class NoRoomForACopy : public FolderCalls {
 public:
  NoRoomForACopy() { use(this); }
  ~NoRoomForACopy() override { use(nullptr); }
  std::optional<std::string> read(const std::filesystem::path& /*file*/) override {
    return std::nullopt;
  }
};

/// Notes each call on a save's folder by its kind, and makes it.
class FolderCallsNoted : public FolderCalls {
 public:
  FolderCallsNoted() { use(this); }
  ~FolderCallsNoted() override { use(nullptr); }
  FolderCallsNoted(const FolderCallsNoted&) = delete;
  FolderCallsNoted& operator=(const FolderCallsNoted&) = delete;

  int link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    calls.emplace_back("link");
    return FolderCalls::link(from, to);
  }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    calls.emplace_back("rename");
    return FolderCalls::rename(from, to);
  }
  int remove(const std::filesystem::path& file) override {
    calls.emplace_back("remove");
    return FolderCalls::remove(file);
  }
  int flush(const std::filesystem::path& folder) override {
    calls.emplace_back("flush");
    return FolderCalls::flush(folder);
  }

  std::vector<std::string> calls;
};

/// From now on this process can open only `left` more files, as when too many are open.
bool filesRunOutAfter(int left) {
  // The log is made before: under the sanitizers its first line reads files of their own.
  logging::write(logging::Level::Debug, "the files run out");
  // The lowest free number is the first that a file would take.
  const int free = dup(0);
  close(free);
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = free + left;
  return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

/// From now on this process can take only `room` more bytes of memory.
bool memoryRunsOutAfter(std::size_t room) {
  std::size_t pages = 0;
  if (std::ifstream("/proc/self/statm") >> pages; pages == 0) {
    return false;
  }
  rlimit limit{};
  getrlimit(RLIMIT_AS, &limit);
  limit.rlim_cur = pages * sysconf(_SC_PAGESIZE) + room;
  return setrlimit(RLIMIT_AS, &limit) == 0;
}

/// Runs `body` in a process of its own, once `setUp` has made it what the test needs, and gives
/// what it reports: empty when all went as it should, "skip" when `setUp` could not.
std::string inOwnProcess(const std::function<bool()>& setUp,
                         const std::function<std::string()>& body) {
  std::array<int, 2> report{};
  if (pipe(report.data()) != 0) {
    return "no pipe";
  }
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    const std::string said = setUp() ? body() : "skip";
    std::ignore = ::write(report[1], said.data(), said.size());
    _exit(0);
  }
  close(report[1]);
  std::string said;
  std::array<char, 256> chunk{};
  for (ssize_t got = 0; (got = read(report[0], chunk.data(), chunk.size())) > 0;) {
    said.append(chunk.data(), got);
  }
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  const bool ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return ended ? said : fmt::format("the process ended with status {}: {}", status, said);
}

/// Runs `body` in a process whose mounts no other process sees. Without the right to mount, the
/// test is skipped.
std::string withOwnMounts(const std::function<std::string()>& body) {
  return inOwnProcess(
      [] {
        return unshare(CLONE_NEWNS) == 0 &&
               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
      },
      body);
}

/// Runs `body` in a process that has no rights beyond an ordinary user's.
std::string asAnOrdinaryUser(const std::function<std::string()>& body) {
  constexpr uid_t kNobody = 65534;
  return inOwnProcess(
      [] { return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0); }, body);
}

/// Runs `statements` on a save as another program would, and gives SQLite's complaint, if any.
std::string changeWithSql(const std::filesystem::path& file, const char* statements) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  const bool done = sqlite3_exec(database, statements, nullptr, nullptr, nullptr) == SQLITE_OK;
  std::string complaint = done ? "" : sqlite3_errmsg(database);
  sqlite3_close(database);
  return complaint;
}

/// The files as a game killed after `statements` leaves them, or what went wrong.
std::string leaveAsKilledAfter(const std::filesystem::path& file, const char* statements) {
  namespace fs = std::filesystem;
  const TempFolder killed;
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  const bool done = sqlite3_exec(database, statements, nullptr, nullptr, nullptr) == SQLITE_OK;
  fs::copy(file.parent_path(), killed.path());
  sqlite3_close(database);
  fs::remove_all(file.parent_path());
  fs::copy(killed.path(), file.parent_path());
  return !done ? "not written" : fs::exists(file.string() + "-wal") ? "" : "no journal";
}

/// Puts beside `file` the hot journal of another database, whose owner was killed while it wrote
/// over its pages, so that SQLite would play it back at the next read.
std::string putForeignHotJournal(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  const TempFolder other;
  const auto foreign = other.path() / "other.sqlite";
  std::string complaint =
      changeWithSql(foreign,
                    "CREATE TABLE birds (name); INSERT INTO birds SELECT zeroblob(9000) FROM "
                    "(SELECT 1 UNION SELECT 2 UNION SELECT 3)");
  sqlite3* database = nullptr;
  sqlite3_open(foreign.c_str(), &database);
  sqlite3_exec(database, "PRAGMA cache_size=1; BEGIN; UPDATE birds SET name = zeroblob(9001)",
               nullptr, nullptr, nullptr);
  std::error_code error;
  fs::copy_file(foreign.string() + "-journal", file.string() + "-journal", error);
  sqlite3_close(database);
  return error ? error.message() : complaint;
}

/// Saves `values` in `folder` as the game does.
void saveIn(const std::filesystem::path& folder, const SaveFile::Values& values) {
  SaveFile save(folder);
  for (const auto& [key, value] : values) {
    save.set(key, value);
  }
}

/// The checksum that the game saves with `values`.
std::int64_t checksumSavedWith(const SaveFile::Values& values) {
  const TempFolder place;
  saveIn(place.path(), values);
  sqlite3* database = nullptr;
  sqlite3_open((place.path() / SaveFile::kFileName).c_str(), &database);
  sqlite3_stmt* row = nullptr;
  sqlite3_prepare_v2(database, "SELECT value FROM settings WHERE key = ?", -1, &row, nullptr);
  sqlite3_bind_text(row, 1, SaveFile::kChecksumKey, -1, nullptr);
  const std::int64_t checksum = sqlite3_step(row) == SQLITE_ROW ? sqlite3_column_int64(row, 0) : 0;
  sqlite3_finalize(row);
  sqlite3_close(database);
  return checksum;
}

/// A save of 5 coins whose -wal holds a killed game's 1,005, and fails only the checksum.
std::string saveWithKilledProgress(const std::filesystem::path& folder) {
  saveIn(folder, {{"coins", 5}, {"level", 3}});
  return leaveAsKilledAfter(folder / SaveFile::kFileName,
                            "UPDATE settings SET value = 1005 WHERE key = 'coins'");
}

/// Starts a game in `folder` and kills it just before its `call`th link, rename or removal;
/// whether it was killed.
bool startKilledBeforeFolderCall(const std::filesystem::path& folder, int call,
                                 bool linksRefused = false) {
  const pid_t game = fork();
  if (game == 0) {
    SaveKiller killer;
    if (linksRefused) {
      killer.refuseLinks();
    }
    killer.armFolderCall(1, call);
    const SaveFile save(folder);
    _exit(0);
  }
  int status = 0;
  waitpid(game, &status, 0);
  return WIFSIGNALED(status);
}

/// What a folder holds, by name, seen without opening anything that is not a file.
std::map<std::string, std::string> contentsOf(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const auto type = entry.symlink_status().type();
    contents[entry.path().filename().string()] =
        type == fs::file_type::symlink   ? "a link to " + fs::read_symlink(entry).string()
        : type == fs::file_type::regular ? "a file of " + readFile(entry).value_or("?")
        : type == fs::file_type::directory
            ? "a folder"
            : fmt::format("a file of type {}", static_cast<int>(type));
  }
  return contents;
}

/// What a folder holds, named as the first move aside names the save and its files.
std::map<std::string, std::string> asFirstAside(const std::map<std::string, std::string>& found) {
  std::map<std::string, std::string> aside;
  for (const auto& [name, content] : found) {
    aside[fmt::format("save-unreadable-1{}", name.substr(std::string_view("save").size()))] =
        content;
  }
  return aside;
}

/// A disk of its own at `folder`, of `size` bytes, that can be made read-only and writable again.
class SmallDisk {
 public:
  SmallDisk(std::filesystem::path folder, std::string_view size) : folder_(std::move(folder)) {
    mounted_ =
        mount("tmpfs", folder_.c_str(), "tmpfs", 0, fmt::format("size={}", size).c_str()) == 0;
  }
  [[nodiscard]] bool mounted() const { return mounted_; }
  bool remount(std::string_view options, bool readOnly) const {
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return mount(nullptr, folder_.c_str(), nullptr, flags, std::string(options).c_str()) == 0;
  }

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

#define REPORT_UNLESS(condition, ...)                                     \
  if (const bool held = (condition); !held) {                             \
    return fmt::format("line {}: ", __LINE__) + fmt::format(__VA_ARGS__); \
  }

class Saves : public testing::Test {
 protected:
  [[nodiscard]] EngineOptions options() const { return {.dataFolder = folder.path()}; }

  static std::vector<std::string> complaints() {
    auto lines = logging::take(Level::Error);
    std::ranges::copy(logging::take(Level::Warning), std::back_inserter(lines));
    return lines;
  }

  /// What a game would find if this one were killed now.
  [[nodiscard]] SaveFile::Values onDisk() const { return foundIn(folder.path()); }

  static SaveFile::Values foundIn(const std::filesystem::path& path) {
    const TempFolder copy;
    std::filesystem::copy(path, copy.path());
    return SaveFile(copy.path()).values();
  }

  /// A game in `place` is killed at moments drawn by the clock, and each kill leaves a whole frame.
  static void expectNoHalfFrame(const std::filesystem::path& place);

  /// Runs the test's body apart, and fails with what it reports.
  static void expectApart(const std::function<std::string()>& body) {
    const std::string report = withOwnMounts(body);
    if (report == "skip") {
      GTEST_SKIP() << "this machine gives no disk of a test's own";
    }
    EXPECT_EQ(report, "");
  }

  TempFolder folder;
};

/// Saves as its scene ends.
class LastWord : public Component {
 public:
  void onDestroy() override { store::setInt("closed", 1); }
};

TEST_F(Saves, ValuesComeBackWithTheirKinds) {
  const std::string awkward("it's\0\xc3\xa9;--", 10);
  {
    Engine engine(options());
    store::setInt("number", -7);
    store::setString("digits", "12");
    store::setString("awkward", awkward);
    store::setString("empty", "");
    store::setInt("removed", 1);
    engine.step();
    store::remove("removed");
    scenes::create("last").add<LastWord>();
  }
  const SaveFile::Values wanted{
      {"number", -7}, {"digits", "12"}, {"awkward", awkward}, {"empty", ""}, {"closed", 1}};
  EXPECT_EQ(onDisk(), wanted);

  Engine engine(options());
  store::removeAll();
  store::setInt("number", 2);
  engine.step();
  EXPECT_EQ(onDisk(), (SaveFile::Values{{"number", 2}}));
}

TEST_F(Saves, AKillNeverLeavesHalfAFrame) {
  namespace fs = std::filesystem;
  // SQLite keeps the journal of a linked save beside the file that the link leads to.
  const TempFolder elsewhere;
  const std::vector<std::pair<const char*, std::function<void(const fs::path&)>>> saves{
      {"a file", [](const fs::path&) {}},
      {"a link to a file in another folder", [&](const fs::path& place) {
         saveIn(elsewhere.path(), {{"coins", 0}, {"hammers", 0}});
         fs::create_symlink(elsewhere.path() / SaveFile::kFileName, place / SaveFile::kFileName);
       }}};
  for (const auto& [save, make] : saves) {
    SCOPED_TRACE(save);
    const TempFolder place;
    make(place.path());
    expectNoHalfFrame(place.path());
    EXPECT_FALSE(fs::exists(place.path() / "save-unreadable-1.sqlite"));
  }
}

void Saves::expectNoHalfFrame(const std::filesystem::path& place) {
  const EngineOptions options{.dataFolder = place};
  int purchases = 0;
  for (int round = 0; round < 12; ++round) {
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t game = fork();
    if (game == 0) {
      Engine engine(options);
      for (;; close(ready[1]), ready[1] = -1) {
        store::setInt("coins", store::getInt("coins") - 1);
        store::setInt("hammers", store::getInt("hammers") + 1);
        engine.step();
      }
    }
    close(ready[1]);
    char none = 0;
    EXPECT_EQ(read(ready[0], &none, 1), 0);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(370 * round));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const Engine engine(options);
    EXPECT_EQ(store::getInt("coins"), -store::getInt("hammers"));
    EXPECT_GT(store::getInt("hammers"), std::exchange(purchases, store::getInt("hammers")));
    EXPECT_THAT(complaints(), IsEmpty());
  }
}

TEST_F(Saves, UnreadableFilesAreMovedAsideAndNeverOverwritten) {
  const std::vector<std::string> junk{std::string(5000, 'a'), std::string(5000, 'b')};
  for (const std::string& bytes : junk) {
    ASSERT_TRUE(writeFile(folder.path() / SaveFile::kFileName, bytes));
    Engine engine(options());
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr(folder.path().string())));
    store::setInt("coins", 5);
  }
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    kept.push_back(readFile(entry).value_or(""));
  }
  EXPECT_THAT(kept, testing::IsSupersetOf(junk));
  EXPECT_EQ(onDisk(), (SaveFile::Values{{"coins", 5}}));
}

// The limit on the size of files that fakes the full disk would end a game that did not ignore its
// signal, so each game runs in a process of its own that leaves the signal as the system sets it.
TEST_F(Saves, AFullDiskIsLoggedOnceAndCaughtUpWith) {
  const TempFolder earlier;
  {
    // The last game was killed, so its progress is still in the journal.
    Engine engine({.dataFolder = earlier.path()});
    store::setInt("level", 9);
    engine.step();
    std::filesystem::copy(earlier.path(), folder.path());
  }
  for (const bool copied : {true, false}) {
    SCOPED_TRACE(copied ? "the journal read through a copy" : "no room for a copy");
    const TempFolder place;
    std::filesystem::copy(folder.path(), place.path());
    const std::string report = inOwnProcess(
        [] { return std::signal(SIGXFSZ, SIG_DFL) != SIG_ERR; },
        [&]() -> std::string {
          std::optional<NoRoomForACopy> noRoom;
          if (!copied) {
            noRoom.emplace();
          }
          // The disk is full from the start, which must not be mistaken for a damaged file.
          std::optional<FullDisk> full(std::in_place);
          Engine engine({.dataFolder = place.path()});
          noRoom.reset();
          for (int frame = 1; frame <= 300; ++frame) {
            store::setInt("coins", frame);
            engine.step();
          }
          full.reset();
          REPORT_UNLESS(store::getInt("level") == 9, "the journal was not read");
          const auto lines = complaints();
          REPORT_UNLESS(lines.size() == 1, "it said: {}", fmt::join(lines, " | "));
          for (int frame = 0; frame < 300; ++frame) {
            engine.step();
          }
          REPORT_UNLESS(foundIn(place.path()) == (SaveFile::Values{{"coins", 300}, {"level", 9}}),
                        "the game did not catch up");
          return "";
        });
    EXPECT_EQ(report, "");
  }
}

// A big save whose -wal holds a killed game's progress, read as the memory runs out at one point or
// another: where no copy can be made the -wal is read in place, and where even that fails the save
// is left as it is. The game never ends, and never takes the save for damaged.
TEST_F(Saves, MemoryRunningOutAsABigSaveIsReadIsNoDamage) {
#ifdef SANITIZED_BUILD
  GTEST_SKIP() << "the sanitizers take more room than a limit on memory leaves";
#endif
  const std::size_t pictureSize = std::size_t{48} << 20;
  {
    const TempFolder earlier;
    saveIn(earlier.path(), {{"coins", 5}, {"picture", std::string(pictureSize, 'p')}});
    // The last game was killed, so its progress is still in the journal.
    SaveFile killed(earlier.path());
    killed.set("coins", 1005);
    killed.commit();
    std::filesystem::copy(earlier.path(), folder.path());
  }
  const auto found = contentsOf(folder.path());
  int progressRead = 0;
  for (std::size_t room = 50; room <= 160; room += 10) {
    SCOPED_TRACE(fmt::format("{} MB of memory left", room));
    const TempFolder place;
    std::filesystem::copy(folder.path(), place.path());
    const std::string report = inOwnProcess(
        [&] { return memoryRunsOutAfter(room << 20); },
        [&]() -> std::string {
          try {
            const SaveFile save(place.path());
            const auto lines = complaints();
            if (save.values().empty()) {
              REPORT_UNLESS(
                  lines.size() == 1 && lines[0].find("left as it is") != std::string::npos,
                  "it said: {}", fmt::join(lines, " | "));
              return "left as it is";
            }
            const auto& values = save.values();
            REPORT_UNLESS(values.size() == 2 && values.at("coins") == SaveFile::Value(1005) &&
                              std::get<std::string>(values.at("picture")).size() == pictureSize,
                          "the killed game's progress was not read");
            REPORT_UNLESS(lines.empty(), "it said: {}", fmt::join(lines, " | "));
            return "read";
          } catch (const std::bad_alloc&) {
            return "the game ran out of memory";
          }
        });
    EXPECT_THAT(report, testing::AnyOf("read", "left as it is"));
    progressRead += report == "read" ? 1 : 0;
    EXPECT_TRUE(contentsOf(place.path()) == found) << "the save was changed";
  }
  EXPECT_GT(progressRead, 0);
}

TEST_F(Saves, NewTroubleIsLoggedOnceASaveHasGoneThroughAndAMinuteHasPassed) {
  Engine engine(options());
  int coins = 0;
  // Steps for `seconds` with a change in the first frame, and gives how many lines that logged.
  const auto play = [&](float seconds, bool diskFull) {
    std::optional<FullDisk> full;
    if (diskFull) {
      full.emplace();
    }
    store::setInt("coins", ++coins);
    for (int frame = 0; frame < static_cast<int>(seconds * Time::kFramesPerSecond); ++frame) {
      engine.step();
    }
    return complaints().size();
  };
  EXPECT_EQ(play(1, true), 1);
  // Freed, the next try saves. Then a quiet minute.
  EXPECT_EQ(play(3, false), 0);
  EXPECT_EQ(onDisk(), (SaveFile::Values{{"coins", 2}}));
  EXPECT_EQ(play(61, false), 0);
  EXPECT_EQ(play(1, true), 1) << "a new trouble";
  // A save that goes through while the trouble comes and goes does not end it.
  EXPECT_EQ(play(3, false), 0);
  EXPECT_EQ(play(10, false), 0);
  EXPECT_EQ(play(1, true), 0) << "the same trouble";
}

// The save is read by a name that SQLite takes apart, so a folder's name must reach it whole.
TEST_F(Saves, ASaveInAnAwkwardlyNamedFolderBesideAJournalThatIsNoFileIsReadAndMovedAside) {
  const auto awkward = folder.path() / "a?b#c%20d";
  {
    Engine engine({.dataFolder = awkward});
    store::setInt("coins", 5);
  }
  ASSERT_TRUE(std::filesystem::create_directory(awkward / "save.sqlite-wal"));
  EXPECT_EQ(SaveFile(awkward).values(), (SaveFile::Values{{"coins", 5}}));
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("save-unreadable-1.sqlite")));
  EXPECT_TRUE(std::filesystem::is_directory(awkward / "save-unreadable-1.sqlite-wal"));
  EXPECT_EQ(foundIn(awkward), (SaveFile::Values{{"coins", 5}}));
}

TEST_F(Saves, DamageFoundOnOpeningIsMovedAsideAndWhatCouldBeReadIsSavedOn) {
  const SaveFile::Values saved{{"global_item_a", 1},
                               {"global_item_coin_count", 112000},
                               {"global_item_d", 4},
                               {"global_item_level_num", 40}};
  struct Case {
    const char* damage;
    std::function<void(std::string&)> apply;
    SaveFile::Values readable;
  };
  // Where the first page keeps how many tables it lists.
  constexpr std::size_t kCellCount = 103;
  SaveFile::Values renamed = saved;
  renamed.erase("global_item_coin_count");
  renamed["global_item_zoin_count"] = 112000;
  const std::vector<Case> cases{
      // The page of the table keeps its first byte, so it reads as an empty table.
      {"cut to 4,097 bytes", [](std::string& bytes) { bytes.resize(4097); }, {}},
      {"three bits flipped in the coins' key",
       [](std::string& bytes) { bytes[bytes.find("global_item_coin_count") + 12] ^= 0x19; },
       renamed},
      // The first page says that it lists no table, as a file of a game killed in its very first
      // save would.
      {"the list of tables emptied",
       [](std::string& bytes) { bytes[kCellCount] = bytes[kCellCount + 1] = 0; },
       {}}};
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.damage);
    const TempFolder place;
    const auto file = place.path() / SaveFile::kFileName;
    saveIn(place.path(), saved);
    std::string bytes = readFile(file).value();
    damaged.apply(bytes);
    ASSERT_TRUE(writeFile(file, bytes));

    Engine engine({.dataFolder = place.path()});
    EXPECT_EQ(engine.saveFile().values(), damaged.readable);
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr("save-unreadable-1.sqlite")));
    EXPECT_TRUE(readFile(place.path() / "save-unreadable-1.sqlite") == bytes);
    store::setInt("global_item_coin_count", 7);
    engine.step();
    SaveFile::Values wanted = damaged.readable;
    wanted["global_item_coin_count"] = 7;
    EXPECT_EQ(foundIn(place.path()), wanted);
    EXPECT_THAT(complaints(), IsEmpty());
  }
}

// Each of these reads, or is opened, without a word from SQLite, yet the game cannot save to it:
// it is kept aside as it was found, with what SQLite keeps beside it, and later play is saved.
TEST_F(Saves, ASaveThatTheGameCannotWriteAsItIsKeptAsFound) {
  namespace fs = std::filesystem;
  const SaveFile::Values saved{{"global_item_a", 1},
                               {"global_item_coin_count", 112000},
                               {"global_item_d", 4},
                               {"global_item_level_num", 40}};
  SaveFile::Values renamed = saved;
  renamed.erase("global_item_coin_count");
  renamed["global_item_coin_counu"] = 112000;
  SaveFile::Values withNewer = saved;
  withNewer["global_item_e"] = 5;
  SaveFile::Values withRenamedChecksum = saved;
  withRenamedChecksum["save_chEcksum"] = checksumSavedWith(saved);
  const auto sql = [](const char* statements) {
    return [statements](const fs::path& file) { return changeWithSql(file, statements); };
  };
  const auto rebuilt = [](const char* table) {
    return [table](const fs::path& file) {
      return changeWithSql(
          file, fmt::format("CREATE TABLE rebuilt {}; INSERT INTO rebuilt SELECT key, value FROM "
                            "settings; DROP TABLE settings; ALTER TABLE rebuilt RENAME TO settings",
                            table)
                    .c_str());
    };
  };
  const auto replaced = [](const std::function<bool(const fs::path&)>& make) {
    return [make](const fs::path& file) {
      return fs::remove(file) && make(file) ? "" : std::string("cannot replace the save");
    };
  };
  SaveFile::Values progressed = saved;
  progressed["global_item_coin_count"] = 8888;
  progressed["global_item_level_num"] = 20;
  progressed["other_program"] = "x";
  struct Case {
    const char* damage;
    std::function<std::string(const fs::path& file)> apply;
    SaveFile::Values readable;
    /// No copy of the save can be made.
    bool noRoomForACopy = false;
  };
  const std::vector<Case> cases{
      {"a column more than the game writes", sql("ALTER TABLE settings ADD COLUMN note"), saved},
      {"a STRICT column", rebuilt("(key TEXT PRIMARY KEY, value INTEGER NOT NULL) STRICT"), saved},
      {"a CHECK", rebuilt("(key TEXT PRIMARY KEY, value CHECK (typeof(value) = 'integer'))"),
       saved},
      {"a trigger that aborts",
       sql("CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no'); END"),
       saved},
      {"settings as a view",
       sql("ALTER TABLE settings RENAME TO kept; CREATE VIEW settings AS SELECT * FROM kept"),
       saved},
      {"a folder named save.sqlite-wal",
       [](const fs::path& file) {
         return fs::create_directory(file.string() + "-wal") ? "" : "no folder";
       },
       saved},
      {"a folder named save.sqlite-shm",
       [](const fs::path& file) {
         return fs::create_directory(file.string() + "-shm") ? "" : "no folder";
       },
       saved},
      {"a link to /dev/null",
       replaced([](const fs::path& file) {
         std::error_code error;
         fs::create_symlink("/dev/null", file, error);
         return !error;
       }),
       {}},
      {"a fifo",
       replaced([](const fs::path& file) { return mkfifo(file.c_str(), S_IRUSR | S_IWUSR) == 0; }),
       {}},
      {"another database's journal beside it",
       [](const fs::path& file) {
         const TempFolder other;
         const auto foreign = other.path() / "other.sqlite";
         sqlite3* database = nullptr;
         sqlite3_open(foreign.c_str(), &database);
         sqlite3_exec(database,
                      "PRAGMA journal_mode=WAL; CREATE TABLE birds (name); "
                      "INSERT INTO birds VALUES ('wren')",
                      nullptr, nullptr, nullptr);
         std::error_code error;
         fs::copy_file(foreign.string() + "-wal", file.string() + "-wal", error);
         sqlite3_close(database);
         return error ? error.message() : "";
       },
       saved},
      {"another database's hot journal beside it", putForeignHotJournal, saved},
      // The journal is never played into the save where it cannot be checked.
      {"another database's hot journal beside it, and no room for a copy", putForeignHotJournal,
       saved, true},
      {"a column more, and a killed game's journal beside it",
       [&](const fs::path& file) {
         const std::string complaint = changeWithSql(file, "ALTER TABLE settings ADD COLUMN note");
         return complaint +
                leaveAsKilledAfter(file, "INSERT INTO settings VALUES ('global_item_e', 5, NULL)");
       },
       withNewer},
      // The file alone reads sound, but the killed game's progress is in the journal.
      {"a killed game's journal that holds a row of another program",
       [&](const fs::path& file) {
         return leaveAsKilledAfter(
             file,
             "BEGIN; UPDATE settings SET value = 8888 WHERE key = "
             "'global_item_coin_count'; UPDATE settings SET value = 20 WHERE key = "
             "'global_item_level_num'; INSERT INTO settings VALUES "
             "('other_program', 'x'); COMMIT");
       },
       progressed},
      // The order of the keys holds, so SQLite's own check passes.
      {"one bit flipped in the coins' key",
       [](const fs::path& file) {
         std::string bytes = readFile(file).value();
         bytes[bytes.find("global_item_coin_count") + 21] ^= 0x01;
         return writeFile(file, bytes) ? "" : "not written";
       },
       renamed},
      // The save then reads as one written before checksums, but for its header.
      {"one bit flipped in the checksum's key",
       [](const fs::path& file) {
         std::string bytes = readFile(file).value();
         bytes[bytes.find(SaveFile::kChecksumKey) + 7] ^= 0x20;
         return writeFile(file, bytes) ? "" : "not written";
       },
       withRenamedChecksum},
  };
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.damage);
    const TempFolder place;
    const auto file = place.path() / SaveFile::kFileName;
    saveIn(place.path(), saved);
    ASSERT_EQ(damaged.apply(file), "");
    const std::map<std::string, std::string> aside = asFirstAside(contentsOf(place.path()));
    const auto expectKeptAside = [&] {
      std::map<std::string, std::string> kept = contentsOf(place.path());
      std::erase_if(kept, [](const auto& entry) { return entry.first.starts_with("save."); });
      EXPECT_EQ(kept, aside);
    };
    {
      std::optional<NoRoomForACopy> noRoom;
      if (damaged.noRoomForACopy) {
        noRoom.emplace();
      }
      Engine engine({.dataFolder = place.path()});
      noRoom.reset();
      EXPECT_THAT(complaints(), ElementsAre(HasSubstr("save-unreadable-1.sqlite")));
      EXPECT_EQ(engine.saveFile().values(), damaged.readable);
      expectKeptAside();
      store::setInt("global_item_coin_count", 7);
      engine.step();
    }
    const Engine engine({.dataFolder = place.path()});
    SaveFile::Values wanted = damaged.readable;
    wanted["global_item_coin_count"] = 7;
    EXPECT_EQ(engine.saveFile().values(), wanted);
    EXPECT_THAT(complaints(), IsEmpty());
    expectKeptAside();
  }
}

TEST_F(Saves, ASaveWrittenWithoutAChecksumOpensAsItIs) {
  const auto file = folder.path() / SaveFile::kFileName;
  ASSERT_EQ(changeWithSql(file,
                          "PRAGMA journal_mode=WAL; CREATE TABLE IF NOT EXISTS settings (key TEXT "
                          "PRIMARY KEY, value NOT NULL) WITHOUT ROWID; INSERT INTO settings VALUES "
                          "('coins', 5), ('name', 'Posy')"),
            "");
  for (int run = 0; run < 2; ++run) {
    Engine engine(options());
    EXPECT_EQ(engine.saveFile().values(), (SaveFile::Values{{"coins", 5 + run}, {"name", "Posy"}}));
    store::setInt("coins", 6);
    engine.step();
  }
  EXPECT_THAT(complaints(), IsEmpty());
  EXPECT_EQ(contentsOf(folder.path()).size(), 1);
}

TEST_F(Saves, AWriteThatTheSaveRefusesIsNeverCountedAsSaved) {
  const std::vector<const char*> refusals{
      "ALTER TABLE settings ADD COLUMN note",
      "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'no'); END"};
  for (const char* refusal : refusals) {
    SCOPED_TRACE(refusal);
    const TempFolder place;
    {
      SaveFile save(place.path());
      save.set("level", 3);
    }
    Engine engine({.dataFolder = place.path()});
    // Changed after it was read.
    ASSERT_EQ(changeWithSql(place.path() / SaveFile::kFileName, refusal), "");
    store::setInt("coins", 6);
    engine.step();
    EXPECT_THAT(complaints(), ElementsAre(HasSubstr("found damaged while saving")));
    EXPECT_EQ(foundIn(place.path()), (SaveFile::Values{{"coins", 6}, {"level", 3}}));
  }
}

// Only a full disk and a folder that cannot be written are passing trouble.
TEST_F(Saves, ASaveFileThatMayOnlyBeReadInAWritableFolderIsKeptAside) {
  namespace fs = std::filesystem;
  saveIn(folder.path(), {{"coins", 5}});
  const auto file = folder.path() / SaveFile::kFileName;
  const auto found = readFile(file);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder.path(), fs::perms::all);
  const std::string report = asAnOrdinaryUser([&]() -> std::string {
    {
      SaveFile save(folder.path());
      REPORT_UNLESS(save.values() == (SaveFile::Values{{"coins", 5}}), "the save was not read");
      save.set("coins", 6);
      save.commit();
      const auto lines = complaints();
      REPORT_UNLESS(lines.size() == 1 && lines[0].find("save-unreadable-1") != std::string::npos,
                    "it said: {}", fmt::join(lines, " | "));
    }
    REPORT_UNLESS(SaveFile(folder.path()).values() == (SaveFile::Values{{"coins", 6}}),
                  "later play was not saved");
    REPORT_UNLESS(complaints().empty(), "more was said");
    return "";
  });
  if (report == "skip") {
    GTEST_SKIP() << "this machine gives no ordinary user";
  }
  EXPECT_EQ(report, "");
  EXPECT_EQ(readFile(folder.path() / "save-unreadable-1.sqlite"), found);
}

// A save that cannot be opened or read, though sound, is left alone and read at the next start.
TEST_F(Saves, ASaveThatCannotBeReadForAnotherReasonThanDamageIsLeftAsItIs) {
  namespace fs = std::filesystem;
  const auto file = folder.path() / SaveFile::kFileName;
  struct Case {
    const char* reason;
    std::function<bool()> setUp;
  };
  const std::vector<Case> cases{
      {"a save that the player may not read",
       [&] {
         fs::permissions(file, fs::perms::none);
         constexpr uid_t kNobody = 65534;
         return geteuid() != 0 || (setgid(kNobody) == 0 && setuid(kNobody) == 0);
       }},
      {"too many open files", [] { return filesRunOutAfter(0); }},
  };
  fs::permissions(folder.path(), fs::perms::all);
  for (const Case& trouble : cases) {
    SCOPED_TRACE(trouble.reason);
    saveIn(folder.path(), {{"coins", 5}});
    const auto found = contentsOf(folder.path());
    const std::string report = inOwnProcess(trouble.setUp, [&]() -> std::string {
      for (int start = 1; start <= 2; ++start) {
        SaveFile save(folder.path());
        REPORT_UNLESS(save.values().empty(), "start {} read the save", start);
        save.set("coins", 6);
        save.commit();
        const auto lines = complaints();
        REPORT_UNLESS(lines.size() == 1 && lines[0].find("left as it is") != std::string::npos,
                      "start {} said: {}", start, fmt::join(lines, " | "));
      }
      return "";
    });
    if (report == "skip") {
      GTEST_SKIP() << "this machine gives no ordinary user";
    }
    EXPECT_EQ(report, "");
    EXPECT_EQ(contentsOf(folder.path()), found);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(SaveFile(folder.path()).values(), (SaveFile::Values{{"coins", 5}}));
  }
}

// The fresh save of a move that a kill cut short may be the only whole save there is: a start that
// cannot read it, or cannot lock the folder to read it alone, leaves the folder as it is, with one
// line, and the next start finishes the move.
TEST_F(Saves, AMoveCutShortIsLeftAsItIsByAStartThatCannotReadItsFreshSave) {
  namespace fs = std::filesystem;
  struct Case {
    const char* reason;
    /// The files that the start can still open: the folder's lock takes one.
    int filesLeft;
  };
  const std::vector<Case> cases{{"no file left for the folder's lock", 0},
                                {"no file left for the fresh save", 1}};
  for (const Case& trouble : cases) {
    SCOPED_TRACE(trouble.reason);
    const TempFolder place;
    ASSERT_EQ(saveWithKilledProgress(place.path()), "");
    const std::map<std::string, std::string> aside = asFirstAside(contentsOf(place.path()));
    // After the link and the -wal's rename, before the -shm's.
    ASSERT_TRUE(startKilledBeforeFolderCall(place.path(), 3));
    complaints();
    const auto cut = contentsOf(place.path());
    ASSERT_TRUE(cut.contains("save-fresh.sqlite"));
    const std::string report = inOwnProcess(
        [&] { return filesRunOutAfter(trouble.filesLeft); },
        [&]() -> std::string {
          const SaveFile save(place.path());
          REPORT_UNLESS(save.values().empty(), "the save was read");
          const auto lines = complaints();
          REPORT_UNLESS(lines.size() == 1 && lines[0].find("left as it is") != std::string::npos,
                        "it said: {}", fmt::join(lines, " | "));
          return "";
        });
    EXPECT_EQ(report, "");
    EXPECT_EQ(contentsOf(place.path()), cut);
    {
      SaveFile save(place.path());
      EXPECT_EQ(save.values(), (SaveFile::Values{{"coins", 1005}, {"level", 3}}));
      EXPECT_THAT(complaints(), ElementsAre(HasSubstr("save-unreadable-1.sqlite")));
      save.set("coins", 6);
    }
    std::map<std::string, std::string> kept = contentsOf(place.path());
    std::erase_if(kept, [](const auto& entry) { return entry.first.starts_with("save."); });
    EXPECT_EQ(kept, aside);
    EXPECT_EQ(SaveFile(place.path()).values(), (SaveFile::Values{{"coins", 6}, {"level", 3}}));
  }
}

// Whenever the game is killed once it has found the save damaged, before any write or flush of the
// fresh save and any link, rename or removal of the move aside, the next start finds either the
// damaged save with its journals or what could be read of it saved afresh, finishes what was begun,
// and says so once. What is aside is what was found.
TEST_F(Saves, AKillJustAfterDamageIsFoundLeavesTheSaveOrWhatCouldBeReadOfIt) {
  namespace fs = std::filesystem;
  const SaveFile::Values saved{{"coins", 5}, {"level", 3}};
  SaveFile::Values progressed = saved;
  progressed["coins"] = 1005;
  SaveFile::Values played = saved;
  played["coins"] = 7;
  const auto columnMore = [](const fs::path& place) {
    return changeWithSql(place / SaveFile::kFileName, "ALTER TABLE settings ADD COLUMN note");
  };
  using Ends = std::function<void()>;
  const auto readAndEnd = [](const fs::path& place, SaveKiller&, const Ends& ends) {
    const SaveFile save(place);
    ends();
  };
  struct Case {
    const char* found;
    /// Damages the save before the game starts, and gives what went wrong.
    std::function<std::string(const fs::path& place)> damage;
    /// Runs a game, which calls `ends` at the end of the frame that finds the damage, while it
    /// runs.
    std::function<void(const fs::path&, SaveKiller&, const Ends& ends)> play;
    std::vector<SaveFile::Values> kept;
    /// The game finds the save as the test left it.
    bool asLeft = true;
  };
  const std::vector<Case> cases{
      {"a column more, when the save is read", columnMore, readAndEnd, {saved}},
      // The killed game's progress is what is kept.
      {"a killed game's -wal that fails the checksum",
       [](const fs::path& place) {
         return leaveAsKilledAfter(place / SaveFile::kFileName,
                                   "UPDATE settings SET value = 1005 WHERE key = 'coins'");
       },
       readAndEnd,
       {progressed}},
      {"a killed game's -wal, and the file alone damaged too",
       [&](const fs::path& place) {
         return columnMore(place) +
                leaveAsKilledAfter(place / SaveFile::kFileName,
                                   "UPDATE settings SET value = 1005 WHERE key = 'coins'");
       },
       readAndEnd,
       {progressed}},
      {"another file's hot -journal",
       [](const fs::path& place) { return putForeignHotJournal(place / SaveFile::kFileName); },
       readAndEnd,
       {saved}},
      {"a column more, while saving",
       [](const fs::path&) { return std::string(); },
       [&](const fs::path& place, SaveKiller& killer, const Ends& ends) {
         SaveFile save(place);
         columnMore(place);
         killer.frameEnded();
         save.set("coins", 7);
         save.commit();
         ends();
       },
       {saved, played},
       false},
  };
  for (const Case& damaged : cases) {
    for (const bool linksRefused : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", damaged.found, linksRefused ? ", links refused" : ""));
      const auto prepared = [&](const fs::path& place) {
        saveIn(place, saved);
        return damaged.damage(place);
      };
      // The same folder for the next start.
      const auto sameKindOfFolder = [&](std::optional<SaveKiller>& calls) {
        if (linksRefused) {
          calls.emplace().refuseLinks();
        }
      };
      int writes = 0;
      int calls = 0;
      std::int64_t frame = 0;
      {
        const TempFolder place;
        ASSERT_EQ(prepared(place.path()), "");
        SaveKiller counter;
        if (linksRefused) {
          counter.refuseLinks();
        }
        damaged.play(place.path(), counter, [&] {
          frame = counter.frame();
          writes = counter.writesThisFrame();
          calls = counter.folderCallsThisFrame();
        });
      }
      complaints();
      ASSERT_GT(writes, 0) << "nothing was saved afresh";
      ASSERT_GT(calls, 1) << "nothing was moved";
      // Before each write and each call on the folder, and after the last of them.
      std::vector<std::pair<int, int>> kills;
      for (int write = 1; write <= writes + 1; ++write) {
        kills.emplace_back(write, 0);
      }
      for (int call = 1; call <= calls; ++call) {
        kills.emplace_back(0, call);
      }
      const TempFolder temporary;
      // A game killed in the given frame before the given write or call on the folder, in a
      // process of its own; whether it was killed.
      const auto killed = [&](std::int64_t inFrame, int write, int call,
                              const std::function<void(SaveKiller&)>& play) {
        const pid_t game = fork();
        if (game == 0) {
          setenv("TMPDIR", temporary.path().c_str(), 1);
          SaveKiller killer;
          if (linksRefused) {
            killer.refuseLinks();
          }
          if (call > 0) {
            killer.armFolderCall(inFrame, call);
          } else {
            killer.arm(inFrame, write);
          }
          play(killer);
          _exit(0);
        }
        int status = 0;
        waitpid(game, &status, 0);
        return WIFSIGNALED(status);
      };
      for (const auto& [write, call] : kills) {
        // Where the move was under way, the next start too is killed before each of its calls
        // on the folder, as it finishes the move, until it makes no more.
        for (int again = 0; again == 0 || call > 0; ++again) {
          SCOPED_TRACE(fmt::format("killed before {} {} of {}{}", call > 0 ? "call" : "write",
                                   call > 0 ? call : write, call > 0 ? calls : writes,
                                   again > 0 ? fmt::format(", then before call {}", again) : ""));
          const TempFolder place;
          ASSERT_EQ(prepared(place.path()), "");
          const std::map<std::string, std::string> aside = asFirstAside(contentsOf(place.path()));
          ASSERT_TRUE(killed(frame, write, call, [&](SaveKiller& killer) {
            damaged.play(place.path(), killer, [&] { killer.frameEnded(); });
          }));
          if (again > 0 &&
              !killed(1, 0, again, [&](SaveKiller&) { const SaveFile next(place.path()); })) {
            break;
          }
          EXPECT_TRUE(fs::is_empty(temporary.path())) << "a copy is left";
          {
            std::optional<SaveKiller> folderCalls;
            sameKindOfFolder(folderCalls);
            const SaveFile next(place.path());
            EXPECT_THAT(damaged.kept, testing::Contains(next.values()));
            const auto lines = complaints();
            if (write > writes) {
              EXPECT_THAT(lines, IsEmpty()) << "the game that was killed said it";
            } else {
              // A start killed as it finishes the move is killed before it says so.
              EXPECT_THAT(lines, ElementsAre(HasSubstr("save-unreadable-1.sqlite")));
            }
          }
          std::map<std::string, std::string> kept = contentsOf(place.path());
          EXPECT_TRUE(kept.contains("save.sqlite"));
          std::erase_if(kept, [](const auto& entry) { return entry.first.starts_with("save."); });
          // Named only, as the files are long.
          const auto names = [](const std::map<std::string, std::string>& files) {
            return fmt::format("{}", fmt::join(std::views::keys(files), ", "));
          };
          if (damaged.asLeft) {
            EXPECT_TRUE(kept == aside) << names(kept) << " is not what was found, " << names(aside);
          } else {
            EXPECT_THAT(names(kept), testing::MatchesRegex("save-unreadable-1[.][-a-z, .1-]*"));
          }
        }
      }
    }
  }
}

// A move cut short just after the save got its second name, by a build that then lost its fresh
// save: no move is under way, so the name is taken back, and a damaged save is moved aside once.
TEST_F(Saves, ASecondNameOfTheSaveWithoutAFreshSaveIsTakenBack) {
  namespace fs = std::filesystem;
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "a damaged save" : "a sound save");
    const TempFolder place;
    const auto file = place.path() / SaveFile::kFileName;
    saveIn(place.path(), {{"coins", 5}});
    if (damaged) {
      ASSERT_EQ(changeWithSql(file, "ALTER TABLE settings ADD COLUMN note"), "");
    }
    const std::string found = readFile(file).value();
    fs::create_hard_link(file, place.path() / "save-unreadable-1.sqlite");
    {
      SaveFile save(place.path());
      EXPECT_EQ(save.values(), (SaveFile::Values{{"coins", 5}}));
      save.set("coins", 6);
    }
    if (damaged) {
      EXPECT_THAT(complaints(), ElementsAre(HasSubstr("save-unreadable-1.sqlite")));
      EXPECT_EQ(readFile(place.path() / "save-unreadable-1.sqlite"), found);
    } else {
      EXPECT_THAT(complaints(), IsEmpty());
    }
    // Nothing that was moved aside changes as the game saves.
    EXPECT_EQ(fs::exists(place.path() / "save-unreadable-1.sqlite"), damaged);
    EXPECT_FALSE(fs::exists(place.path() / "save-unreadable-2.sqlite"));
    EXPECT_EQ(SaveFile(place.path()).values(), (SaveFile::Values{{"coins", 6}}));
  }
}

// What a player leaves who deleted an older aside but not the journal beside it. The folder cannot
// tell that journal from one that a move put there, and SQLite would play it into a save aside
// beside it, so a save found damaged goes to the next number at which nothing is there, also where
// the move is cut short once the save has its second name there, or its first file there where
// links are refused.
TEST_F(Saves, AnOlderAsideWhoseFileWasTakenAwayLeavesTheNextMoveItsOwnNumber) {
  namespace fs = std::filesystem;
  struct Case {
    const char* found;
    std::function<std::string(const fs::path& file)> damage;
    SaveFile::Values readable;
    bool wal;
  };
  const std::vector<Case> cases{
      {"a killed game's -wal that fails the checksum",
       [](const fs::path& file) {
         return leaveAsKilledAfter(file, "UPDATE settings SET value = 1005 WHERE key = 'coins'");
       },
       {{"coins", 1005}},
       true},
      {"a save damaged by itself",
       [](const fs::path& file) {
         return changeWithSql(file, "ALTER TABLE settings ADD COLUMN note");
       },
       {{"coins", 5}},
       false},
  };
  struct Cut {
    const char* when;
    /// The call on the folder before which the move is cut short, or 0.
    int call;
    bool linksRefused;
  };
  const std::vector<Cut> cuts{
      {"", 0, false},
      {", the move cut short after the link", 2, false},
      {", links refused, the move cut short after the first rename", 3, true}};
  for (const Case& damaged : cases) {
    for (const Cut& cut : cuts) {
      SCOPED_TRACE(fmt::format("{}{}", damaged.found, cut.when));
      const TempFolder place;
      const auto file = place.path() / SaveFile::kFileName;
      saveIn(place.path(), {{"coins", 5}});
      ASSERT_EQ(damaged.damage(file), "");
      const auto stray = place.path() / "save-unreadable-1.sqlite-wal";
      ASSERT_TRUE(writeFile(stray, "left behind"));
      if (cut.call > 0) {
        ASSERT_TRUE(startKilledBeforeFolderCall(place.path(), cut.call, cut.linksRefused));
        complaints();
      }
      std::optional<SaveKiller> sameKindOfFolder;
      if (cut.linksRefused) {
        sameKindOfFolder.emplace().refuseLinks();
      }
      {
        SaveFile save(place.path());
        EXPECT_EQ(save.values(), damaged.readable);
        save.set("coins", 6);
      }
      EXPECT_THAT(complaints(), ElementsAre(HasSubstr("save-unreadable-2.sqlite")));
      EXPECT_EQ(readFile(stray), "left behind");
      EXPECT_FALSE(fs::exists(place.path() / "save-unreadable-1.sqlite"));
      EXPECT_TRUE(fs::exists(place.path() / "save-unreadable-2.sqlite"));
      EXPECT_EQ(fs::exists(place.path() / "save-unreadable-2.sqlite-wal"), damaged.wal);
      EXPECT_EQ(SaveFile(place.path()).values(), (SaveFile::Values{{"coins", 6}}));
    }
  }
}

// A power cut cannot be made in a test: what is tested is that the folder's names are written to
// the disk once the fresh save is whole, before the save's own name is given up, and at the end.
TEST_F(Saves, TheFolderIsFlushedBeforeAndAfterAMoveAside) {
  saveIn(folder.path(), {{"coins", 5}});
  ASSERT_EQ(
      changeWithSql(folder.path() / SaveFile::kFileName, "ALTER TABLE settings ADD COLUMN note"),
      "");
  FolderCallsNoted noted;
  const SaveFile save(folder.path());
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("save-unreadable-1.sqlite")));
  EXPECT_THAT(noted.calls, ElementsAre("flush", "link", "rename", "flush"));
}

TEST_F(Saves, AKillDuringTheVeryFirstSaveLeavesASoundSave) {
  const SaveFile::Values first{{"coins", 5}};
  const auto saveOnce = [&](const std::filesystem::path& place) {
    SaveFile save(place);
    for (const auto& [key, value] : first) {
      save.set(key, value);
    }
    save.commit();
  };
  int writes = 0;
  {
    const TempFolder place;
    const SaveKiller counter;
    saveOnce(place.path());
    writes = counter.writesThisFrame();
  }
  ASSERT_GT(writes, 2);
  // Before each of its writes, and after the last.
  for (int write = 1; write <= writes + 1; ++write) {
    SCOPED_TRACE(fmt::format("killed before write {} of {}", write, writes));
    const TempFolder place;
    const pid_t game = fork();
    if (game == 0) {
      SaveKiller killer;
      killer.arm(1, write);
      saveOnce(place.path());
      killer.frameEnded();
      _exit(0);
    }
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    const SaveFile::Values found = foundIn(place.path());
    EXPECT_THAT(complaints(), IsEmpty());
    if (write > writes) {
      EXPECT_EQ(found, first);
    } else {
      EXPECT_TRUE(found.empty() || found == first);
    }
    EXPECT_FALSE(std::filesystem::exists(place.path() / "save-unreadable-1.sqlite"));
  }
}

TEST_F(Saves, DamageFoundWhileSavingIsMovedAsideAndTheWholeStateSaved) {
  {
    SaveFile save(folder.path());
    save.set("level", 3);
    save.set("coins", 5);
  }
  Engine engine(options());
  // Damaged after it was read, as by a failing disk.
  std::string bytes = readFile(folder.path() / SaveFile::kFileName).value();
  bytes.resize(4097);
  ASSERT_TRUE(writeFile(folder.path() / SaveFile::kFileName, bytes));
  store::setInt("coins", 6);
  engine.step();
  EXPECT_THAT(complaints(), ElementsAre(HasSubstr("found damaged while saving")));
  EXPECT_EQ(onDisk(), (SaveFile::Values{{"coins", 6}, {"level", 3}}));
}

TEST_F(Saves, NumbersWiderThan32BitsAreReadWhole) {
  const std::int64_t wide = 3'000'000'000;
  const std::int64_t wrapsToSeven = (std::int64_t{1} << 32) + 7;
  {
    SaveFile save(folder.path());
    save.set("coins", wide);
    save.set("hearts", wrapsToSeven);
    save.set("debt", -wide);
  }
  const Engine engine(options());
  EXPECT_EQ(store::findNumber("coins"), wide);
  EXPECT_EQ(store::findNumber("hearts"), wrapsToSeven);
  // Those that ask for 32 bits get the nearest that fits, never a wrapped number.
  EXPECT_EQ(store::getInt("hearts"), std::numeric_limits<int>::max());
  EXPECT_EQ(store::getInt("debt"), std::numeric_limits<int>::min());
}

TEST_F(Saves, AfterAKillAReadOnlyFolderShowsTheJournalAndIsLaterWrittenWhole) {
  expectApart([&]() -> std::string {
    const SmallDisk disk(folder.path(), "4m");
    REPORT_UNLESS(disk.mounted(), "no disk");
    {
      const TempFolder earlier;
      {
        Engine before({.dataFolder = earlier.path()});
        store::setInt("coins", 10000);
        store::setInt("boosters", 0);
      }
      // Three boosters bought, still in the journal when the game was killed.
      Engine killed({.dataFolder = earlier.path()});
      store::setInt("coins", 7000);
      store::setInt("boosters", 3);
      killed.step();
      std::filesystem::copy(earlier.path(), folder.path());
    }
    REPORT_UNLESS(disk.remount("", true), "no read-only disk");
    Engine engine(options());
    const SaveFile::Values bought{{"boosters", 3}, {"coins", 7000}};
    REPORT_UNLESS(engine.saveFile().values() == bought, "the journal was not read");
    store::setInt("coins", 7100);
    engine.step();
    REPORT_UNLESS(complaints().size() == 1, "a read-only folder was not logged once");

    REPORT_UNLESS(disk.remount("", false), "no writable disk");
    for (int frame = 0; frame < 300; ++frame) {
      engine.step();
    }
    const SaveFile::Values found = onDisk();
    REPORT_UNLESS(found == engine.saveFile().values(), "the folder holds {} coins and {} boosters",
                  std::get<std::int64_t>(found.at("coins")),
                  std::get<std::int64_t>(found.at("boosters")));
    REPORT_UNLESS(complaints().empty(), "more was logged");
    return "";
  });
}

// A move aside cut short between two renames, in a folder that is then read-only: the game plays
// with what the fresh save holds, the killed game's progress in the -wal, and finishes the move
// once it can.
TEST_F(Saves, AMoveAsideCutShortInAReadOnlyFolderIsFinishedLater) {
  expectApart([&]() -> std::string {
    const SmallDisk disk(folder.path(), "4m");
    REPORT_UNLESS(disk.mounted(), "no disk");
    {
      const TempFolder earlier;
      REPORT_UNLESS(saveWithKilledProgress(earlier.path()).empty(), "no journal");
      std::filesystem::copy(earlier.path(), folder.path());
    }
    const auto found = contentsOf(folder.path());
    // After the link and the -wal's rename, before the -shm's.
    REPORT_UNLESS(startKilledBeforeFolderCall(folder.path(), 3), "the game was not killed");
    REPORT_UNLESS(std::filesystem::exists(folder.path() / "save-unreadable-1.sqlite-wal") &&
                      std::filesystem::exists(folder.path() / "save.sqlite-shm"),
                  "the move was not cut between the renames");
    complaints();
    REPORT_UNLESS(disk.remount("", true), "no read-only disk");
    {
      Engine engine(options());
      REPORT_UNLESS(store::getInt("coins") == 1005, "the game has {} coins",
                    store::getInt("coins"));
      store::setInt("level", 4);
      engine.step();
      auto lines = complaints();
      REPORT_UNLESS(lines.size() == 1 && lines[0].find("cannot be replaced") != std::string::npos,
                    "it said: {}", fmt::join(lines, " | "));
      REPORT_UNLESS(disk.remount("", false), "no writable disk");
      for (int frame = 0; frame < 300; ++frame) {
        engine.step();
      }
      lines = complaints();
      REPORT_UNLESS(
          lines.size() == 1 && lines[0].find("save-unreadable-1.sqlite") != std::string::npos,
          "it said: {}", fmt::join(lines, " | "));
    }
    REPORT_UNLESS(onDisk() == (SaveFile::Values{{"coins", 1005}, {"level", 4}}),
                  "the game did not save on");
    const std::map<std::string, std::string> aside = asFirstAside(found);
    std::map<std::string, std::string> kept = contentsOf(folder.path());
    std::erase_if(kept, [](const auto& entry) { return entry.first.starts_with("save."); });
    REPORT_UNLESS(kept == aside, "what is aside is not what was found");
    return "";
  });
}

TEST_F(Saves, ADamagedSaveInAReadOnlyFolderIsCalledDamaged) {
  expectApart([&]() -> std::string {
    const SmallDisk disk(folder.path(), "4m");
    REPORT_UNLESS(disk.mounted(), "no disk");
    REPORT_UNLESS(writeFile(folder.path() / SaveFile::kFileName, std::string(5000, 'a')), "");
    REPORT_UNLESS(disk.remount("", true), "no read-only disk");
    {
      Engine engine(options());
      store::setInt("coins", 5);
      for (int frame = 0; frame < 300; ++frame) {
        engine.step();
      }
      const auto lines = complaints();
      REPORT_UNLESS(lines.size() == 1 && lines[0].find("damaged") != std::string::npos,
                    "it said: {}", fmt::join(lines, " | "));
      REPORT_UNLESS(disk.remount("", false), "no writable disk");
    }
    REPORT_UNLESS(readFile(folder.path() / "save-unreadable-1.sqlite") == std::string(5000, 'a'),
                  "the damaged save was not kept");
    REPORT_UNLESS(onDisk() == (SaveFile::Values{{"coins", 5}}), "the game did not save on");
    return "";
  });
}

TEST_F(Saves, AReallyFullDiskIsLoggedOnce) {
  expectApart([&]() -> std::string {
    const SmallDisk disk(folder.path(), "256k");
    REPORT_UNLESS(disk.mounted(), "no disk");
    {
      SaveFile earlier(folder.path());
      earlier.set("coins", 0);
    }
    const auto filler = folder.path() / "filler";
    REPORT_UNLESS(writeFile(filler, std::string(200 * 1024, 'x')), "no filler");
    Engine engine(options());
    // A minute of small saves into a save that has its pages already. Each time the journal has
    // filled the disk, closing the file empties it, and a few saves go through before it is full
    // again.
    for (int frame = 0; frame < 1800; ++frame) {
      store::setInt("coins", frame);
      engine.step();
    }
    const auto lines = complaints();
    REPORT_UNLESS(lines.size() == 1, "{} lines: {}", lines.size(), fmt::join(lines, " | "));
    std::filesystem::remove(filler);
    for (int frame = 0; frame < 300; ++frame) {
      engine.step();
    }
    REPORT_UNLESS(onDisk() == engine.saveFile().values(), "the game did not catch up");
    return "";
  });
}

TEST_F(Saves, AFolderThatIsAFileOrCannotBeMadeIsRefused) {
  const auto obstacle = folder.path() / "file";
  ASSERT_TRUE(writeFile(obstacle, "x"));
  for (const auto& place : {obstacle, obstacle / "data"}) {
    EXPECT_THROW(Engine({.dataFolder = place}), DataFolderUnusable) << place;
  }
  EXPECT_EQ(readFile(obstacle), "x");
}

TEST_F(Saves, AFolderThatCannotBeReachedIsRefusedInOneLine) {
  namespace fs = std::filesystem;
  // What the game says of the folder, or an empty text when it takes it.
  const auto refusal = [](const fs::path& place) -> std::string {
    try {
      const SaveFile save(place);
      return "";
    } catch (const DataFolderUnusable& refused) {
      return refused.what();
    }
  };
  const std::string tooLong = refusal(folder.path() / std::string(300, 'n'));
  EXPECT_THAT(tooLong, testing::EndsWith(": File name too long"));
  EXPECT_LT(tooLong.size(), 200);
  // Each part short enough for the system, the whole too long for SQLite.
  const std::string part(200, 'n');
  const std::string tooDeep = refusal(folder.path() / part / part / part);
  EXPECT_THAT(tooDeep, testing::EndsWith(": File name too long"));
  EXPECT_LT(tooDeep.size(), 200);

  const auto locked = folder.path() / "locked";
  ASSERT_TRUE(fs::create_directory(locked));
  fs::permissions(locked, fs::perms::none);
  // The folder of the test is the only way in, so it is opened to all.
  fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::others_exec);
  const std::string report = asAnOrdinaryUser([&]() -> std::string {
    for (const auto& place : {locked / "data", locked}) {
      const std::string said = refusal(place);
      REPORT_UNLESS(said.ends_with(": Permission denied"), "{}: {}", place.string(), said);
    }
    return "";
  });
  fs::permissions(locked, fs::perms::owner_all);
  if (report == "skip") {
    GTEST_SKIP() << "this machine gives no ordinary user";
  }
  EXPECT_EQ(report, "");
}

TEST_F(Saves, OneFolderServesOneGame) {
  const SaveFile first(folder.path());
  EXPECT_THROW(SaveFile{folder.path()}, DataFolderInUse);
}

}  // namespace
}  // namespace quillby
