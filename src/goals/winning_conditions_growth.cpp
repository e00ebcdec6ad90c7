/*
 * Spreads chocolate and grows vines by adding layers to the panel stacks of free cells.
 * SpawChocolate and FlowerGroupUp each let a frame pass, look for cells that canSpawPanel accepts,
 * then change the chosen stack and let sprout animate its new picture. A target whose x or y is 0
 * means that no place was found, and coverWithChocolate answers it with null. An octopus has the
 * same index in octopusList and octopusChocoList, so the two must stay in the same order.
 */
#include <numeric>

#include "engine/game_manager.h"
#include "goals/winning_conditions.h"

namespace quillby {
namespace {

constexpr float kSproutSeconds = 0.35f;

/// Lets the picture of a new top layer grow out of nothing.
void sprout(const BoardPanel& stack) {
  if (const Ref<Object> view = stack.frontPanel() ? stack.frontPanel() : stack.backPanel()) {
    // The full size has to be read before the scale is set to 0, or the tween would end at
    // nothing.
    const Vec3 fullSize = view->localScale;
    tween::scale(view->setScale(0), fullSize, kSproutSeconds).ease(Ease::OutBack);
  }
}

}  // namespace

bool WinningConditions::canSpawPanel(int x, int y) const {
  const Board* cell = gm->findBoard(x, y);
  // A piece that is falling, or has just been matched, still has to finish that in its cell.
  if (cell == nullptr || !cell->holds(piece_type::kNormal) || cell->isFalling || cell->isMarked()) {
    return false;
  }
  // One layer of another type, even among basic ones, is enough to refuse the cell.
  return std::ranges::all_of(*cell->panel.pi, [](const PanelInfo& layer) {
    return layer.pnd->typeNumber == panel_type::kBasic;
  });
}

std::vector<Cell> WinningConditions::freeNeighbours(Cell cell) const {
  const auto [x, y] = cell;
  // The order matters to spreadFromOctopus, which takes the front entry and so prefers the cell at
  // y + 1.
  std::vector<Cell> sides = {{x, y + 1}, {x + 1, y}, {x, y - 1}, {x - 1, y}};
  std::erase_if(sides, [this](Cell side) { return !canSpawPanel(side.x, side.y); });
  return sides;
}

Cell WinningConditions::CheckNewChocolateBoard(Stacks sources) const {
  Random::game().shuffle(sources);
  for (const BoardPanel* source : sources) {
    const std::vector<Cell> sides = freeNeighbours(source->master->arrayRef);
    if (!sides.empty()) {
      return Random::game().pick(sides);
    }
  }
  return {};
}

Routine WinningConditions::SpawChocolate() {
  co_await nextFrame();
  if (isDestroyChoc) {
    co_return;
  }
  if (!isOctopusPanelGame) {
    coverWithChocolate(CheckNewChocolateBoard(chocolatePanelList));
    co_return;
  }
  std::vector<std::size_t> order(octopusList.size());
  std::iota(order.begin(), order.end(), 0);
  Random::game().shuffle(order);
  // The first octopus that manages to spread ends the loop, so one call adds at most one
  // chocolate.
  for (const std::size_t octopus : order) {
    if (spreadFromOctopus(octopus)) {
      break;
    }
  }
}

bool WinningConditions::spreadFromOctopus(std::size_t octopus) {
  const BoardPanel& stack = *octopusList[octopus];
  if (stack.master->isFaceDown()) {
    return false;
  }
  Cell target;
  if (!octopusChocoList[octopus].empty()) {
    // Once an octopus has chocolate, it spreads from that alone and no longer from its own sides.
    target = CheckNewChocolateBoard(octopusChocoList[octopus]);
  } else if (const auto sides = freeNeighbours(stack.master->arrayRef); !sides.empty()) {
    target = sides.front();
  }
  BoardPanel* covered = coverWithChocolate(target);
  if (covered == nullptr) {
    return false;
  }
  octopusChocoList[octopus].push_back(covered);
  const PanelInfo* layer = stack.findLayer(panel_type::kOctopus);
  if (layer != nullptr && layer->frontPanel) {
    layer->frontPanel->getBelow<Animator>()->setTrigger("Shifa");
  }
  return true;
}

BoardPanel* WinningConditions::coverWithChocolate(Cell target) {
  if (target.x == 0 || target.y == 0) {
    return nullptr;
  }
  BoardPanel& stack = gm->iBoard(target).panel;
  stack.setType(gm->panelTypes[panel_type::kChocolate], 1);
  sprout(stack);
  return &stack;
}

Routine WinningConditions::FlowerGroupUp() {
  co_await nextFrame();
  const bool isFirstGrowth = flowerList.empty();
  for (const BoardPanel* pot : flowerpotList) {
    const Cell root = pot->master->arrayRef;
    const auto inColumn = [root](const BoardPanel* vine) {
      return vine->master->arrayRef.x == root.x;
    };
    if (isFirstGrowth) {
      if (!canSpawPanel(root.x, root.y + 1)) {
        break;
      }
      growVine({root.x, root.y + 1}, 1);
    } else if (std::erase_if(destroyFlower, inColumn) == 0) {
      // A pot with entries in destroyFlower uses them up and skips this growth. With the pot at y
      // 0 and vines at 1 and 2, top becomes 2 and the next vine goes to y 3.
      int top = std::max(root.y, 1);
      for (const BoardPanel* vine : flowerList) {
        top = inColumn(vine) ? std::max(top, vine->master->arrayRef.y) : top;
      }
      if (canSpawPanel(root.x, top + 1)) {
        // The strength picks the picture, so the stem winds left and right in turn.
        growVine({root.x, top + 1}, gm->board(root.x, top).panel.durability() == 1 ? 2 : 1);
      }
    }
  }
}

void WinningConditions::growVine(Cell target, int strength) {
  BoardPanel& stack = gm->iBoard(target).panel;
  stack.addType(gm->panelTypes[panel_type::kFlower], strength);
  sprout(stack);
}

}  // namespace quillby
