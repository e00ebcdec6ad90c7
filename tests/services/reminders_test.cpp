/*
 * Checks when reminders reach the desktop as the calendar moves, which links are let through, and
 * how the system desktop hands a link to its handler. The reminder tests share deliveredAfter(),
 * which moves the calendar, runs the game for a second and empties the desktop's list of notices.
 */
#include "platform/outside/reminders.h"

#include <thread>

#include "playtest/driver/driver.h"
#include "services/notification_controller.h"

namespace quillby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDay = 86400;

/// The titles that reach the desktop once the calendar has moved on.
std::vector<std::string> deliveredAfter(Driver& game, int seconds) {
  game.moveCalendar(seconds);
  game.wait(1);
  std::vector<std::string> titles;
  // The list is swapped for an empty one, so the next call reports new notices alone.
  for (const Desktop::Notice& notice : std::exchange(Desktop::current().notices, {})) {
    titles.push_back(notice.title);
  }
  return titles;
}

TEST(Reminders, TheDailyOneRepeatsAcrossRunsUntilItIsCancelled) {
  Driver game({.scene = "LoadScene"});
  // The first reminder is due a day after the start: nothing comes 60 seconds before that, and one
  // comes when they have passed.
  EXPECT_THAT(deliveredAfter(game, kDay - 60), IsEmpty());
  EXPECT_THAT(deliveredAfter(game, 60), ElementsAre("Daily Reward"));

  game.restart(3 * kDay);
  EXPECT_THAT(deliveredAfter(game, 0), IsEmpty()) << "those missed between runs are passed over";
  EXPECT_THAT(deliveredAfter(game, kDay), ElementsAre("Daily Reward"));

  NotificationController::main->CancelDailyReward();
  EXPECT_THAT(deliveredAfter(game, 2 * kDay), IsEmpty());
}

TEST(Reminders, OnlyTheLatestHeartReminderComesAndOnlyOnce) {
  Driver game({.bench = [](Object&) {}});
  NotificationController::main->HeartFullNitificotion(600);
  game.restart();
  NotificationController::main->HeartFullNitificotion(1200);
  // After 700 seconds the first reminder, set for 600, would have come if the second had not
  // replaced it.
  EXPECT_THAT(deliveredAfter(game, 700), IsEmpty());
  EXPECT_THAT(deliveredAfter(game, 700), ElementsAre("Heart"));
  EXPECT_THAT(reminders::pending(), IsEmpty());
}

TEST(Links, OnlyRealOnesReachTheDesktop) {
  const Engine engine;
  // "folder/a:b" has a colon, but the slash before it means that it has no scheme.
  for (const char* link : {"", "--help", "/etc/passwd", "folder/a:b", "https://example.org/a;b"}) {
    openLink(link);
  }
  EXPECT_THAT(Desktop::current().openedLinks, ElementsAre("https://example.org/a;b"));
}

TEST(SystemDesktop, HandsALinkOverAsOneWordAndLogsANoticeThatNothingCanShow) {
  const TempFolder folder;
  const std::filesystem::path handler = folder.path() / "xdg-open";
  ASSERT_TRUE(writeFile(handler, "#!/bin/sh\nprintf '%s:%s' $# \"$1\" > \"$0.got\"; exit 3\n"));
  std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
  const std::string link = "https://example.org/a b;$(false)";

  // Copied into a string, because setenv() may invalidate what getenv() returned.
  const std::string path = std::getenv("PATH");
  // With this folder as the whole search path, the handler above is found but no program that
  // could show a notice.
  setenv("PATH", folder.path().c_str(), 1);
  const auto desktop = openSystemDesktop("quillby");
  desktop->notify({.title = "Heart", .message = "Full"});
  desktop->open(link);
  setenv("PATH", path.c_str(), 1);
  ASSERT_THAT(logging::take(logging::Level::Warning), ElementsAre("Heart: Full"));

  // The handler ends with a failure, which is logged.
  while (logging::take(logging::Level::Warning).empty()) {
    std::this_thread::yield();
    desktop->poll();
  }
  // A count of one and an unchanged text show that no shell split the link at its space or ran the
  // part in brackets.
  EXPECT_EQ(readFile(folder.path() / "xdg-open.got"), "1:" + link);
}

}  // namespace
}  // namespace quillby
