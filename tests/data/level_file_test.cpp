/*
 * Checks that level files are read, refused and written back as the game needs them. The tests
 * start from two good levels, a handwritten XML text and kEverythingSketch, and mostly change one
 * thing and expect a LevelFileError that names the element at fault. Levels drawn as sketches pass
 * the same checks, which keeps the cases short. Settings::current() is shared by the whole
 * process, so a test that changes it puts it back before it ends.
 */
#include "data/level/level_map_manager.h"
#include "data/sample_level.h"
#include "data/settings.h"
#include "goals/authoring/sketch.h"
#include "platform/storage/xml.h"
#include "playtest/driver/temp_folder.h"

namespace quillby {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The shortest form that a file may have, written by hand.
const std::string kOldFile =
    "\xEF\xBB\xBF"
    R"(<?xml version="1.0" encoding="utf-8"?>
<Level><infor LevelNumber="x" Width="4" Height="1" NumOfActiveType="4" IsRandomtype=" TRUE ">
  <typeWeight><a>1</a><b>+2</b><c>3</c></typeWeight></infor>
<LevelMap><a>4,5,6,7</a><a>0,2,0,0</a><a>0,5,0,0</a><a>3,0,0,0</a><a>0,2,0,0</a>
<a>3|1 5|3,0,0,0</a><a>False,10 20,False,False</a>
</LevelMap><LevelTarget>
<startGameImmediately>false</startGameImmediately><isMultiCollectGame>True</isMultiCollectGame>
<isTimerGame>True</isTimerGame><TimeGiven>0.5</TimeGiven>
<isMaxMovesGame>False</isMaxMovesGame><allowedMoves>7</allowedMoves>
<isScoreGame>False</isScoreGame><isClearShadedGame>False</isClearShadedGame>
<isGetTypesGame>True</isGetTypesGame><typesRequiredWin>True</typesRequiredWin>
<typeEndsGame>True</typeEndsGame><numToGet><Element0>0</Element0><Element1>8</Element1></numToGet>
<isAttackBearGame>False</isAttackBearGame><isTreasureGame>False</isTreasureGame>
<isChristmasTreeGame>False</isChristmasTreeGame><isUpMonsterGame>False</isUpMonsterGame>
<isHaveCountDownBoom>False</isHaveCountDownBoom><isBossGame>False</isBossGame>
<isColorJellyGame>False</isColorJellyGame><isJellyGame>False</isJellyGame>
<isHavePopPiece>False</isHavePopPiece><PopPieceSpawn>1</PopPieceSpawn><CoinSpawn>2</CoinSpawn>
<isCollectSpecialHV>False</isCollectSpecialHV><isCollectSpecialBoom>False</isCollectSpecialBoom>
<isCollectSpecialRainbow>False</isCollectSpecialRainbow>
<isRandomMonsterGame>False</isRandomMonsterGame><isLollipopGame>False</isLollipopGame>
<CanDropCoin>False</CanDropCoin><CanPopLeftSteps>True</CanPopLeftSteps>
<isCollectSilverCoin>True</isCollectSilverCoin>
</LevelTarget></Level>)";

// Only the first occurrence is replaced. If `from` does not occur, replace throws
// std::out_of_range, which is no LevelFileError, so a case that no longer fits the text fails
// instead of passing unnoticed.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

// `one` has to come before `other` in the text. The later one is replaced first, because the two
// may differ in length and `first` would otherwise no longer point at its place. Swapping the
// opening tags and then the closing tags of two lists exchanges their names and leaves the XML
// well formed.
std::string swapped(std::string text, std::string_view one, std::string_view other) {
  const std::size_t first = text.find(one);
  const std::size_t second = text.find(other);
  text.replace(second, other.size(), one);
  return text.replace(first, one.size(), other);
}

