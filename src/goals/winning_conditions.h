#pragma once

#include <memory>

#include "data/level/goal_kind.h"
#include "data/level/level_goals.h"
#include "data/level/type_numbers.h"
#include "goals/lose_reason.h"
#include "platform/platform.h"

namespace quillby {

class Board;
class BoardLayout;
class BoardPanel;
class GameManager;
class GamePiece;
class GameUIManager;
struct PanelInfo;

/// The referee of a level. It holds the level's goals and the counters that pieces and panels
/// lower, decides when the level ends and whether it was won, plays the ending, and runs what moves
/// on the board by itself after each turn: belts, grassland, slates, vines and monsters.
class WinningConditions : public Component, public LevelGoals {
 public:
  using Pieces = std::vector<std::shared_ptr<GamePiece>>;
  using Stacks = std::vector<BoardPanel*>;

  // Starting a level.

  /// Must come after the driver's own start, which builds the board.
  void onStart() override;
  /// Starts play, or takes it up again after a continue. It also makes sure that the timer and the
  /// end checks are running, each only once.
  void startThisGame();
  /// Enrols the goal colours with the driver and lists them under `placeholderPanel`.
  void setUpTypes();
  void setIsGameOver(bool over) { isGameOver = over; }
  [[nodiscard]] bool isCollectedAll() const { return collectedAll; }

  Ref<GameManager> gm;
  Ref<GameUIManager> gum;
  Ref<BoardLayout> bl;

  /// Plain read-outs, each optional.
  Ref<Label> timeLabel;
  Ref<Label> timeText;
  Ref<Label> movesLabel;
  Ref<Label> movesText;
  Ref<Label> treasureLabel;
  Ref<Label> treasureText;
  Ref<Object> placeholderPanel;
  Template textHolder;
  std::array<Ref<Label>, colour_slot::kListLength> desc;

  // The state of the goals.

  Routine updateStatus();
  /// Shows every target row's remaining count.
  void UpdateUICountLabel();
  /// What is still needed of a goal; it may be below 0.
  [[nodiscard]] int remaining(GoalKind kind, int subtype) const;

  /// Seconds between status refreshes, and between end checks.
  float checkSpeed = 1;

  bool collectedAll = false;
  bool randomMonsterCollect = false;
  bool treasureCollect = false;
  bool shadesCollect = false;
  bool isBossDead = false;
  bool upMonsterCollectAll = false;
  bool isLollipopCollect = false;
  bool isChristmastreeCollect = false;
  bool isColorJellyCollect = false;
  bool isSpecialHVCollect = false;
  bool isSpecialBoomCollect = false;
  bool isSpecialRainbowCollect = false;
  bool isSilverCoinCollect = false;
  bool isChocolateCollect = false;

  float totalbearlife = 0;
  bool initBearlife = true;

  /// The shades that are not counted yet.
  Stacks shadeList;
  Stacks ColorJellyList;
  Pieces treasureList;
  /// Counts a treasure of `type` as taken from those still `wanted`; a level without the goal may
  /// still place one, and wants none.
  static void countTreasure(std::vector<int>& wanted, int type);
  Pieces upMonsterList;

  // Ending a level.

  /// The end checks. `startThisGame` runs them again after a continue.
  Routine routineCheck();
  Routine timer();
  /// Each tests one end condition and, when it holds, starts the ending.
  void checkTime();
  void checkMoves();
  void checkScore();
  void checkShaded();
  void checkNumsOfType();
  void checkTreasures();
  void checkChristmasTree();
  void checkUpMonster();
  void checkBoss();
  void checkColorJelly();
  void checkMultiCollectGame();
  /// A countdown bomb has gone off.
  void CountDownBoomTriger();
  /// So little of the board is left that no reshuffle gives a move.
  void endOnDeadBoard() { endLevelIf(true); }
  [[nodiscard]] bool isPlayerWon() const;
  [[nodiscard]] bool isOutOfMoves() const;
  /// The level is won on its goals as the status refresh will leave them once the board rests,
  /// though that pass has not come yet: the ending has begun with the goals met, or that pass or
  /// the next end check begins it. It changes nothing.
  [[nodiscard]] bool isWonAsItStands() const;
  /// The goal items that the goals have counted, over all the target rows.
  [[nodiscard]] int goalItemsCounted() const;
  /// The treasures that rest on their exits, or are falling onto them, and are still to be taken
  /// and counted.
  [[nodiscard]] int treasuresOnTheirWay() const;
  [[nodiscard]] bool isOutOfTime() const { return isTimerGame && timeKeeper >= TimeGiven; }
  /// Of a won level: its ending is sure to turn moves or seconds left into specials and set them
  /// off, so that points come once the board has come to rest, if the player only waits.
  [[nodiscard]] bool isBonusToCome() const;
  /// Nothing is under way on the board, and nothing is about to start by itself.
  [[nodiscard]] bool isBoardAtRest() const;
  /// At rest but for the powers that only keep the turn closed after their last hit: the end of
  /// a won level, which has no turn to give, waits for nothing more.
  [[nodiscard]] bool isBoardStill() const;
  /// A treasure rests on an exit, and the next refresh of the goals takes it.
  [[nodiscard]] bool isTreasureWaiting() const;
  void validateWinLose();
  /// Closes the level for good and shows the result.
  void noBuyMoves();

