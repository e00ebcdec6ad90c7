/*
 * Plays the loaded level through pointer input and records the outcome in a LevelRun. One
 * `playLevel` starts a game and passes it to the other, which lets a Bot play. The Bot's loop
 * looks at the state, gives at most one kind of input, steps the game, and then counts moves and
 * watches for a standstill. The Bot holds a reference to the current game manager, so the level
 * must be loaded before it is made and stay loaded while it plays. An exception during play
 * becomes text in the run.
 */
#include "playtest/bot/bot.h"

#include "engine/qvx_relay.h"
#include "goals/winning_conditions.h"
#include "level_ui/game_ui_manager.h"
#include "level_ui/tutorial/guide_data.h"
#include "level_ui/tutorial/guide_manager.h"
#include "playtest/bot/board_checks.h"

namespace quillby {
namespace {

// Two minutes of game time without a counted move.
constexpr int kStuckFrames = 120 * Time::kFramesPerSecond;
/// Long enough for the last landing's bounce to end.
constexpr int kGlanceFrames = 4;

// A panel that does not exist counts as not shown.
bool isShown(const Ref<Object>& panel) {
  return panel && panel->isActive();
}

/// One play of one level.
class Bot {
 public:
  // The thinking time is rounded to whole frames and never falls below the glance, so 0 seconds
  // still waits `kGlanceFrames`.
  Bot(Driver& game, std::uint64_t seed, float thinkSeconds)
      : game_(game),
        whim_(seed),
        gm_(*QVXUtils::gm),
        thinkingFrames_(std::max(
            kGlanceFrames, static_cast<int>(std::lround(thinkSeconds * Time::kFramesPerSecond)))) {
    // Captures the counter and not `this`, so a late call does not reach into a Bot that is gone.
    QVXRelay::dlgOnNoMoreMoves.emplace_back([count = reshuffles_] { ++*count; });
  }

  LevelRun play() {
    const std::int64_t firstFrame = Time::frameCount();
    try {
      run_.result = playToResult();
    } catch (const std::exception& error) {
      // The result keeps its default, Error, because the assignment above did not take place.
      run_.trouble = error.what();
    }
    // Filled in after a failure too, so a broken run still shows how far it got.
    run_.frames = Time::frameCount() - firstFrame;
    run_.reshuffles = *reshuffles_;
    run_.score = gm_.score;
    run_.stars = run_.result == LevelRun::Result::Won ? gm_.gum->starStatus : 0;
    run_.hash = hashBoard(gm_);
    return run_;
  }

 private:
  LevelRun::Result playToResult() {
    const GameUIManager& gum = *gm_.gum;
    std::int64_t lastMoveFrame = Time::frameCount();
    std::int64_t endFrame = -1;
    while (!isShown(gum.GameWinPanel) && !isShown(gum.GameLosePanel)) {
      // Comes before any input of this frame, so the last turn is closed before `takeTurn` can
      // start another.
      noteTurnBack();
      if (gm_.gameState != GameState::GameActive) {
        // Keeps the first frame of the ending while the state stays inactive. With the end at
        // frame 1000 and the win panel at 1300, the closing takes 300 frames.
        endFrame = endFrame < 0 ? Time::frameCount() : endFrame;
        // A move that leads into the ending gives no turn back, so it is left out of `turnFrames`.
        releasedAt_.reset();
      } else if (!isShown(gum.buyMorePanel)) {
        endFrame = -1;
      }
      // Both values are read before the input, since `takeTurn` steps the game itself. A rise in
      // moves that starts from an inactive state is not counted as the bot's.
      const int movesBefore = gm_.moves;
      const bool active = gm_.gameState == GameState::GameActive;
      if (isShown(gum.buyMorePanel) && gm_.gameState != GameState::GameOver) {
        // Closing the panel refuses the offer to continue. It is tried before the guide and the
        // free move.
        game_.tap("BuyMorePanel/close");
      } else if (Guidedata::guide_state) {
        followGuide(game_);
      } else if (gm_.acceptsInput()) {
        takeTurn();
      }
      game_.step();
      if (active && gm_.moves > movesBefore) {
        ++run_.moves;
        lastMoveFrame = Time::frameCount();
      } else if (Time::frameCount() - lastMoveFrame > kStuckFrames) {
        run_.trouble = describeState();
        return LevelRun::Result::Stuck;
      }
    }
    // The loop ends on either panel, so without the win panel the level was lost.
    if (!isShown(gum.GameWinPanel)) {
      return LevelRun::Result::Lost;
    }
    run_.closingFrames = Time::frameCount() - endFrame;
    return LevelRun::Result::Won;
  }