TEST(LevelFile, AnOldShortFileLoadsWithItsListsFilledOut) {
  // To get this far the parser has to accept a byte order mark, a LevelNumber that is no number,
  // and a boolean with spaces around it in capitals.
  const LevelFile level = LevelFile::parse(kOldFile, "old");
  EXPECT_THAT(level.info.typeWeight, ElementsAre(1, 2, 3));
  // The file gives four weights, and the other five of the nine are filled with 0.
  EXPECT_THAT(level.normalWeights, ElementsAre(4, 5, 6, 7, 0, 0, 0, 0, 0));
  // Cell 0 has \"3|1 5|3\" in the file, which is two layers, each a panel and its strength: panel
  // 3 with strength 1 and panel 5 with strength 3. Cell 1 has only a 0 in that list, so its single
  // layer comes from the plain lists, where its strength is 2.
  EXPECT_THAT(level.layout.layersAt(0).panelArray, ElementsAre(3, 5));
  EXPECT_THAT(level.layout.layersAt(0).pStrength, ElementsAre(1, 3));
  EXPECT_THAT(level.layout.layersAt(1).pStrength, ElementsAre(2));
  EXPECT_THAT(level.layout.pieceArray, ElementsAre(3, 0, 0, 0));
  // \"False\" stands for a cell without weights, and \"10 20\" in the next entry gives cell 1 its
  // own.
  EXPECT_FALSE(level.layout.colorWeight[0].useWeights);
  EXPECT_THAT(level.layout.colorWeight[1].weights, ElementsAre(10, 20));
  // The file ends before this list, so it gets one false for each of the 4 cells.
  EXPECT_THAT(level.layout.EmptyPieceArray, ElementsAre(false, false, false, false));
  // This list is also missing from the file. Its length is (Width + 1) * (Height + 1), here 5 * 2
  // = 10, and not the number of cells.
  EXPECT_EQ(level.layout.spLRAltStrength, std::vector<int>(10));
  EXPECT_EQ(level.goals.TimeGiven, 0.5f);
  // The file says 7, but isMaxMovesGame is False, so the number is not taken over and 40 stands in
  // its place.
  EXPECT_EQ(level.goals.allowedMoves, 40);
  EXPECT_EQ(level.goals.numToGet.at(1), 8);
  EXPECT_EQ(level.goals.numToGet.size(), 9);
  // The file says True for this goal, and it is still off after loading.
  EXPECT_FALSE(level.goals.isCollectSilverCoin);
}

TEST(LevelFile, WhatIsWrittenReadsBack) {
  const LevelFile level = sketch::read(kEverythingSketch);
  // The number is handed over on writing and becomes LevelNumber. The drawing has 9 by 8 cells,
  // and the frame adds one on each side, which gives the Width of 11 and the Height of 10.
  const std::string xml = level.serialise(3);
  EXPECT_EQ(LevelFile::parse(xml, "3"), level);
  EXPECT_THAT(xml, testing::StartsWith(R"(<?xml version="1.0" encoding="utf-8"?>)"));
  EXPECT_THAT(xml,
              HasSubstr(R"(<infor LevelNumber="3" Width="11" Height="10" NumOfActiveType="8")"));
  EXPECT_THAT(xml, HasSubstr("<isOctopusGame>True<"));
  EXPECT_THAT(xml, HasSubstr("<Element0>3,2</Element0>"));

  // A level without a move limit still writes allowedMoves, as 40, while TimeGiven is left out
  // when there is no clock.
  const std::string plain = sketch::read("goals score:1000\n. . . .").serialise(1);
  EXPECT_THAT(plain, HasSubstr("<allowedMoves>40<"));
  EXPECT_THAT(plain, testing::Not(HasSubstr("TimeGiven")));
}