  /// The seconds played.
  float timeKeeper = 0;
  /// The ending has begun and no continue has reopened the level.
  bool isGameOver = false;
  /// The level ended on its last move or on its score, so no specials go off and no coins drop.
  bool GameOverWithOutSpecial = false;
  LoseReason noMoreType = LoseReason::NoMoves;

  // The ending, with its bonus.

  Routine gameOver();
  /// Each trades some of what is left for a line piece; false when nothing is left.
  bool convertTime();
  bool convertMoves();
  /// A pet's moves: the bonus of a won level spends them like the others, until it has spent the
  /// last. False when they come too late for that, and change nothing.
  bool giveMovesBack(int moves);
  [[nodiscard]] bool takesMovesBack() const;
  /// Holds the bonus open for moves that are announced now and given later, so that they are
  /// sure to be taken and spent; false when they come too late, and nothing is held.
  bool promiseMovesBack();
  void randomSpecialABoard();
  /// A random cell with an ordinary piece, failing that with any that is not special; else null.
  Board* getRandomBoard();
  void popEffectToPiece(const Board& cell);
  static void destroySprite(Ref<Object> sprite);
  bool hasRemainingSpecials();
  /// Sets off one of `specialLeftOvers`; false when all of them are still falling.
  bool popASpecialPiece();
  /// A pet's gift of a line piece, a bomb or a rainbow, on the cell left in `selected_temp`.
  void PetrandomSpecialABoard();
  void PetrandomSpecialABoard_Bomb();
  void PetrandomSpecialABoard_Wipe();

  bool specialTheLeftovers = true;
  float secondsPerSpecial = 5;
  int movesPerSpecial = 5;
  bool popSpecialsBeforeEnd = true;
  /// How long the leftovers' cascades make specials, as in play, before the end stops feeding a
  /// chain that may never end.
  float bonusChainSeconds = 1.5f;
  /// Seconds per cell of a fall while the leftovers go off; 0 keeps the board's own.
  float bonusDropSpeed = 0;
  std::vector<Board*> specialLeftOvers;
  /// Null when the board had no room for the last gift.
  Board* selected_temp = nullptr;
  /// The spark that flies to a converted cell, and the place in the interface where it sets out.
  Template popEffect;
  Ref<Object> popEffectOrigin;

  // What may drop in.

  [[nodiscard]] bool canSpawnTreasure() const;
  [[nodiscard]] bool canSpawnUpMonster() const;
  [[nodiscard]] bool canSpawnCountdownBoom() const;
  [[nodiscard]] bool canSpawnPopOff() const;
  [[nodiscard]] bool canSpawCoin() const;
  [[nodiscard]] bool canSpawSilverCoin() const;
  /// The kind of the next treasure.
  int TreasureTypeSpawn();
  /// Marks the cells where treasures leave the board, and those that climbers must not reach.
  void SetTeasureGoal();

  int treasureSpawned = 0;
  Template TeasureGoalMack;
  Template upMonsterGoalMark;

  // The boss.

  void createBossPanel();
  void showBloodBar();

  Template BossSprite;
  Template bloodbar;
  Ref<Object> BossPanelobj;
  Ref<Object> BossIdleStatus;
  Ref<Object> BossSwim;
  Ref<Object> BossDead;
  Ref<Object> BloodBarobj;
  Stacks bossPanelList;

  // Belts.

  void CreateConveyBoard();
  /// Waits for the board to rest, then shifts every belt by one cell.
  Routine ConveyorPanelMove();
  [[nodiscard]] bool canConveyPanel(int x, int y) const;
  [[nodiscard]] int canConveyLeftBoardX(int x, int y) const;
  [[nodiscard]] int canConveyRightBoardX(int x, int y) const;
  [[nodiscard]] bool ConveyHasShaded(Cell arr) const;
  /// Takes the cell's piece away once a belt's slide would be over.
  static Routine MoveEndDestoryPiece(Board* nextB);
  /// Logs every cell's layer count and durability after three seconds.
  Routine Test() const;

