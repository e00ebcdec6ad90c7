/*
 * Builds the achievements and leaderboards screens from the progress and scores that GameService
 * holds under the ids in Settings. Texts, ids and medal pictures are matched purely by position,
 * so their orders have to agree. The values are read once while a screen is built, and an open
 * screen does not follow later changes.
 */
#include "scenes/services/profile_screens.h"

#include "data/settings.h"
#include "platform/outside/game_service.h"
#include "platform/outside/outside_screens.h"
#include "scenes/services/parts.h"
#include "services/social/submit_achievement.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr int kUnlocked = 100;

/// What each achievement asks for, in the order of their ids.
std::vector<std::string> achievementTexts() {
  // The position in this list also picks the id and the medal picture. Inserting a text in the
  // middle would shift all those after it to the wrong achievement.
  std::vector<std::string> texts;
  // Adds one text per target, in the targets' order: a target of 10 turns the first pattern into
  // "Pass 10 levels".
  const auto addEach = [&texts](std::string_view pattern, const auto& targets) {
    for (const int target : targets) {
      texts.push_back(fmt::format(fmt::runtime(pattern), target));
    }
  };
  addEach("Pass {} levels", SubmitAchievement::kLevelTargets);
  addEach("Collect {} stars", SubmitAchievement::kStarTargets);
  addEach("Three stars on level {}", SubmitAchievement::kThreeStarLevels);
  texts.push_back(fmt::format("Beat the monster {} times", SubmitAchievement::kBearWins));
  texts.emplace_back("Win on your last move");
  texts.emplace_back("Win within ten moves");
  texts.push_back(fmt::format("Win {} levels in a row", SubmitAchievement::kWinsInARow));
  return texts;
}

void addAchievement(Object& row, std::size_t index, const std::string& text, int percent) {
  // Decides the whole look of the row. At 40 percent the medal is dimmed, the bar is filled to 0.4
  // and "40%" stands beside it; from 100 on, a check mark takes the number's place.
  const bool unlocked = percent >= kUnlocked;
  sprite(row, "card", unlocked ? "card_selected" : "card", {.size = Vec2(344, 86)});
  sprite(row, "medal", fmt::format("medal_{}", index),
         {.size = Vec2(70),
          .color = unlocked ? palette::kWhite : rgb(0xd8ccb8, 0.6f),
          .at = {-126, 2}});
  label(row, "text", text, {.size = 19, .align = Align::Left, .fit = {240, 0}, .at = {-84, 18}});
  progressBar(row, "progress",
              {.fill = unlocked ? "bar_fill_green" : "bar_fill",
               .width = 184,
               .value = static_cast<float>(percent) / kUnlocked,
               .at = {8, -13}});
  if (unlocked) {
    sprite(row, "done", "icon_check", {.size = Vec2(38), .at = {132, -11}});
  } else {
    label(row, "percent", fmt::format("{}%", percent), {.style = kCaptionText, .at = {132, -13}});
  }
}

void buildAchievements(Object& root) {
  Object& panel = outsideDialog(root.add<OutsideScreen>(),
                                {.title = "Achievements", .width = 420, .height = 660});
  sprite(panel, "well", "inset", {.size = Vec2(364, 532), .at = {0, -30}});
  const auto list = scrollList(panel, "list", {.size = {360, 520}, .at = {0, -30}});
  const std::vector<std::string> texts = achievementTexts();
  int unlocked = 0;
  for (std::size_t index = 0; index < texts.size(); ++index) {
    // There must be an id for each text, as at() throws when the ids run out. Surplus ids are
    // ignored.
    const int percent = GameService::progressOf(Settings::current().googleAchievementId.at(index));
    unlocked += percent >= kUnlocked ? 1 : 0;
    // The list gives each row 92 units and the card takes 86, which leaves a gap of 6.
    addAchievement(*listItem(*list, std::to_string(index), 92), index, texts[index], percent);
  }
  // Added after the loop because the total is only known then.
  label(panel, "count", fmt::format("{} of {} unlocked", unlocked, texts.size()), {.at = {0, 258}});
}

void addLeaderboard(Object& panel, std::size_t index, const char* heading, const char* icon) {
  // There are just two places, 212 apart for boards 196 high. Any index other than 0 gets the
  // lower one, so a third board would cover the second.
  Object& board = panel.addChild(std::to_string(index), {0, index == 0 ? 96 : -116});
  sprite(board, "well", "inset", {.size = Vec2(344, 196)});
  sprite(board, "icon", icon, {.size = Vec2(56), .at = {-128, 56}});
  label(board, "heading", heading,
        {.style = kHeadingText, .size = 24, .align = Align::Left, .at = {-90, 56}});

  Object& row =
      sprite(board, "row", "card_selected", {.size = Vec2(320, 100), .at = {0, -36}})->object();
  sprite(row, "rank", "icon_crown", {.size = Vec2(40), .at = {-124, 3}});
  sprite(row, "avatar", "avatar_default", {.size = Vec2(60), .at = {-68, 2}});
  label(row, "name", "You", {.style = kHeadingText, .align = Align::Left, .at = {-28, 2}});
  // The index picks the board's id, so the order of the calls in buildLeaderboards has to match
  // the order of the ids.
  const int score = GameService::scoreOf(Settings::current().googleLoaderBoardId.at(index));
  label(row, "score", std::to_string(score),
        {.style = kScoreText, .size = 34, .align = Align::Right, .fit = {100, 0}, .at = {138, 3}});
}

void buildLeaderboards(Object& root) {
  Object& panel = outsideDialog(root.add<OutsideScreen>(),
                                {.title = "Leaderboards", .ribbon = "ribbon_gold", .height = 520});
  addLeaderboard(panel, 0, "Levels passed", "icon_trophy");
  addLeaderboard(panel, 1, "Stars collected", "star");
}

}  // namespace

Template achievementsScreen() {
  return {"Achievements", buildAchievements};
}

Template leaderboardsScreen() {
  return {"Leaderboards", buildLeaderboards};
}

}  // namespace quillby
