#pragma once

#include <functional>
#include <span>
#include <utility>

#include "data/audio_player.h"
#include "data/board_options.h"
#include "data/custom_animations.h"
#include "data/level/goal_kind.h"
#include "data/level/level_file.h"
#include "engine/cells/board.h"
#include "engine/qvx_utils.h"

namespace quillby {

class ComboPopUp;
class GameUIManager;
class NormalPiece;

enum class GameState { GamePending, GameActive, GameFinalizing, GameOver };

/// The direction of a one-step move, seen from the cell that the piece leaves.
enum class Check { UP, DOWN, LEFT, RIGHT, TopRight, TopLeft, BottomLeft, BottomRight };

/// The driver of a level. It owns the grid, keeps the score, and runs the match engine with two
/// timer loops: one lets pieces fall, the other looks for lines and hands the turn back to the
/// player. Whoever changes the board calls `unsettle`; each loop sets its flag again once a pass
/// finds nothing to do. Each group of operations below has a source file in driver/.
class GameManager : public Component, public LevelInfo {
 public:
  // Scene values.
  BoardType boardType = BoardType::Square;
  bool usingPoolManager = false;
  /// The distance between cell centres.
  float size = 4;
  float spacingPercentage = 0;
  float paddingPercentage = 20;
  /// Switches of the authoring grid.
  bool showCorners = false;
  bool showGrid = false;
  bool showPaddedTile = false;
  /// Shifts the layout's fixed colours by a random amount.
  bool isRandomColor = false;
  bool eliminatePreStartMatch = false;
  bool moveOnlyAfterSettle = false;
  bool movingResetsCombo = true;
  NewPieceMethod newPieceMode = NewPieceMethod::FallByGravity;
  float appearModeDelay = 0.6f;
  float appearModeSpeed = 0.8f;
  bool delayedGravity = true;
  float gravityDelayTime = 0.3f;
  float gravityDropSpeed = 0.25f;
  bool acceleratedVelocity = true;
  bool pieceDropExtraEffect = true;
  Gravity currentGravity = Gravity::DOWN;
  float matchCheckSpeed = 0.2f;
  float gameUpdateSpeed = 0.2f;
  float noMoreMoveResetTime = 2;
  float suggestionTimer = 5;
  bool showPairedSuggestion = true;
  float gemSwitchSpeed = 0.2f;
  /// The objects whose components are the kinds. Piece views are children of the first.
  Ref<Object> pieceManager;
  Ref<Object> panelManager;
  Ref<Object> subPanelManager;
  /// In the interface: where a goal without a slot lands, and the limits of its flight.
  Ref<Object> topTargetPos;
  Ref<Object> bound_top;
  Ref<Object> bound_right;
  Template flyupSprite;
  /// The reshuffle's jar, and the marker of the selected piece.
  Ref<Object> Refreash;
  Ref<Object> DianjiTishikuang;

  // Found or worked out when the level is created.
  /// The level file was refused, and the map is being loaded.
  bool loadFailed = false;
  float boxPadding = 0;
  std::vector<PieceDefinition*> pieceTypes;
  std::vector<PanelDefinition*> panelTypes;
  std::vector<SubPanelDefinition*> subPanelTypes;
  Ref<AudioPlayer> audioScript;
  Ref<CustomAnimations> animScript;
  Ref<GameUIManager> gum;
  Ref<ComboPopUp> comboScript;
  /// The colours that the level collects, and those that can drop in.
  std::vector<int> slotList;
  std::vector<int> normalWeights;
  bool hasConveyRow = false;

