#pragma once

#include "platform/outside/desktop.h"
#include "platform/platform.h"

namespace quillby {

/// Shares the game's store link and a stage, as the start menu and the level start panel do.
void shareStage(int stage);

/// The link to an app's store page; empty, so that it opens nothing, for an empty id.
std::string storeLink(const std::string& packageId);

/// The share button of the game-service panel, which names the stage after the chosen one.
class ShareByFaceBook : public Component {
 public:
  void ShareButton();
};

}  // namespace quillby