TEST(LevelFile, AMalformedFileIsRefusedByNameAndElement) {
  // With a Height of 2 the board has 8 cells, so the first list with an entry for each cell,
  // pStrength, is the one named for having 4. The huge Width is refused under its own name, before
  // any list is measured against it. \"3\" instead of \"3|1\" is a layer without its strength. The
  // lists of this short form have no names in the file and are told apart by their order.
  const std::vector<std::array<const char*, 3>> cases = {
      {"</Level>", "", "f.xml: not XML"},
      {"Width=\"4\"", "", "f.xml: Width: is missing"},
      {"Width=\"4\"", "Width=\"2000000000\"", "f.xml: Width"},
      {"Height=\"1\"", "Height=\"2\"", "f.xml: pStrength: has 4 entries"},
      {"3|1", "3", "f.xml: multiPanelArray"},
      {"<a>0,5,0,0</a>", "<a>0,x\n</a>", "f.xml: panelArray: \"x\""},
      {"<a>False,10 20,False,False</a>", "", "f.xml: colorWeightString: is missing"},
      {"</LevelMap>", "<a>False,True</a><a>0|0</a></LevelMap>", "f.xml: subPanelLRString"},
      {"<CoinSpawn>2</CoinSpawn>", "", "f.xml: CoinSpawn: is missing"},
      {">0.5<", ">nan<", "f.xml: TimeGiven"},
  };
  for (const auto& [from, to, message] : cases) {
    // The name passed to parse opens the message, so the whole start is compared and not just a
    // part.
    EXPECT_THAT([&] { LevelFile::parse(replaced(kOldFile, from, to), "f.xml"); },
                ThrowsMessage<LevelFileError>(testing::StartsWith(message)));
  }
}

