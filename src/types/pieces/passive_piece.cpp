/*
 * Chooses the colour of a coloured piece that drops in, and credits that colour when the piece is
 * destroyed.
 */
#include "types/pieces/passive_piece.h"

#include "data/weighted_draw.h"
#include "types/kind_support.h"

namespace quillby {

int ColouredPiece::skinToUseDuringSpawn(int x, int y) {
  std::vector<int> inPlay = colourChances();
  return gm().isRunaway() ? gm().calmColour({x, y}, std::move(inPlay)) : drawWeighted(inPlay);
}

std::vector<int> ColouredPiece::colourChances() const {
  std::vector<int> inPlay = weights;
  // Cuts the list to the colours in play, or pads it with zeros, which give a colour no weight.
  inPlay.resize(gm().NumOfActiveType);
  // A piece of a colour that never drops in could not be matched.
  const std::vector<int>& dropping = gm().normalWeights;
  // An empty list rules nothing out. With weights 5, 5, 5 and dropping colours 0 and 2, the result
  // is 5, 0, 5.
  for (int colour = 0; !dropping.empty() && colour < std::ssize(inPlay); ++colour) {
    if (std::ranges::find(dropping, colour) == dropping.end()) {
      inPlay[colour] = 0;
    }
  }
  return inPlay;
}

void ColouredPiece::destroyed(GamePiece& gp, std::optional<float> waittime) {
  collectColour(gp, waittime);
  gm().unsettle();
}

}  // namespace quillby