  // The state of play.
  GameState gameState = GameState::GameActive;
  std::int64_t score = 0;
  int currentCombo = 0;
  int moves = 0;
  /// Destroyed pieces by colour slot.
  std::array<int, colour_slot::kListLength> matchCount{};
  /// The settled flags: the last gravity pass, and the last board check, found nothing to do.
  bool DotCheckGravity = false;
  bool DotCheckBoard = false;
  bool isCheckingBoard = false;
  bool isCheckingGravity = false;
  /// The search for moves has run on the board as it stands.
  bool checkedPossibleMove = false;
  /// A search or a reshuffle is under way, or the tutorial holds the search.
  bool isCheckingPossibleMoves = false;
  bool canMove = true;
  bool canSwap = true;
  /// Lines of four and more make special pieces. The end of a won level turns this off once its
  /// leftovers' cascades have gone on for a while, as they could otherwise go on for ever.
  bool matchesMakeSpecials = true;
  /// 0: no move; 1: a move is being resolved; 2: its mechanics have acted, and the board settles.
  int isMoving = 0;
  std::vector<Ref<Object>> suggestObj;

  // States and loops.
  void onCreate() override;
  void onStart() override;
  void StartGame();
  void playerMadeAMove();
  /// Clears both settled flags.
  void unsettle() { DotCheckGravity = DotCheckBoard = false; }
  /// Drops the hint, which the change may have made wrong.
  void notifyBoardHasChanged();
  void clearSuggestList();
  /// Both settled flags are set, and no cell is falling or about to be refilled.
  [[nodiscard]] bool isSettled() const;
  /// The gate of swaps and boosters: it is the player's turn.
  [[nodiscard]] bool acceptsInput() const;
  [[nodiscard]] bool isReshuffling() const { return reshuffles_ > 0; }
  /// Two pieces are changing places, for a move that is not counted yet or is being taken back.
  [[nodiscard]] bool isSwapping() const { return swaps_ > 0; }

  // The grid.
  /// A cell that must exist.
  [[nodiscard]] Board& board(int x, int y) const;
  [[nodiscard]] Board& iBoard(Cell arrayRef) const { return board(arrayRef.x, arrayRef.y); }
  /// Null off the board.
  [[nodiscard]] Board* findBoard(int x, int y) const;
  /// All cells, column by column from the left, each from the bottom.
  [[nodiscard]] const std::vector<Board*>& cells() const { return cells_; }
  /// The edge below a cell, and the edge to its left; hexagons have two of the latter.
  [[nodiscard]] SubBoardPanel& subPanelV(int x, int y);
  [[nodiscard]] SubBoardPanel& subPanelH(int x, int y, int layer = 0);
  [[nodiscard]] std::vector<SubBoardPanel*> walls();
  [[nodiscard]] bool isHexagon() const { return boardType == BoardType::Hexagon; }
  [[nodiscard]] Vec3 localPositionOf(Cell cell) const;
  [[nodiscard]] Vec3 getBoardPosition(Cell cell) const { return iBoard(cell).position(); }
  [[nodiscard]] Vec3 getBoardPosition(int x, int y) const { return board(x, y).position(); }
  void refreshPosition();
  [[nodiscard]] int boardRadiusDistance(Cell a, Cell b) const;
  /// The cells of one ring round `point`, or of several from the inside out.
  [[nodiscard]] std::vector<Board*> getBoardsFromDistance(Cell point, int dist) const;
  [[nodiscard]] std::vector<Board*> getBoardsFromDistance(Cell point, int distMin,
                                                          int distMax) const;
  static Cell hexUnsquiggleArray(Cell cell);
  static Vec3 hexGetCalcVector(Cell cell);
  /// The kind of a class; null if the scene has none.
  template <class Kind>
  [[nodiscard]] Kind* pieceKind() const {
    return pieceManager->get<Kind>();
  }
  template <class Kind>
  [[nodiscard]] Kind* panelKind() const {
    return panelManager->get<Kind>();
  }
  template <class Kind>
  [[nodiscard]] Kind* subPanelKind() const {
    return subPanelManager->get<Kind>();
  }

