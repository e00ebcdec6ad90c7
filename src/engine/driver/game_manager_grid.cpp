/*
 * Builds the board's cells and walls, and answers where a cell lies and how far it is from
 * another. initializeGame must run first, since the lookups index the lists it fills. Cells are
 * stored column by column, and the wall lookups use the same order with one extra place per
 * column.
 */
#include "engine/game_manager.h"

namespace quillby {
namespace {

constexpr float kHexagonColumnPitch = 0.865f;

template <class Kind>
std::vector<Kind*> numberedKinds(const Object& manager) {
  // Each kind's typeNumber is its index in the returned list, so a number leads straight back to
  // its definition.
  auto kinds = manager.getAll<Kind>();
  for (std::size_t number = 0; number < kinds.size(); ++number) {
    kinds[number]->typeNumber = static_cast<int>(number);
  }
  return kinds;
}

}  // namespace

void GameManager::initializeGame() {
  boxPadding = 1 - paddingPercentage / 100;
  pieceTypes = numberedKinds<PieceDefinition>(*pieceManager);
  panelTypes = numberedKinds<PanelDefinition>(*panelManager);
  subPanelTypes = subPanelManager->getAll<SubPanelDefinition>();
  audioScript = object().getBelow<AudioPlayer>();
  animScript = object().require<CustomAnimations>();

  for (int x = 0; x < boardWidth; ++x) {
    for (int y = 0; y < boardHeight; ++y) {
      grid_.push_back(std::make_unique<Board>(*this, Cell{x, y}, localPositionOf({x, y})));
      cells_.push_back(grid_.back().get());
    }
  }
  wallsV_.resize(wallCount());
  wallsH_.resize(wallsV_.size() * (isHexagon() ? 2 : 1));
  // Neighbours and walls are linked in a second pass, once every cell and wall exists to be found.
  for (Board* cell : cells_) {
    cell->initNeighbourReferences();
    cell->syncSubPanelReference();
  }
}

Board* GameManager::findBoard(int x, int y) const {
  // With a boardHeight of 9, cell (2, 3) is at 2 * 9 + 3 = 21. The bounds check comes first, as
  // (0, 9) would otherwise give the index of (1, 0).
  return contains({x, y}) ? cells_[x * boardHeight + y] : nullptr;
}

Board& GameManager::board(int x, int y) const {
  Board* cell = findBoard(x, y);
  if (cell == nullptr) {
    throw Failure(fmt::format("the board has no cell ({}, {})", x, y));
  }
  return *cell;
}

SubBoardPanel& GameManager::subPanelV(int x, int y) {
  return wallsV_.at(x * (boardHeight + 1) + y);
}

SubBoardPanel& GameManager::subPanelH(int x, int y, int layer) {
  // Hexagon boards keep two layers side by side for each place. With a boardHeight of 9, (2, 3) in
  // layer 1 is at (2 * 10 + 3) * 2 + 1 = 47.
  return wallsH_.at((x * (boardHeight + 1) + y) * (isHexagon() ? 2 : 1) + layer);
}

std::vector<SubBoardPanel*> GameManager::walls() {
  std::vector<SubBoardPanel*> all;
  for (auto* slots : {&wallsH_, &wallsV_}) {
    for (SubBoardPanel& slot : *slots) {
      all.push_back(&slot);
    }
  }
  return all;
}

Vec3 GameManager::localPositionOf(Cell cell) const {
  // The board is centred on the origin: in a width of 9, columns 0 to 8 lie at -4 to 4. On
  // hexagons, odd columns sit half a cell lower than even ones.
  Vec2 place = Vec2(cell.x, cell.y) - Vec2(boardWidth - 1, boardHeight - 1) / 2.f;
  if (isHexagon()) {
    place = {place.x * kHexagonColumnPitch, place.y + (cell.x % 2 == 0 ? 0.25f : -0.25f)};
  }
  return {place * size, 0};
}

void GameManager::refreshPosition() {
  for (Board* cell : cells_) {
    cell->refreshBoardPosition();
  }
}

Cell GameManager::hexUnsquiggleArray(Cell cell) {
  // Undoes the zigzag of the columns, so that distances can be taken along straight axes. Cell (3,
  // 2) becomes (3, 2 + 1 - 3) = (3, 0), and then (3, 0, -3), which is 3 steps from (0, 0).
  return {cell.x, cell.y + cell.x / 2 - cell.x};
}

Vec3 GameManager::hexGetCalcVector(Cell cell) {
  const Cell straight = hexUnsquiggleArray(cell);
  return {straight.x, straight.y, -straight.x - straight.y};
}

int GameManager::boardRadiusDistance(Cell a, Cell b) const {
  if (!isHexagon()) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
  }
  const Vec3 apart = glm::abs(hexGetCalcVector(a) - hexGetCalcVector(b));
  return static_cast<int>(std::max({apart.x, apart.y, apart.z}));
}

std::vector<Board*> GameManager::getBoardsFromDistance(Cell point, int dist) const {
  return getBoardsFromDistance(point, dist, dist);
}

std::vector<Board*> GameManager::getBoardsFromDistance(Cell point, int distMin, int distMax) const {
  std::vector<Board*> rings;
  for (int dist = distMin; dist <= distMax; ++dist) {
    std::ranges::copy_if(cells_, std::back_inserter(rings), [&](const Board* cell) {
      return boardRadiusDistance(point, cell->arrayRef) == dist;
    });
  }
  return rings;
}

}  // namespace quillby
