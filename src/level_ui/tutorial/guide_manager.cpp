/*
 * Runs a level's tutorial step by step over the live board. `GuideUpdate` polls the flags in
 * `Guidedata`: a finished step leads to `guideWaitTime`, which pauses and moves to the next one,
 * and a request to show a step leads to `ChangeGuideState`, which sets up overlay, text and thumb.
 * `resetBoardSortLayer` lifts the taught cells above the dimming and remembers their usual order,
 * so what a step raises has to be put back through it. `HideAllSprite` does that between steps and
 * at the end.
 */
#include "level_ui/tutorial/guide_manager.h"

#include "engine/game_manager.h"
#include "goals/winning_conditions.h"
#include "level_ui/boosters/booster.h"
#include "level_ui/boosters/property_boom.h"
#include "level_ui/tutorial/guide_data.h"

namespace quillby {
namespace {

constexpr float kPollSeconds = 0.2f;
constexpr float kPauseSeconds = 1;
constexpr float kSwapThumbSeconds = 0.8f;
constexpr float kBoosterThumbSeconds = 1.5f;
constexpr const char* kUsualOverlay = "bg_mormal";

// The levels whose guides show more than their tables say.
constexpr int kRainbowPlantLevel = 7;
constexpr int kBearLevel = 8;
constexpr int kCombinationLevel = 10;
constexpr int kShellLevel = 15;
constexpr int kSmallRainbowLevel = 27;
constexpr int kSilverCoinLevel = 236;
constexpr int kCageLevel = 237;
constexpr int kSmallRainbowRows = 4;

/// In the order of the boosters' tags, from the single cell on.
constexpr std::array kBoosterLevels{6, 13, 19, 26};
// Shares its index with `kBoosterLevels`, `property` and `propertyButtons`, so the order must
// match in all four.
constexpr std::array kBoosterOverlays{"bg_one", "bg_nine", "bg_h", "bg_v"};

GameManager& gm() {
  return *QVXUtils::gm;
}

void showOnly(Object& overlay, std::string_view part) {
  // Hidden first, so that what one part undoes does not undo the next one's work.
  overlay.hide();
  for (Object* child : overlay.children()) {
    child->setActive(child->name == part);
  }
  overlay.show();
}

}  // namespace

void GuideManager::initData() {
  current_level = 0;
  type = GuideType::Guide_null;
  Guidedata::resetLevelState();
}

void GuideManager::onStart() {
  initData();
  Guidedata::current_level = current_level = GameDataManager::Instance->getLevelNumber() - 1;
  type = GuideTypeData::level_have_guide(current_level);
  // A level without a guide, or one whose guide was finished before, returns to the neutral state,
  // and no polling starts.
  if (type == GuideType::Guide_null || Guidedata::guide_and_level >= current_level) {
    initData();
    return;
  }
  Guidedata::guide_state = true;
  // The name lets `guideWaitTime` stop this routine later.
  start(GuideUpdate(), "GuideUpdate");
}

// Every 0.2 seconds it handles at most one thing. A finished step comes first and clears a pending
// request to show it, so a step that is over does not appear again.
Routine GuideManager::GuideUpdate() {
  while (gm().gameState == GameState::GamePending || gm().gameState == GameState::GameActive) {
    if (std::exchange(Guidedata::guide_state_wait, false)) {
      Guidedata::guide_change_nextstate = false;
      // Set before the pause starts, so that later polls leave the board and the step alone until
      // `guideWaitTime` clears it.
      Guidedata::guide_state_waiting = true;
      start(guideWaitTime());
    } else if (gm().gameState == GameState::GameActive && !Guidedata::guide_state_waiting) {
      // Neither a hint nor a reshuffle may get in the guide's way.
      gm().isCheckingPossibleMoves = true;
      gm().notifyBoardHasChanged();
      // Until the board is at rest, the taught cells may not yet hold the taught pieces.
      if (gm().acceptsInput()) {
        // A step whose move the board no longer offers is passed over, or the player would be held
        // to a move that cannot be made.
        if (!canBeDone(Guidedata::step())) {
          ShowNextGuide();
        } else if (std::exchange(Guidedata::guide_change_nextstate, false)) {
          ChangeGuideState(type);
        } else if (obj_bg->activeSelf()) {
          // A pet's skill may have given the cells new views.
          resetBoardSortLayer(kRaisedOrder);
        }
      }
    }
    co_await seconds(kPollSeconds);
  }
  // The level has ended under the guide.
  end();
}

Routine GuideManager::guideWaitTime() {
  HideAllSprite();
  co_await seconds(kPauseSeconds);
  // With three steps, finishing index 1 moves on to 2, while finishing index 2 gives 3, which is
  // past the end and closes the guide.
  if (++Guidedata::current_guide_level < GuideTypeData::guidegamelnewplay_num(current_level)) {
    Guidedata::guide_state_waiting = false;
    Guidedata::guide_change_nextstate = true;
    co_return;
  }
  // The record only moves up, so an earlier level's guide cannot lower it.
  if (Guidedata::guide_and_level < current_level) {
    GameDataManager::Instance->ChangeGuideLevelgameL(current_level);
  }
  // Otherwise the poll would run on until the level ends and then call `end()` a second time.
  stop("GuideUpdate");
  end();
}

void GuideManager::end() {
  HideAllSprite();
  Guidedata::guide_state = false;
  // Gives back the flag that the poll kept raised, which had held off hints and reshuffles.
  gm().isCheckingPossibleMoves = false;
}

bool GuideManager::canBeDone(const GuideStep& step) const {
  const auto [from, to] = step.exchangepoint;
  if (!step.hasMove()) {
    return true;
  }
  // Checked before `iBoard` and `isPossibleMove` are asked about the cell.
  if (!gm().contains(from)) {
    return false;
  }
  // A booster step needs just its first point to be a valid target; a swap step needs both cells
  // to form a possible move.
  return type == GuideType::Guide_gameLayerProperty ? PropertyBoom::isTarget(gm().iBoard(from))
                                                    : gm().isPossibleMove(from, to);
}

bool GuideManager::isAt(int levelNumber, int stepIndex) const {
  return current_level + 1 == levelNumber && Guidedata::current_guide_level == stepIndex;
}

// Only marks the step as done; the next poll takes it through the same pause as a step that was
// played.
void GuideManager::ShowNextGuide() {
  Guidedata::guide_state_wait = true;
}

void GuideManager::ChangeGuideState(GuideType kind) {
  Guidedata::guide_state = kind != GuideType::Guide_null;
  if (kind == GuideType::Guide_gameLayer) {
    ChangeToGameLayer();
  } else if (kind == GuideType::Guide_gameLayerProperty) {
    ChangeToGameLayerproperty();
  }
}

void GuideManager::ChangeToSelectLayer() {
  obj_bg->show();
  obj_topbg->show();
}

// Puts up what both kinds of step share. Certain steps swap in their own top overlay or text box,
// and the next button shows only when the step has no move, since nothing else would then carry
// the guide on.
void GuideManager::showStep(std::string_view overlay) {
  const GuideStep& step = Guidedata::step();
  showOnly(*obj_bg, overlay);
  showOnly(*obj_topbg, isAt(kBearLevel, 0)   ? "bg_8_0"
                       : isAt(kBearLevel, 1) ? "bg_8_1"
                                             : kUsualOverlay);
  const TextBox& text = isAt(kCombinationLevel, 2) ? obj_showlabelSprite_10_3
                        : isAt(kShellLevel, 0)     ? obj_showlabelSprite_15_1
                                                   : obj_showlabelSprite;
  text.label->setTerm(step.label);
  text.box->show();
  obj_nextbutton->place(text.nextButtonAt).setActive(!step.hasMove());
  resetBoardSortLayer(kRaisedOrder);
}

void GuideManager::ChangeToGameLayer() {
  showStep(kUsualOverlay);
  if (const GuideStep& step = Guidedata::step(); step.hasMove()) {
    moveThumb(gm().getBoardPosition(step.exchangepoint[0]),
              gm().getBoardPosition(step.exchangepoint[1]), kSwapThumbSeconds);
  }
}

void GuideManager::ChangeToGameLayerproperty() {
  const auto level = std::ranges::find(kBoosterLevels, current_level + 1);
  if (level == kBoosterLevels.end()) {
    ChangeToGameLayer();
    return;
  }
  // Level 13 is at index 1, which selects the overlay "bg_nine" and the booster whose tag is
  // `kCell + 1`.
  const int index = static_cast<int>(level - kBoosterLevels.begin());
  // The step asks the player to use the booster, so one is handed out when none is left.
  if (const Booster& booster = Booster::of(Booster::kCell + index); booster.count() <= 0) {
    booster.add(1);
  }
  showStep(kBoosterOverlays.at(index));
  Object& carried = obj_thumb->child("propertySprite");
  carried.require<Sprite>().set(property.at(index));
  carried.show();
  moveThumb(propertyButtons.at(index)->position(),
            gm().getBoardPosition(Guidedata::step().exchangepoint[0]), kBoosterThumbSeconds);
}

// The tween loops without an end of its own; `HideAllSprite` cancels it before hiding the thumb.
void GuideManager::moveThumb(Vec2 from, Vec2 to, float duration) {
  obj_thumb->setPosition({from, 0});
  obj_thumb->show();
  tween::move(*obj_thumb, {to, 0}, duration).ease(Ease::InOutQuart).loop();
}

void GuideManager::HideAllSprite() {
  // An order of 0 puts the raised views back and switches the highlights off.
  resetBoardSortLayer(0);
  tween::cancel(*obj_thumb);
  obj_thumb->child("propertySprite").hide();
  for (const Ref<Object>& part :
       {obj_bg, obj_topbg, obj_thumb, obj_nextbutton, obj_showlabelSprite.box,
        obj_showlabelSprite_10_3.box, obj_showlabelSprite_15_1.box}) {
    part->hide();
  }
}

// Decides whether a cell stands out from the dimming: the step's listed points do, and a few steps
// add cells that depend on what the board holds.
bool GuideManager::isLit(const Board& cell) const {
  const GuideStep& step = Guidedata::step();
  if (std::ranges::count(step.point, cell.arrayRef) > 0) {
    return true;
  }
  if (isAt(kRainbowPlantLevel, 1)) {
    const Board& partner = gm().iBoard(step.exchangepoint[0]);
    // The empty test comes first, since the comparison reads the cell's piece. Lit are unfilled
    // cells and those whose piece matches the swap's first cell in both kind and slot number.
    return !cell.isFilled() ||
           (cell.pd() == partner.pd() && cell.piece()->slotNum == partner.piece()->slotNum);
  }
  return (isAt(kSmallRainbowLevel, 0) && cell.arrayRef.y <= kSmallRainbowRows) ||
         (isAt(kSilverCoinLevel, 0) && cell.holds(piece_type::kSilverCoin));
}

void GuideManager::resetBoardSortLayer(int order) {
  // Undoing the last raise first keeps repeated calls from adding up: a view at 5 raised by 100
  // twice ends at 105, not 205. The exchange also leaves `raised_` empty for the new round.
  for (const auto& [view, usualOrder] : std::exchange(raised_, {})) {
    if (view) {
      view->sortingOrder = usualOrder;
    }
  }
  std::size_t lit = 0;
  for (const Board* cell : gm().cells()) {
    // The rim, which lies in the holes, stays dim.
    if (order == 0 || !cell->panel.defaultPanel || !isLit(*cell)) {
      continue;
    }
    raise(cell->panel.defaultPanel, order);
    for (const PanelInfo& layer : *cell->panel.pi) {
      raise(layer.backPanel, order);
      raise(layer.frontPanel, order);
    }
    if (cell->piece()) {
      raise(cell->piece()->thisPiece, order);
    }
    // Highlights are created only when more cells are lit than ever before; spare ones are kept
    // and hidden below.
    if (lit == highlights_.size()) {
      highlights_.emplace_back(highlight.create());
    }
    highlights_[lit++]->setPosition({Vec2(cell->position()), 0});
  }
  for (std::size_t i = 0; i < highlights_.size(); ++i) {
    highlights_[i]->setActive(i < lit);
  }
  const auto& caged = QVXUtils::wc->snowMonsterObjectList;
  // On this level, steps without a move also raise the first entry of this list, which the pass
  // over the cells does not cover.
  if (order != 0 && current_level + 1 == kCageLevel && !caged.empty() &&
      !Guidedata::step().hasMove()) {
    raise(caged.front(), order);
  }
}

void GuideManager::raise(const Ref<Object>& view, int order) {
  if (view) {
    // The usual order must be stored before the shift, as it is what gets restored.
    raised_.emplace_back(view, view->sortingOrder);
    view->sortingOrder += order;
  }
}

}  // namespace quillby
