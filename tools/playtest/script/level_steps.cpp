/*
 * Supplies the steps and the condition that deal with a level's board: laying it out, moving
 * pieces, dropping boosters and letting the bot play. They have the same form as the basic ones
 * and are joined with them into one table.
 */
#include "playtest/bot/bot.h"
#include "playtest/script/script.h"

namespace quillby {
namespace {

void addSketchLines(Script& script, const Arguments& words) {
  // The first use for a level creates its entry, and later steps add to it, so a sketch can be
  // spread over several lines of the script. Each word becomes one line of the sketch, so a row
  // with spaces must be quoted.
  std::string& text = script.options().sketches[words.integer(0)];
  for (std::size_t i = 1; i < words.size(); ++i) {
    text += words.word(i) + "\n";
  }
}

void swapCells(Script& script, const Arguments& words) {
  script.game().swap({words.integer(0), words.integer(1)}, {words.integer(2), words.integer(3)});
}

void drop(Script& script, const Arguments& words) {
  Driver& game = script.game();
  // The booster is dropped only once the board is ready for the player.
  game.waitUntil(Driver::isPlayersTurn, "the player's turn");
  dropBooster(game, words.word(0), {words.integer(1), words.integer(2)});
}

void win(Script& script, const Arguments& /*words*/) {
  const LevelRun run = playLevel(script.game(), 1);
  if (run.result != LevelRun::Result::Won) {
    // A sound run that was not won counts as lost; an unsound one has its own account of the
    // trouble.
    throw DriverError(run.isSound() ? "the bot lost the level" : run.trouble);
  }
}

}  // namespace

std::vector<Step> levelSteps() {
  return {
      {"sketch LEVEL LINE...", "before the start: add lines to the sketch of a level to play",
       addSketchLines},
      {"swap X Y X Y", "wait for the turn, and drag one cell's piece onto another", swapCells},
      {"drop BUTTON X Y", "wait for the turn, and drag a booster onto a cell", drop},
      {"win", "have the bot play the level; fails unless it wins", win},
  };
}

std::vector<Condition> levelConditions() {
  return {
      {"turn", "the board waits for the player",
       [](Driver&, const Arguments&) -> std::optional<std::string> {
         return Driver::isPlayersTurn() ? std::nullopt : std::optional("it does not");
       }},
  };
}

}  // namespace quillby
