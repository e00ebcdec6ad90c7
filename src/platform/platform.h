#pragma once

// Everything of the platform that game code commonly needs. It is the game's precompiled header.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/device/audio.h"
#include "platform/device/calendar.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/motion/animator.h"
#include "platform/motion/dialog_motion.h"
#include "platform/motion/sprite_animation.h"
#include "platform/motion/tween.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/render/sprite.h"
#include "platform/scene/collider.h"
#include "platform/scene/pools.h"
#include "platform/scene/scenes.h"
#include "platform/storage/resources.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