  // Matching and scoring.
  /// The lines of the cell's own colour through it; none if its piece cannot be matched.
  [[nodiscard]] MatchLines linesThrough(Board& origin) const;
  /// Whether a piece of colour `slot` on `at` would stand in a line with its neighbours at once.
  [[nodiscard]] bool makesLine(Board& at, int slot) const;
  /// Offers the lines to a kind, and scores and destroys them if it takes them. False when it did.
  bool validateMatch(int checkNum, int xPos, int yPos, const MatchLines& lines);
  void increaseCombo();
  void increaseScore(int num, int x, int y);
  void increaseScore(int num, Cell arrayRef) { increaseScore(num, arrayRef.x, arrayRef.y); }
  /// Without updating the score label.
  void increaseScoreNoramal(int num, int x, int y);
  /// The burst in the colour of the cell's piece.
  void playPieceEffect(int x, int y) const;
  void playPieceEffect(Cell arrayRef) const { playPieceEffect(arrayRef.x, arrayRef.y); }
  /// The cascade has gone on so long that it might feed itself for ever, as one on a hexagon of
  /// few colours does: each line that goes moves whole columns past their neighbours, and there
  /// every piece that falls meets two slants anew. Until it ends, lines make no specials, and
  /// empty cells are filled in place with colours that line up least.
  [[nodiscard]] bool isRunaway() const;
  /// A colour drawn by `chances` (by colour slot) for a new piece on `at` that lines up with
  /// nothing there and leaves every empty cell near it such a colour of its own, or as near as
  /// can be; any colour where each one lines up.
  [[nodiscard]] int calmColour(Cell at, std::vector<int> chances) const;
  /// The colour for a new piece of colour `drawn`, drawn by `chances`, that comes to rest on `at`
  /// before the player's first turn: the calm colour where the drawn one would stand in a line
  /// there and another lines up with nothing, else the drawn one. The pieces that fill the board
  /// before that turn must not line up.
  [[nodiscard]] int openingColour(Board& at, int drawn,
                                  const std::function<std::vector<int>()>& chances) const;
  /// Gives a piece of a kind that draws colours, fallen to rest on the cell before the first turn,
  /// the calm colour where its own would stand in a line there.
  void calmOpeningPiece(Board& cell) const;
  /// By colour slot, the chances of the colours that `ranType` draws.
  [[nodiscard]] std::vector<int> ranTypeChances() const;
  /// A colour for a new ordinary piece: by `typeWeight` if the level says so, else `evenType`.
  [[nodiscard]] int ranType() const;
  [[nodiscard]] int evenType() const;
  /// The colours that `evenType` draws from.
  [[nodiscard]] int evenColourCount() const;

  // Possible moves and hints.
  /// Whether swapping the two neighbours would be a combination.
  static bool specialToPosition(Board* board, Board& origin);
  /// Whether swapping the two neighbours would be taken as a move.
  [[nodiscard]] bool isPossibleMove(Cell first, Cell second) const;

  // Swaps.
  /// The player's request to swap the piece at `pos` with its neighbour.
  void draggedFromHere(Cell pos, Cell partner);
  /// A climbing monster's step.
  void ForceDraggedFromHere(Cell pos, Cell partner);

  // Timed destruction.
  /// While one lasts, the hits that are sent, and the powers that they set off in turn, are the
  /// work of the match with this number (0 for none).
  class PowersOf {
   public:
    PowersOf(GameManager& gm, int match) : gm_(gm), outer_(std::exchange(gm.powersOf_, match)) {}
    ~PowersOf() { gm_.powersOf_ = outer_; }
    PowersOf(const PowersOf&) = delete;
    PowersOf& operator=(const PowersOf&) = delete;

