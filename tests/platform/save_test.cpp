#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/storage/save_file.h"
#include "playtest/driver/temp_folder.h"

namespace quillby {
namespace {

using logging::Level;
using testing::ElementsAre;
using testing::HasSubstr;

/// While this lives no file can be written, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class Saves : public testing::Test {
 protected:
  [[nodiscard]] EngineOptions options() const { return {.dataFolder = folder.path()}; }

  static std::vector<std::string> complaints() {
    auto lines = logging::take(Level::Error);
    std::ranges::copy(logging::take(Level::Warning), std::back_inserter(lines));
    return lines;
  }

  /// What a game would find if this one were killed now.
  [[nodiscard]] SaveFile::Values onDisk() const {
    const TempFolder copy;
    std::filesystem::copy(folder.path(), copy.path());
    return SaveFile(copy.path()).values();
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
  int purchases = 0;
  for (int round = 0; round < 12; ++round) {
    std::array<int, 2> ready{};
    ASSERT_EQ(pipe(ready.data()), 0);
    const pid_t game = fork();
    if (game == 0) {
      Engine engine(options());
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

    const Engine engine(options());
    EXPECT_EQ(store::getInt("coins"), -store::getInt("hammers"));
    EXPECT_GT(store::getInt("hammers"), std::exchange(purchases, store::getInt("hammers")));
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

TEST_F(Saves, AFullDiskIsLoggedOnceAndCaughtUpWith) {
  {
    // The last game was killed, so its progress is still in the journal.
    const TempFolder earlier;
    Engine engine({.dataFolder = earlier.path()});
    store::setInt("level", 9);
    engine.step();
    std::filesystem::copy(earlier.path(), folder.path());
  }
  // The disk is full from the start, which must not be mistaken for a damaged file.
  std::optional<FullDisk> full(std::in_place);
  Engine engine(options());
  for (int frame = 1; frame <= 300; ++frame) {
    store::setInt("coins", frame);
    engine.step();
  }
  full.reset();
  EXPECT_EQ(store::getInt("level"), 9);
  EXPECT_EQ(complaints().size(), 1);

  for (int frame = 0; frame < 300; ++frame) {
    engine.step();
  }
  EXPECT_EQ(onDisk(), (SaveFile::Values{{"coins", 300}, {"level", 9}}));
}

TEST_F(Saves, ASaveWithoutRoomForItsJournalIsStillRead) {
  const auto awkward = folder.path() / "a?b#c%20d";
  {
    Engine engine({.dataFolder = awkward});
    store::setInt("coins", 5);
  }
  ASSERT_TRUE(std::filesystem::create_directory(awkward / "save.sqlite-wal"));
  EXPECT_EQ(SaveFile(awkward).values(), (SaveFile::Values{{"coins", 5}}));
  EXPECT_TRUE(std::filesystem::exists(awkward / "save.sqlite"));
}

TEST_F(Saves, AFolderThatCannotBeMadeDoesNotStopTheGame) {
  const auto obstacle = folder.path() / "file";
  ASSERT_TRUE(writeFile(obstacle, "x"));
  {
    Engine engine({.dataFolder = obstacle / "data"});
    store::setInt("coins", 5);
    engine.step();
    EXPECT_EQ(complaints().size(), 1);
    std::filesystem::remove(obstacle);
  }
  EXPECT_EQ(SaveFile(obstacle / "data").values(), (SaveFile::Values{{"coins", 5}}));
}

TEST_F(Saves, OneFolderServesOneGame) {
  const SaveFile first(folder.path());
  EXPECT_THROW(SaveFile{folder.path()}, DataFolderInUse);
}

}  // namespace
}  // namespace quillby
