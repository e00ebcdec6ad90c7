#pragma once

#include <span>

namespace quillby {

/// An index drawn from the game's random stream, each as likely as its share of the weights; 0 when
/// they are all 0.
int drawWeighted(std::span<const int> weights);

}  // namespace quillby
