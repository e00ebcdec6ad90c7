#pragma once

#include "map/economy/prize.h"
#include "scenes/kit/widgets.h"

// What the shop and the reward panels have in common.
namespace quillby {

/// A prize's picture, "Sprite", with its amount, "Label", across the lower edge.
Object& prizeIcon(Object& parent, std::string name, const Prize& prize, float size, Vec2 at);
/// Prizes side by side, centred on `at`.
void prizeRow(Object& parent, const Prizes& prizes, float size, float pitch, Vec2 at);

/// Whenever `paid` is raised, the prizes spring up over `panel` for a moment. They take no clicks.
void celebrateOn(Event<const Prizes&>& paid, Object& panel);

/// An unseen, hidden cover that swallows clicks on all that has a lower sorting order.
Object& inputShield(Object& panel, int order);

}  // namespace quillby
