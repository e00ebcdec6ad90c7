#pragma once

#include "platform/platform.h"

namespace quillby {

class GoogleFriendsList;

/// The map's door to the game service: it offers sign-in, and after that the panel with the
/// achievements, leaderboards and friends.
class GoogleLogin : public Component {
 public:
  Ref<Object> LoginPanel;
  Ref<Object> GameCenterPanel;
  Ref<GoogleFriendsList> friendList;

  [[nodiscard]] static bool Authenticated();
  void buttonClicked();
  void Login();
  void closeGoogleLoginPanel();
  void closeGooglePanel();
  void ShowGoogleLoaderBoards();
  void ShowGoogleAchevement();
  void LoadFriend();

 private:
  bool isAuthenticating = false;
};

}  // namespace quillby