// A `set` line overwrites one value of the level that the sketch describes, which reaches states
// that the drawing alone cannot express. Coordinates in the messages count from the bottom left,
// and the frame takes up column 0 and row 0, so the first drawn cell of the bottom row is 1,1.
// With `frameless` the board is just what is drawn.
TEST(LevelFile, ALevelThatCouldNotBePlayedIsRefused) {
  // Three free cells in a row are not enough for a line: a swap only reorders the same three
  // pieces, so \"frameless\\n. . .\" is refused while four in a row pass. The small framed boards
  // are wide and high enough by their measures, which is why panelArray is named for them instead
  // of Width. Ten drawn columns make 12 with the frame, and cells then lie outside the middle 9
  // that the screen shows.
  const std::vector<std::array<const char*, 2>> cases = {
      {". .\nset panelArray[0] 25", "panelArray: 25"},
      {". .\nset pieceArray[0] -1", "pieceArray"},
      {". .\nset colorArray[0] 6", "colorArray"},
      {". .\nset subPanelTBString[0] 2|1", "subPanelTBString"},
      {". .\nset NumOfActiveType 0", "NumOfActiveType"},
      {"colours r:-1 b\n. .", "typeWeight"},
      {"moves 0\n. .", "allowedMoves"},
      {"goals butter:-1\n. .", "shadesRequiredNeed"},
      {"goals shell:1\n. .\nset treasureGoal 4,1", "treasureGoal: 4,1 is off"},
      {"goals shell:1\n. .\nset spawnTreasuerType 0 0 0 1", "spawnTreasuerType"},
      {"frameless\n. . - >>", "conveyRowString"},
      {"X", "isBossGame"},
      {"goals boss:5\n.", "isBossGame"},
      {"goals boss:2\nX", "totalbloodcount"},
      {"goals boss:5\nX2", "panelArray at 1,1"},
      {"A A\nA .", "cage 0 has 3 cells"},
      {"A A\nA A", "cages need a Width of 8"},
      {"A A >>\nA A", "snowMonsterSkinString"},
      {"A A\nA A\nset pStrength[9] 1", "cages must be numbered"},
      {"D1 E1 D1", "portal tag 1 has 2 entrances"},
      {"frameless\nU", "a pot needs"},
      {"Jr\nset pStrength[4] 9", "colour jelly"},
      // Boards on which nothing can be done, or which the screen cannot hold.
      {"frameless\n.", "Width: no line of 3 can ever form"},
      {"frameless\n.\n.\n.", "Width: no line of 3 can ever form"},
      {"frameless\n. . .", "Height: no line of 3 can ever form"},
      {". .\n. .", "panelArray: no line of 3 can ever form"},
      {"frameless\n- - -\n- - -\n- - -", "panelArray: no line of 3 can ever form"},
      {"frameless\n# # #\n# # #\n# # #", "panelArray: no line of 3 can ever form"},
      {". - .\n- . -\n. - .", "panelArray: no line of 3"},
      {". . .\n# = #", "panelArray: no line of 3"},
      {"frameless\n. . . O", "panelArray: no line of 3"},
      {"frameless\nS . . P1\nU = - Q1", "panelArray: no line of 3"},
      {". . . . . . . . . .", "Width: the screen shows the middle 9 columns and rows"},
      {"frameless\n.\n.\n.\n.\n.\n.\n.\n.\n.\n.", "Height: the screen shows the middle 9"},
      {"colours 2\n. . . .\nset normalPiece[0] 0\nset normalPiece[1] 0",
       "NumOfActiveType: the colours that drop in are 2, and the board needs 3 or more"},
      {"colours b y g\n. . . .\nset normalPiece[1] 0",
       "normalPiece: the colours that drop in are 2"},
      // The pieces that appear in place, and the first ones, are drawn by another list.
      {"colours b y g r\n. . . .\nset IsRandomtype True\nset typeWeight 10",
       "typeWeight: the colours that drop in are 1"},
      {"colours 4\n. . . .\nset IsRandomtype True\nset typeWeight 5 5 5 5 5",
       "typeWeight: entry 4 is set, but there are 4 kinds"},
      // The removal of lines at the start leaves fixed colours alone.
      {"r r r .", "colorArray: the fixed colours at 1,1, 2,1 and 3,1 line up"},
      {"r . .\nIr . .\nr . .", "colorArray: the fixed colours at 1,1, 1,2 and 1,3 line up"},
      // A slate of skin 0 starts face up, with its piece in play; so does one on a belt.
      {"colours b y g r\nr r Tr . . .", "colorArray: the fixed colours at 1,1, 2,1 and 3,1"},
      {"r r T1r . >>", "colorArray: the fixed colours at 1,1, 2,1 and 3,1"},
      // A mix that leaves one colour in play fixes it, and the game recolours no mix.
      {"mix 1 r\n*1 *1 *1 .",
       "colorWeightString: the fixed colours at 1,1, 2,1 and 3,1 line up "
       "(a mix with one colour in play fixes it)"},
      {"colours b y g\nmix 1 b y:0 r\nb *1 b .\nset NumOfActiveType 3",
       "colorWeightString: the fixed colours at 1,1"},
      // Goals that are met before the first move, while the level ends once they are.
      {"goals r:4\n. . . .\nset numToGet[3] 0", "isMultiCollectGame: "},
      {"goals line:2\n. . . .\nset SpecialHVNeed 0", "it ends before the first move"},
      {"goals r:4\n. . . .\nset isMultiCollectGame False\nset typeEndsGame True\n"
       "set numToGet[3] 0",
       "numToGet: asks for nothing"},
      {"goals butter:2\nB . . .\nset isMultiCollectGame False\nset shadesEndsGame True\n"
       "set shadesRequiredNeed 0",
       "shadesRequiredNeed: asks for nothing"},
      {"goals shell:2\n. . . .\nset isMultiCollectGame False\nset treasureEndsGame True\n"
       "set spawnTreasuerType 0 0 0",
       "spawnTreasuerType: asks for nothing"},
      {"goals mushroom:2\nM . . .\nset isMultiCollectGame False\n"
       "set christmasTreeEndsGame True\nset christmasTreeRequiredNeed 0",
       "christmasTreeRequiredNeed: asks for nothing"},
      {"goals climber-r:2\n. . . .\nset isMultiCollectGame False\nset upMonsterEndsGame True\n"
       "set upMonsterCollected[3] 0",
       "upMonsterCollected: asks for nothing"},
      {"goals jelly:2\nJr . . .\nset isMultiCollectGame False\nset isColorJellyEnd True\n"
       "set needColorJelly 0",
       "needColorJelly: asks for nothing"},
      // Without a goal, a level is won when its time or its moves run out, whatever was done.
      {"time 60\n. . . .", "LevelTarget: sets no goal"},
      {"moves 20\n. . . .", "LevelTarget: sets no goal"},
  };
  // In the mix \"b y:0 r\" with NumOfActiveType 3, y has no weight and r is the fourth colour and
  // so not in play. Only b is left, and \"b *1 b\" counts as three fixed b in a line. In the goal
  // cases a count is set to 0 while the flag that ends the level on that goal is on, so the level
  // would be over at once.
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { sketch::read(text); }, ThrowsMessage<LevelFileError>(HasSubstr(message)))
        << text;
  }
}

