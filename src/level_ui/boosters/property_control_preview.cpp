/*
 * Shows which cells a dragged booster would hit. `CreatePropertyBootm` must run first, as it makes
 * the markers that the calls in later frames only move, show and hide. Hammer and blast markers
 * simply stand on their cells, while a row or column is lit in repeated waves. `HideAllproperty`
 * stops the waves and forgets the line, so the next sweep starts at once.
 */
#include "engine/game_manager.h"
#include "level_ui/boosters/booster.h"
#include "level_ui/boosters/property_control.h"

namespace quillby {
namespace {

constexpr const char* kSweepRoutine = "destroyInTimeRoutine";
constexpr float kMarkerDepth = -80;
constexpr float kSweepStepSeconds = 0.1f;
constexpr float kSweepSeconds = 0.5f;

/// The cells of the playing area that a booster would hit, in the order in which it hits them.
std::vector<Board*> reachOf(int tag, Cell at) {
  std::vector<Board*> cells;
  std::ranges::copy_if(QVXUtils::gm->cells(), std::back_inserter(cells), [&](const Board* cell) {
    const int across = std::abs(cell->arrayRef.x - at.x);
    const int along = std::abs(cell->arrayRef.y - at.y);
    // For the blast the larger of the two distances counts: a diagonal neighbour at 1 and 1 is in,
    // a cell at 2 and 0 is out.
    const bool inReach = tag == Booster::kRow      ? along == 0
                         : tag == Booster::kColumn ? across == 0
                         : tag == Booster::kArea   ? std::max(across, along) <= 1
                                                   : cell->arrayRef == at;
    return inReach && cell->panel.defaultPanel;
  });
  if (tag == Booster::kColumn) {
    // The snowman starts at the top, so the column's order is turned round.
    std::ranges::reverse(cells);
  }
  return cells;
}

void placeOn(Object& marker, const Board& cell) {
  marker.setPosition({Vec2(cell.position()), kMarkerDepth});
}

}  // namespace

void PropertyControl::CreatePropertyBootm(int tag) {
  HideAllproperty();
  // The member is emptied before the old markers are destroyed, so it holds no reference to them.
  for (const Ref<Object>& marker : std::exchange(property_array, {})) {
    marker->destroy();
  }
  // By tag.
  const std::array counts{0, 0, 1, 9, QVXUtils::gm->boardWidth, QVXUtils::gm->boardHeight};
  for (int i = 0; i < counts.at(tag); ++i) {
    property_array.emplace_back((tag < Booster::kRow ? property_di : property_di1).create());
    property_array.back()->hide();
  }
}

void PropertyControl::HideAllproperty() {
  stop(kSweepRoutine);
  swept_ = nullptr;
  showMarkers({});
}

void PropertyControl::ResetPropertyBootmPosition(int tag, int x, int y) {
  const std::vector<Board*> cells = reachOf(tag, {x, y});
  if (tag < Booster::kRow) {
    showMarkers(cells);
  } else if (!cells.empty()) {
    sweep(cells);
  }
}

void PropertyControl::showMarkers(const std::vector<Board*>& cells) {
  for (std::size_t i = 0; i < property_array.size(); ++i) {
    // Markers beyond the cells in reach are hidden: a blast in a corner reaches at most 4 cells
    // and leaves 5 of its 9 markers over.
    property_array[i]->setActive(i < cells.size());
    if (i < cells.size()) {
      placeOn(*property_array[i], *cells[i]);
    }
  }
}

// Waves of light run along the line, the way that the booster will go.
void PropertyControl::sweep(const std::vector<Board*>& line) {
  // The first cell identifies the line, so dragging along the same row doesn't restart the wave.
  // `HideAllproperty` clears `swept_`, so the new value is set after it.
  if (swept_ != line.front()) {
    HideAllproperty();
    swept_ = line.front();
  } else if (leiji_time <= kSweepSeconds) {
    leiji_time += Time::delta();
    return;
  }
  leiji_time = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    placeOn(*property_array[i], *line[i]);
    // The fifth marker lights after 0.4 seconds. The shared name lets `HideAllproperty` stop the
    // routines.
    start(destroyInTimeRoutine(property_array[i], static_cast<float>(i) * kSweepStepSeconds),
          kSweepRoutine);
  }
}

Routine PropertyControl::destroyInTimeRoutine(Ref<Object> marker, float delay) {
  co_await seconds(delay);
  // The last fade left the marker transparent, so it is made opaque again first.
  marker->tint.a = 1;
  marker->show();
  tween::fade(*marker, 0, kSweepSeconds).ease(Ease::InQuad);
}

}  // namespace quillby