   private:
    GameManager& gm_;
    int outer_;
  };
  /// The match whose work the hits sent now are, or 0.
  [[nodiscard]] int powersOf() const { return powersOf_; }
  /// Hits the cell after `delay`; a special that the sender's match made takes the hit unharmed.
  void destroyInTime(Board& cell, float delay, int mScore);
  void destroyInTime(Cell cell, float delay, int mScore);
  void destroyInTime(int x, int y, float delay, int mScore);
  void destroyInTime(GamePiece& gp, float delay, int mScore);
  /// Destroys the piece in the next frame; its goal picture leaves `flyupPos` after `delay`.
  void destroyInTime(Board& cell, float delay, int mScore, Vec3 flyupPos);
  /// Destroys the piece after `wart_time`, and lets the cell be refilled after `delay`.
  void destroyInTimeHorizontal(Board& cell, float delay, float wart_time, int mScore);
  /// Claims the piece now, and destroys it later wherever it is by then, without its power.
  void destroyInTimeMarked(Board& cell, float delay, int mScore);
  void destroyInTimeMarked(Cell cell, float delay, int mScore);
  void destroyInTimeMarked(int x, int y, float delay, int mScore);
  void destroyInTimeMarked(GamePiece& gp, float delay, int mScore);
  void lockJustCreated(int x, int y, float time);
  /// Exchanges two pieces and slides the first onto the second, or with `both` each to the other.
  void mergePieces(Cell arrayRef1, Cell arrayRef2, bool both);
  void mergePieces(int posX1, int posY1, int posX2, int posY2, bool both);
  void splashFromHere(int x, int y) const;
  void splashFromHere(Cell arrayRef) const { splashFromHere(arrayRef.x, arrayRef.y); }

  // Gravity.
  /// Starts the refill of a cell that needs one, and tells whether the cell is at rest.
  bool dropPieces(int x, int y);
  /// The cells beyond this one that wait for a piece. `ignoreTotalCount` stops at the first.
  [[nodiscard]] int countBlockedUnfilled(int x, int y, bool ignoreTotalCount) const;
  [[nodiscard]] int countUnfilled(int x, int y, bool ignoreTotalCount) const;
  [[nodiscard]] int emptyBoxesBeyond(int x, int y) const;
  [[nodiscard]] BoardDirection fallDirection() const;
  /// The directions from which refills take a cell's piece: straight against the fall, or, on
  /// hexagons under sideways gravity, which have no neighbour to the left or the right, the two
  /// slants that a step comes along, that of a step upwards first.
  [[nodiscard]] std::vector<BoardDirection> feedDirections() const;
  /// A hole that pieces come to only through holes from off the board, where new pieces wait out
  /// of sight.
  [[nodiscard]] bool isOffStage(const Board& cell) const;
  /// A hole in sight upstream of the cell holds a piece, which comes down to it or past it.
  [[nodiscard]] bool isFedThroughAHole(const Board& cell) const;
  [[nodiscard]] std::vector<Vec3> getVectorEffect(int x, int y) const;
  void SpawMonster();

  // Goal flights.
  /// After `waittime`, flies a goal's picture from a place on the board to its slot.
  void PieceFlyup(GoalKind pieceType, Vec3 currentPiecePos, int soltNum, float waittime);
  [[nodiscard]] std::string getFlyUpPieceSprite(GoalKind typenum, int soltNum) const;

  // Reshuffles.
  /// For a board without moves: through the jar.
  void resetBoardAndPosition();
  /// The shuffle booster.
  void property_refreash();
  /// Gives every cell a new ordinary piece.
  void refreash();
  Routine resetRereshBoard(Board* board_b, PieceDefinition* pd_id, int slot_id);

 private:
  using CellPairs = std::vector<std::pair<Board*, Board*>>;

  bool readLevel();
  void preGameSetup();
  Routine updater();
  Routine boardCheckLooper();
  void boardCheckTick();
  Routine WCPieceAndPanelAction();

  void initializeGame();

  void boardChecker();

  void detectPossibleMoves();
  /// The cells whose piece has a move.
  [[nodiscard]] std::vector<Board*> movablePieces() const;
  bool checkNeighbourMatch(Board& temp, int type) const;
  bool checkThisPosition(Board* target, int mType, Check dir) const;
  std::vector<Board*> findPairedSuggestions(Board* target, Check dir, int mType) const;
  void getPairedSuggestion(Board& temp);
  Routine suggestPiece();