// The counterpart of the refusals above: boards close to the limits that must still load, so that
// a check made stricter by mistake shows up here.
TEST(LevelFile, TheBoardsThatCanBePlayedPass) {
  // A score to pass is the goal of the boards that are not about goals.
  const auto scored = [](std::string_view board) {
    // Without this first line each board would be refused for setting no goal, whatever its cells
    // are like.
    return sketch::read(fmt::format("goals score:1000\n{}", board));
  };
  // These are the smallest or oddest boards that work. In \". - .\\n. . .\" a piece from an upper
  // corner can be swapped down into the row of three. The board of 11 columns passes because its
  // outer ones are empty, which leaves the playable cells in the middle 9. Three colours are the
  // fewest allowed.
  for (const char* board : {"frameless\n. . . . . . . . .", "frameless\n.\n.\n.\n.", ". - .\n. . .",
                            "frameless\n- - - - - - - - - - -\n- . . . . . . . . . -",
                            "colours b y g\n. . . .", "frameless\nC S I F", ". . .\n- . -"}) {
    EXPECT_NO_THROW(scored(board)) << board;
  }
  // A count of 0 is accepted here. The first text turns isMultiCollectGame off and sets no flag
  // that ends the level on this goal. The second does set typeEndsGame, but a monster is still
  // asked for, so the level is not over before the first move.
  for (const char* text :
       {"goals r:4\n. . . .\nset numToGet[3] 0\n"
        "set isMultiCollectGame False",
        "goals r:4 monster:1\nR . . .\nset isMultiCollectGame False\nset typeEndsGame True\n"
        "set numToGet[3] 0"}) {
    EXPECT_NO_THROW(sketch::read(text)) << text;
  }
  // Fixed colours in a line of pieces out of play, or of none.
  for (const char* board : {"r r Fr .", "r r! r .", "r r hr .", "r r T1Br .", "r r T1r .",
                            "r r T2Ir .", ". . . .\nr r #r .", "r . r r"}) {
    // \"r r T1r .\" passes here but is refused above with a belt in its row, since the belt puts
    // the slate's piece in play. In \"r . r r\" the free cell keeps the fixed colours from being
    // three in a line.
    EXPECT_NO_THROW(scored(board)) << board;
  }
  // A row lines up on squares only; a slant is a line on hexagons.
  Settings::current().boardType = BoardType::Hexagon;
  // The same row of four is accepted on squares, so the refusal comes from the board type alone.
  EXPECT_THAT([&] { scored(". . . ."); }, ThrowsMessage<LevelFileError>(HasSubstr("no line")));
  EXPECT_NO_THROW(scored("frameless\n- . .\n. . -"));
  EXPECT_NO_THROW(scored("frameless\n. - -\n. . .\n- - ."));
  // Fixed colours on a slant: the game gives them other colours there, and an author is told.
  const LevelFile slant = scored(". . r\nr r .");
  // Reading the sketch has just accepted this level on hexagons. Only the check for an author
  // refuses it, so the reader passed to check decides whether such a line is an error.
  EXPECT_THAT([&] { slant.check("f.xml", LevelFile::Reader::Author); },
              ThrowsMessage<LevelFileError>(HasSubstr("2,1 and 3,2 line up on hexagons")));
  // Three fixed colours in a row are no line on hexagons, though on squares the same drawing is
  // refused.
  EXPECT_NO_THROW(scored(". . . .\nr r r ."));
  Settings::current() = {};
  // The level itself has not changed. The check looks at the board type that is set when it runs,
  // and on squares the slant is no line.
  EXPECT_NO_THROW(slant.check("f.xml", LevelFile::Reader::Author));
}