  bool isConveying = false;

  // Chocolate.

  /// Whether something may grow or step onto the cell: plain ground under an ordinary piece.
  [[nodiscard]] bool canSpawPanel(int x, int y) const;
  /// A free cell beside one of these; (0, 0) when there is none.
  [[nodiscard]] Cell CheckNewChocolateBoard(Stacks sources) const;
  Routine SpawChocolate();

  Stacks chocolatePanelList;
  /// Chocolate was hit in this move, so none spreads.
  bool isDestroyChoc = false;
  Stacks octopusList;
  /// The chocolate of each octopus, in the order of `octopusList`.
  std::vector<Stacks> octopusChocoList;

  // Pop pieces, flip slates and crystal balls.

  Routine changePopStatus();
  Routine FlipSlateStatus();
  Routine FlipSlateFlip(Board* cell, bool toFront, std::size_t slate);
  void InitFlipState();
  Routine ChangeCrystalBall();

  Pieces PopList;
  Pieces CrystalBallList;
  /// These four have one entry for each slate.
  Stacks FlipSlatePanelList;
  std::vector<Ref<Animator>> FlipSlatePanelAnim;
  std::vector<int> FlipSlatePanelStatus;
  std::vector<bool> FlipSlatePanelIsFront;

  // Vines.

  Routine FlowerGroupUp();

  Stacks flowerpotList;
  Stacks flowerList;
  /// The vines cut since the last growth.
  Stacks destroyFlower;

  // Roaming monsters.

  Routine RaomdMonsterMove();
  /// A monster's step. The board changes at once, and the picture follows.
  Routine RandomMonsterMove0(Cell target, Board* source);
  /// A step in which the picture goes first, and the board changes when it has arrived.
  Routine RandomMonsterMove(Cell target, Board* source);
  /// Takes a monster and its stun counter off the lists.
  void forgetRandomMonster(const BoardPanel& stack);

  Stacks randomMosnsterList;
  /// The turns that each monster still stands stunned, in the order of `randomMosnsterList`.
  std::vector<int> randomMonsterMove;

  // Caged monsters. Each is known by the durability of its branches.

  void createSnowMonsterPanel();
  void SnowMonsterApplaud(int id);
  void SnowMonsterFreedom(int id);
  Routine SnowMonsterRelease(int id);
  void SnowMonsterClearAllBoard();

  Template SnowMonsterSprite;
  /// The branches that are still whole.
  Stacks SnowPanelList;
  std::vector<Ref<Object>> snowMonsterObjectList;
  /// Each monster's broken branches.
  std::vector<Stacks> snowNoActiveList;
  /// How many branches each monster still needs broken.
  std::vector<int> snowMonsterBlood;
  /// The monsters that are free and wait for their turn to act.
  std::vector<int> releaseMonsterNum;

 private:
  /// One goal kind as the win rule sees it.
  struct GoalState {
    bool enabled;
    bool required;
    bool done;
  };

  /// What a belt carries from one cell to the next.
  struct Cargo {
    std::shared_ptr<GamePiece> piece;
    std::shared_ptr<std::vector<PanelInfo>> layers;
    int skinTag = 0;
  };

  /// Whether each goal kind is done, in kind order from colours.
  using GoalsDone = std::array<bool, static_cast<int>(GoalKind::Chocolate)>;
  static constexpr std::size_t kindIndex(GoalKind kind) {
    return static_cast<std::size_t>(kind) - 1;
  }

  void refreshGoals();
  void refreshReadOuts();
  [[nodiscard]] GoalsDone goalsDone() const;
  void setGoalsDone(const GoalsDone& done);
  /// As the next pass of the status refresh will leave them, with the pieces that rest on their
  /// exits taken.
  [[nodiscard]] GoalsDone goalsDoneOnRefresh() const;
  /// As the status refresh will leave them once the board has come to rest: a treasure that is on
  /// its way to an exit counts too.
  [[nodiscard]] GoalsDone goalsDoneAtRest() const;
  [[nodiscard]] GoalsDone goalsDoneTaking(const Pieces& treasuresTaken) const;
  [[nodiscard]] bool areColoursCollected() const;
  [[nodiscard]] float bearLife() const;
  void showBearLife();
  /// A climber rests at the top, so that the next refresh begins the ending.
  [[nodiscard]] bool isClimberEscaping() const;
  /// The listed pieces that rest on one of the cells, at most one on each.
  [[nodiscard]] Pieces arrivals(const Pieces& pieces, const std::vector<Cell>& cells) const;
  /// The arrivals, and the listed pieces that will rest on one of the cells once the pieces below
  /// them have fallen, or been destroyed or taken.
  [[nodiscard]] Pieces landings(const Pieces& pieces, const std::vector<Cell>& cells) const;
  /// Where the piece in `from` comes to rest once everything below it has fallen, without the
  /// pieces `gone`; null when its fall cannot be foreseen.
  [[nodiscard]] const Board* restingCell(const Board& from, const Pieces& gone) const;
  /// Takes the arrivals off the board; true if there were any.
  bool takeArrivals(Pieces& pieces, const std::vector<Cell>& cells);

