/*
 * Runs short play scripts against a small bench scene and checks how they end. buildSweetShop()
 * makes the widgets that the scripts name, and outcomeOf() turns a run into "passed" or the
 * message of its failure. One test plays a whole script with a restart; the other goes through the
 * ways a step can fail.
 */
#include "playtest/script/script.h"

#include "scenes/kit/widgets.h"

namespace quillby {
namespace {

/// A button that buys a sweet and opens a dialog over itself.
void buildSweetShop(Object& scene) {
  Object& root = *widgets::interfaceRoot(scene);
  const auto count = widgets::counter(root, "count", {.at = {0, 300}});
  const auto thanks = widgets::dialog(root, "thanks", {.title = "Thank you", .close = true});
  widgets::closeButtonOf(*thanks)->onClick([thanks] { thanks->require<DialogMotion>().moveOut(); });
  // The counter is set only here, so it shows 0 in a new scene whatever the store holds.
  widgets::priceButton(root, "buy", 20, {.at = {0, -350}})->onClick([count, thanks] {
    store::setInt("sweets", store::getInt("sweets") + 1);
    count->setNumber(store::getInt("sweets"));
    thanks->show();
  });
  widgets::button(root, "broken", {.text = "Oops"})->onClick([] { throw Failure("it broke"); });
  widgets::button(root, "far", {.text = "Far", .at = {900, 0}});
}

std::string outcomeOf(const std::string& text) {
  try {
    // A new Script for each text, so nothing stored by one case reaches the next. The name "play"
    // is what messages put before the line number.
    Script({.bench = buildSweetShop}).run(text, "play");
    return "passed";
  } catch (const DriverError& error) {
    return error.what();
  }
}

TEST(Scripts, PlayThroughTheInterfaceAndARestart) {
  // The preset 4 becomes 5 with the first tap and 6 with the tapat, which hits the same button by
  // its place. The dialog must be hidden before that, or its veil would cover the button.
  EXPECT_EQ(outcomeOf(R"(
      preset sweets 4  # from an earlier day
      window 1200 1000
      tap buy
      expect label thanks/ribbon "Thank you"
      tap thanks/close
      until hidden thanks
      tapat 0 -350
      expect label count 6
      restart 1d
      expect not visible thanks
      expect stored sweets 6)"),
            "passed");
}

TEST(Scripts, AFailedStepNamesItsLineAndItsReason) {
  // Each reason is a pattern looked for anywhere in the message. Blank lines and comments count as
  // lines, hence play:3 in the second case.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"tap buy\ntap buy", "play:2: .*covered by .*thanks/veil"},
      {"\n# comment\ntap close", "play:3: .*is hidden"},
      {"tap far", "off the screen"},
      {"tap uy", "there is no uy"},
      {"tap broken", "play:1: .*it broke"},
      {"expect label count 1", "it is \"0\""},
      {"expect stored sweets", "nothing is stored"},
      {"expect hidden thnaks", "there is no thnaks"},
      {"expect not visible buy", "it is so"},
      {"until visible thanks", "in vain"},
      {"wait soon", "not a number"},
      {"calendar 5", "units"},
      {"zone 15h", "not a zone"},
      {"tap buy now", "write it as: tap PATH"},
      {"dance", "unknown word"},
      {"back\npreset sweets 1", "before the game starts"},
  };
  for (const auto& [script, reason] : cases) {
    EXPECT_THAT(outcomeOf(script), testing::ContainsRegex(reason)) << script;
  }
}

}  // namespace
}  // namespace quillby