// The helpers below each return a changed copy of `xml`, so the cases do not affect one another.
TEST(LevelFile, EveryListIsAsLongAsTheBoardNeedsAndAMissingOneIsNamed) {
  const std::string xml = sketch::read(kEverythingSketch).serialise(3);
  // Puts `text` between the first opening tag of the element and its closing tag, and keeps both
  // tags.
  const auto withText = [&](std::string_view element, std::string_view text) {
    const std::string open = fmt::format("<{}>", element);
    const std::size_t from = xml.find(open) + open.size();
    return std::string(xml).replace(from, xml.find(fmt::format("</{}>", element)) - from, text);
  };
  // Removes the element with both its tags, which is a missing list and not an empty one.
  const auto without = [&](std::string_view element) {
    const std::size_t from = xml.find(fmt::format("<{}>", element));
    const std::string close = fmt::format("</{}>", element);
    return std::string(xml).erase(from, xml.find(close) + close.size() - from);
  };
  // Places the separator between entries only, so a list repeated 80 times has exactly 80 entries
  // and no empty one at its end.
  const auto repeated = [](std::string_view entry, int times, std::string_view separator) {
    std::string text(entry);
    for (int i = 1; i < times; ++i) {
      text += fmt::format("{}{}", separator, entry);
    }
    return text;
  };
  // Spaces after the last tag leave the level as it was, so its size is the only thing wrong with
  // it.
  const std::string large = xml + std::string(1 << 20, ' ');
  // The board is 11 by 10. Lists for the edges between cells need 12 * 11 = 132 entries, and
  // treasureGoal may have at most 110, one for each cell, so 111 is the first number too many.
  // TimeGiven is required here because this level has a clock.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {withText("subPanelTBString", repeated("0|0", 80, ",")),
       "subPanelTBString: has 80 entries, but the board needs 132"},
      {withText("conveyRowString", "0,1,1,0,0,0"), "conveyRowString: has 6 entries"},
      {withText("treasureGoal", repeated("<Element0>1,1</Element0>", 111, "")),
       "treasureGoal: has 111 entries, but the board has 110 cells"},
      {without("pStrength"), "pStrength: is missing"},
      {without("colorArray"), "colorArray: is missing"},
      {without("subPanelLRString"), "subPanelLRString: is missing"},
      {without("TimeGiven"), "TimeGiven: is missing"},
      {swapped(swapped(xml, "<pStrength>", "<panelArray>"), "</pStrength>", "</panelArray>"),
       "pStrength: is out of its place"},
      {large,
       fmt::format("is {} bytes long, and a level file may have 1 MiB at most", large.size())},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT(
        [&] { LevelFile::parse(text, "f.xml"); },
        ThrowsMessage<LevelFileError>(testing::StartsWith(fmt::format("f.xml: {}", message))))
        << message;
  }
  // Nor is one on disk.
  const TempFolder folder;
  const auto huge = folder.path() / "2.xml";
  // 3 << 20 is 3145728 bytes of \"<\", which is no XML either. The message has to speak of the
  // length, so the size is checked before the content.
  ASSERT_TRUE(writeFile(huge, std::string(3 << 20, '<')));
  EXPECT_THAT([&] { LevelFile::load(huge); },
              ThrowsMessage<LevelFileError>(HasSubstr("is 3145728 bytes long")));
}