  /// One end check of a pass.
  struct EndCheck {
    /// It applies to the level, and its end condition holds.
    bool met = false;
    /// The level then ends without setting off the specials left on the board.
    bool withoutSpecials = false;
  };
  /// The end checks, in the order in which a pass makes them.
  enum class EndCheckKind {
    Time,
    Moves,
    Score,
    Shaded,
    Types,
    Treasures,
    ChristmasTree,
    UpMonster,
    Boss,
    ColorJelly,
    MultiCollect,
  };
  static constexpr std::size_t kEndCheckCount = 11;
  void applyEndCheck(EndCheckKind kind);

  [[nodiscard]] std::array<GoalState, static_cast<int>(GoalKind::Chocolate)> goalStates(
      const GoalsDone& done) const;
  /// The win rule on these goals.
  [[nodiscard]] bool isWon(const GoalsDone& done) const;
  /// The end checks on these goals, in the order in which a pass makes them: time, moves, score,
  /// shades, colours, treasures, tree, climbing monsters, boss, colour jelly, and every goal at
  /// once.
  [[nodiscard]] std::array<EndCheck, kEndCheckCount> endChecks(const GoalsDone& done) const;
  /// The level is in play, and the next pass of the end checks on these goals ends it.
  [[nodiscard]] bool isEndDue(const GoalsDone& done) const;
  void runEndChecks();
  /// Out of moves, with nothing left to happen on the board.
  [[nodiscard]] bool hasPlayedOut() const;
  /// Starts the ending, unless it has started already.
  void endLevelIf(bool condition);

  /// Waits for the board to rest with the goals up to date.
  Routine finishPlay();
  Routine spendLeftovers();
  Routine popRemainingSpecials();
  /// Sets off every leftover that is at rest, in the same frame.
  void popAllSpecials();
  Routine settleLoss();
  /// Turns the piece of a random cell into one of this type, and returns the cell, if any.
  Board* placeSpecial(int typeNumber);

  void placeMarker(const Template& marker, const Board& cell, Vec2 offset);

  void CopyBoard();
  [[nodiscard]] int nextOnBelt(int x, int y, int direction) const;
  Routine ConveyPanel(Cell target, Cell source, bool moveLeft);
  Routine MovePiece(Ref<Object> view, const Board* source, const Board* target, bool moveLeft);
  void MovePanel(const PanelInfo& layer, const Board& source, const Board& target, bool moveLeft);
  void followBelts(const std::vector<std::pair<Cell, Cell>>& shifts);

  /// The cells above, right of, below and left of this one that pass `canSpawPanel`.
  [[nodiscard]] std::vector<Cell> freeNeighbours(Cell cell) const;
  /// Covers the cell and returns its stack; null for a cell of the board's frame.
  BoardPanel* coverWithChocolate(Cell target);
  bool spreadFromOctopus(std::size_t octopus);

  void playSlateState(std::size_t slate, std::string_view state);
  void playSlateColour(std::size_t slate);
  void growVine(Cell target, int strength);
  /// Moves a roaming monster's layer to the target, and returns its new view.
  Ref<Object> moveRandomMonster(Board& source, Board& target);

  Routine stampPaws(int id);
  void openCage(int id);
  Routine dismissSnowMonster(int id);

  /// The continue offer is open, or the ending has otherwise handed the level back.
  bool awaitsResume_ = false;
  bool endedOnMoves_ = false;
  /// The bonus of a won level has spent its last leftover.
  bool leftoversSpent_ = false;
  /// Moves announced and not yet given, which the bonus waits for.
  int movesPromised_ = 0;
  /// The treasure kinds still wanted at the last spawn, which new treasures take in rotation.
  std::vector<int> typeActive;
  /// What each cell held before the belts moved, by `LevelInfo::cellIndex`.
  std::vector<Cargo> oldboard;
};

}  // namespace quillby
