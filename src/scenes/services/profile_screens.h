#pragma once

#include "platform/platform.h"

namespace quillby {

/// The game service's own screens, "Achievements" and "Leaderboards", which show what it has kept.
Template achievementsScreen();
Template leaderboardsScreen();

}  // namespace quillby