// Whatever is done to a file, it is either refused or can be shown as a sketch without loss.
TEST(LevelFile, DamagedFilesAreRefusedOrSound) {
  const std::string xml = sketch::read(kEverythingSketch).serialise(3);
  const std::vector<std::string> scraps = {"0", "1",  "2", "7", "18",   "20",    "-1",        "",
                                           ",", "|3", " ", "<", "True", "False", "2147483647"};
  // The fixed seed makes each run damage the same places, so a failure can be repeated.
  Random random(5);
  int accepted = 0;
  for (int round = 0; round < 400; ++round) {
    std::string damaged = xml;
    // Looks for the first digit from a random place on. Past the last digit there is none, and the
    // clamp to the size below then appends the scrap instead of replacing a digit.
    const auto at = xml.find_first_of("0123456789", random.range(0, std::ssize(xml)));
    // One digit gives way to a scrap, so a Width of 11 may become 181, or 1 with the empty scrap.
    // Some results are still good levels, and others break a number, a list or the XML itself.
    damaged.replace(std::min(at, xml.size()), 1, random.pick(scraps));
    std::optional<LevelFile> level;
    try {
      level = LevelFile::parse(damaged, "f");
    } catch (const LevelFileError&) {
      // A refusal is a good outcome. Any other exception is not caught here and fails the test.
      continue;
    }
    ++accepted;
    // A level that was accepted has to survive being drawn as a sketch and read again, with every
    // field equal.
    ASSERT_EQ(sketch::read(sketch::write(*level, 3)), *level) << sketch::write(*level, 3);
  }
  // Both limits keep the test meaningful: if nearly all of the 400 files were refused, or nearly
  // none, one half of the promise would hardly be tried.
  EXPECT_GT(accepted, 40);
  EXPECT_LT(accepted, 360);

  // Every tag is closed, so the text is well formed and only its depth of 50000 can be what is
  // refused.
  std::string deep;
  for (int i = 0; i < 50000; ++i) {
    deep += "<a>";
  }
  for (int i = 0; i < 50000; ++i) {
    deep += "</a>";
  }
  EXPECT_THROW(XmlElement::parse(deep), XmlError);
}

TEST(LevelMapManager, ReadsTheSettingsFolderAndChangesNothingWhenItFails) {
  const TempFolder folder;
  Settings::current() = {.levelFolder = folder.path()};
  const LevelFile level = sketch::read(kEverythingSketch);
  LevelMapManager::CreateLevelMapXmlFile(level, 12, folder.path());
  // The first three bytes, the byte order mark, are cut off. The change turns the second entry of
  // panelArray from 5 into 55, which is no valid panel.
  LevelMapManager::CreateFile(folder.path(), "13.xml", replaced(kOldFile.substr(3), "0,5", "0,55"));

  LevelFile into;
  const auto read = [&](int number) {
    // The four parts of `into` are passed separately, as the reader fills each of them in place.
    LevelMapManager::readLevelMapXmlFile(number, into.info, into.goals, into.layout,
                                         into.normalWeights);
  };
  read(12);
  EXPECT_THAT([&] { read(13); }, ThrowsMessage<LevelFileError>(HasSubstr("13.xml: panelArray")));
  EXPECT_THAT([&] { read(14); }, ThrowsMessage<LevelFileError>(HasSubstr("14.xml")));
  // The two failed reads came after the good one, so `into` shows whether a failure leaves a
  // half-read level behind.
  EXPECT_EQ(into, level);
  Settings::current() = {};
}

}  // namespace
}  // namespace quillby
