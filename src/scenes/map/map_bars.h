#pragma once

#include "platform/platform.h"

namespace quillby {

class DownPanelManager;

/// The counters and buttons along the top of the map. The buttons are not wired yet.
struct MapTopBar {
  explicit MapTopBar(Object& root);

  Ref<Label> heartCount;
  Ref<Label> starCount;
  Ref<Button> hearts;
  Ref<Button> coins;
  Ref<Button> stars;
  Ref<Button> settings;
  Ref<Button> gameCentre;
  Ref<Button> gift;
  Ref<Button> video;
};

/// The shelf along the bottom of the map. Only its way back to the menu is wired.
struct MapBottomBar {
  explicit MapBottomBar(Object& root);

  Ref<DownPanelManager> manager;
  Ref<Button> spin;
  Ref<Button> shop;
  Ref<Button> milestones;
  Ref<Button> missions;
};

}  // namespace quillby
