#pragma once

#include "platform/platform.h"

namespace quillby {

class GoogleLogin;

/// The game service's panels: "LoginPanel", "GameCenterPanel" and "FriendsPanel". The scene wires
/// its own button to `login`, and the two buttons that open and close the friends.
struct GameCentre {
  explicit GameCentre(Object& root);

  Ref<GoogleLogin> login;
  Ref<Object> friendsPanel;
  Ref<Button> openFriends;
  Ref<Button> closeFriends;
};

}  // namespace quillby
