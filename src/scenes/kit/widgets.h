#pragma once

// The kit from which every screen is built. Each widget adds one named child to `parent` and
// returns the part of it that behaviour needs. Lengths are design pixels, with (0, 0) in the middle
// of the parent and y up. In every set of options `at` comes last.

#include "scenes/kit/basics.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/flourishes.h"
#include "scenes/kit/gauges.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/stage.h"
#include "scenes/kit/style.h"