  void noteTurnBack() {
    if (releasedAt_ && gm_.acceptsInput()) {
      // A swap that was turned back is no move.
      if (gm_.moves > movesAtRelease_) {
        // Released at frame 500 and back at 590 gives 90.
        run_.turnFrames.push_back(Time::frameCount() - *releasedAt_);
      }
      releasedAt_.reset();
    }
  }

  void takeTurn() {
    // Waiting runs the game, so the turn may be gone afterwards; that is why input is tested again
    // below.
    game_.step(QVXUtils::wc->isTimerGame ? thinkingFrames_ : kGlanceFrames);
    if (!gm_.acceptsInput()) {
      return;
    }
    checkBoard(gm_);
    if (const auto swap = chooseSwap(gm_, whim_)) {
      // Noted before the drag, so a move counted while it runs still shows as a rise.
      movesAtRelease_ = gm_.moves;
      dragSwap(game_, *swap);
      releasedAt_ = Time::frameCount();
    }
  }

  [[nodiscard]] std::string describeState() const {
    return fmt::format(
        "state {}, canSwap {}, canMove {}, isMoving {}, gravity settled {}, board settled {}, "
        "{} cells held, {} swaps possible, guide {}",
        static_cast<int>(gm_.gameState), gm_.canSwap, gm_.canMove, gm_.isMoving,
        gm_.DotCheckGravity, gm_.DotCheckBoard,
        std::ranges::count_if(gm_.cells(), &Board::isFalling), possibleSwaps(gm_).size(),
        Guidedata::guide_state);
  }

  Driver& game_;
  Random whim_;
  GameManager& gm_;
  /// The wait before each move on a timed level.
  int thinkingFrames_;
  LevelRun run_;
  /// The frame after the release of a move whose turn has not yet come back.
  std::optional<std::int64_t> releasedAt_;
  // Has a meaning only while `releasedAt_` is set.
  int movesAtRelease_ = 0;
  /// Shared with the relay's listener, which lasts until the next level.
  std::shared_ptr<int> reshuffles_ = std::make_shared<int>(0);
};

}  // namespace

Vec2 screenPointOf(Cell cell) {
  // Goes through the current camera, so the point holds only while the view stays as it is.
  return Camera::main()->worldToScreen(QVXUtils::gm->getBoardPosition(cell));
}

void dragSwap(Driver& game, Swap swap) {
  game.drag(screenPointOf(swap.from), screenPointOf(swap.to), 1);
}

void dropBooster(Driver& game, std::string_view button, Cell cell) {
  game.drag(game.screenPoint(game.require(button)), screenPointOf(cell));
}

bool isGuideWaiting() {
  const auto* guide = QVXUtils::gm->object().get<GuideManager>();
  return guide != nullptr && guide->obj_bg->isActive() && !Guidedata::guide_state_wait &&
         QVXUtils::gm->acceptsInput();
}

void followGuide(Driver& game) {
  // Does nothing while the guide is not ready, so it can be called on every frame.
  if (!isGuideWaiting()) {
    return;
  }
  const auto& guide = QVXUtils::gm->object().require<GuideManager>();
  const auto [from, to] = Guidedata::step().exchangepoint;
  const auto& carried = guide.obj_thumb->child("propertySprite").require<Sprite>();
  if (guide.obj_nextbutton->isActive()) {
    game.tap(*guide.obj_nextbutton);
  } else if (carried.isLive()) {
    // The sprite's place in `property` picks the button at the same place in `propertyButtons`, so
    // the two lists must keep the same order.
    const auto index = std::ranges::find(guide.property, carried.name()) - guide.property.begin();
    dropBooster(game, guide.propertyButtons.at(index)->name, from);
  } else {
    dragSwap(game, {from, to});
  }
}

LevelRun playLevel(Driver& game, std::uint64_t seed, float thinkSeconds) {
  // Tested here because the Bot's constructor dereferences the manager.
  if (!QVXUtils::gm) {
    return {.trouble = "the level did not load"};
  }
  return Bot(game, seed, thinkSeconds).play();
}

LevelRun playLevel(DriverOptions options, float thinkSeconds) {
  // The scene and the in-memory flag are set on this function's own copy, whatever the caller
  // passed.
  options.scene = "GameScene";
  options.inMemory = true;
  try {
    // Made inside the try, so a game that fails to start is also reported as trouble.
    Driver game(options);
    return playLevel(game, options.seed, thinkSeconds);
  } catch (const std::exception& error) {
    return {.trouble = error.what()};
  }
}

}  // namespace quillby