  [[nodiscard]] bool allowsRequests() const;
  bool canExchange(Cell pos, Cell partner) const;
  static bool offerCombination(Board& origin, Board& partner, bool execute);
  void exchange(Board& origin, Board& partner) const;
  Routine switchPositions(Board* origin, Board* partner);
  Routine revertMove(Board* origin, Board* partner);
  Routine forceMove(Board* origin, Board* partner);

  void awardFor(Board& cell, int mScore);
  Routine destroyInTimeRoutine(Board* cell, float delay, int mScore, bool sign);
  Routine destroyInTimeRoutineHorizontal(Board* cell, float wart_time, int mScore);
  Routine destroyInTimeRoutineHorizontalFailing(Board* cell, float delay);
  Routine destroyInTimeMarkedRoutine(Board* cell, float delay, int mScore);
  static Routine lockJustCreatedRoutine(Board* cell, float time);
  Routine mergePiecesRoutine(Board* first, Board* second, bool both) const;

  void gravityCheck();
  Routine movePieces(Board* target);
  BoardDirection chooseDirections();
  void slideFromTheSide(Board& target, const Board& above);
  Board* sideSource(Board& target, const Board& above) const;
  void takePiece(Board& target, Board& source);
  [[nodiscard]] float stepTime(int cellsToGo) const;
  void finishStep(Board& cell, int cellsToGo);
  Routine animateMove(Board* cell);
  [[nodiscard]] PieceDefinition* claimingKind(Cell cell) const;
  Routine spawnNew(Board* cell, Vec3 spawnPoint);
  Routine appearModePieces(Board* cell);

  Routine FlyAnimation(Ref<Object> go, std::vector<Vec3> movepath, float waittime,
                       Ref<Object> slot);
  void playHitAnimation(Ref<Object> go, const Ref<Object>& slot) const;

  [[nodiscard]] CellPairs choosePairs(bool shadedToo) const;
  void flyCopy(Board& cell, bool intoJar, std::function<void()> landed);
  Routine resetBoardRecover();
  Routine resetBoardRefreash();
  /// Changes kinds and colours only, and not the views. False if no mixture has a move.
  bool mixUntilPlayable();
  /// New colours for the plain pieces, kept only if they give a move; with `keepsCounts` the
  /// same colours in another order.
  bool recolourForAMove(bool keepsCounts);
  using ColourCounts = std::array<int, colour_slot::kListLength>;
  /// Colours the pieces of `cells` in turn, and tries another colour for one when those after it
  /// find no colouring with a move, for at most `steps` colours in all. With `unplaced`, only the
  /// colours that it still counts, which it spends.
  bool colourInTurn(std::span<Board* const> cells, ColourCounts* unplaced, int& steps);
  Routine resetBoardRelease();
  Routine resetBoardEnd();
  Routine property_resetboard();
  Routine resetBoard();
  void endReset();

  std::vector<std::unique_ptr<Board>> grid_;
  std::vector<Board*> cells_;
  std::vector<SubBoardPanel> wallsV_;
  std::vector<SubBoardPanel> wallsH_;
  Vec3 currentPosition{0};
  float currentSize = 0;
  /// A move waits for its mechanics.
  bool draggFlag = false;
  int swaps_ = 0;
  int reshuffles_ = 0;
  /// The matches that have made something so far, which gives each its number.
  int matchesMade_ = 0;
  /// From the start until the board first settles for the player's turn, or the first move.
  bool opening_ = true;
  int powersOf_ = 0;
  Running hint_;
  std::vector<Ref<Object>> realSuggestedPieces;
  /// The two sides and the direction of the latest refill.
  std::array<BoardDirection, 3> bd{BoardDirection::Left, BoardDirection::Right,
                                   BoardDirection::Bottom};
  /// Gravity passes in a row that moved nothing.
  int dropNum = 0;
  float drop_sound_play_time = 0;
};

}  // namespace quillby
