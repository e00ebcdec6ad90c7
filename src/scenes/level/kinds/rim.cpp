#include "scenes/level/kinds/rim.h"

#include "engine/cells/trackers.h"
#include "engine/game_manager.h"
#include "scenes/level/kinds/skins.h"

namespace quillby {
namespace {

constexpr int kRimShapes = 44;

/// A hole that touches the board at opposite corners has no shape of its own. It is given one that
/// shows only some of its corners, and may lack this one.
struct Corner {
  int shape;
  Cell way;
  const char* sprite;
};

constexpr auto kLackingCorners = std::to_array<Corner>({
    {11, {-1, -1}, "hole_14"},
    {12, {1, -1}, "hole_13"},
    {19, {-1, 1}, "hole_12"},
    {19, {-1, -1}, "hole_14"},
    {20, {1, 1}, "hole_11"},
    {20, {1, -1}, "hole_13"},
});

/// On a child of a hole's view. Shows its picture if the board touches the hole at this corner.
class RimCorner : public Component {
 public:
  Cell way;

  void onStart() override {
    // Only the view of a cell's top layer knows its cell.
    const auto* hole = object().parent()->get<PanelTracker>();
    const Board* beyond = hole != nullptr ? QVXUtils::gm->findBoard(hole->arrayRef.x + way.x,
                                                                    hole->arrayRef.y + way.y)
                                          : nullptr;
    if (beyond != nullptr && beyond->panel.findLayer(panel_type::kEmpty) == nullptr) {
      object().require<Sprite>().color.a = 1;
    }
  }
};

}  // namespace

std::vector<Template> rimSkins() {
  std::vector<Template> all;
  for (int shape = 1; shape <= kRimShapes; ++shape) {
    all.push_back(skins::picture(fmt::format("hole_{}", shape), [shape](Object& view) {
      for (const Corner& corner : kLackingCorners) {
        if (corner.shape == shape) {
          Object& extra = view.addChild(corner.sprite);
          extra.add<Sprite>(corner.sprite).color.a = 0;
          extra.add<RimCorner>().way = corner.way;
        }
      }
    }));
  }
  return all;
}

}  // namespace quillby
