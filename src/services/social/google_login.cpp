/*
 * Moves the player between the login panel and the service panel, depending on whether they are
 * signed in. Login starts the sign-in, and its callback swaps the panels and loads the friends.
 */
#include "services/social/google_login.h"

#include "data/game_data.h"
#include "platform/outside/game_service.h"
#include "services/social/google_friends_list.h"

namespace quillby {

bool GoogleLogin::Authenticated() {
  return GameService::isSignedIn();
}

void GoogleLogin::buttonClicked() {
  // While a sign-in is pending the button does nothing; once signed in it works whatever the flag
  // says.
  if (Authenticated() || !isAuthenticating) {
    GameData::isPanelOpen = true;
    (Authenticated() ? GameCenterPanel : LoginPanel)->show();
  }
}

void GoogleLogin::Login() {
  // A second press during a pending sign-in ends here, so one request runs at a time.
  if (std::exchange(isAuthenticating, true)) {
    return;
  }
  GameService::Instance->signIn(*this, [this](bool success) {
    isAuthenticating = false;
    LoginPanel->hide();
    // A failed sign-in leaves no panel open; a successful one goes straight on to the service
    // panel.
    GameData::isPanelOpen = success;
    if (success) {
      LoadFriend();
      GameCenterPanel->show();
    }
  });
}

void GoogleLogin::closeGoogleLoginPanel() {
  GameData::isPanelOpen = false;
  LoginPanel->hide();
}

void GoogleLogin::closeGooglePanel() {
  GameData::isPanelOpen = false;
  GameCenterPanel->hide();
}

void GoogleLogin::ShowGoogleLoaderBoards() {
  GameService::showLeaderboards();
}

void GoogleLogin::ShowGoogleAchevement() {
  GameService::showAchievements();
}

void GoogleLogin::LoadFriend() {
  logging::debug("================Load Friends=======================");
  GameService::Instance->loadFriends(*this, [this](bool success, const auto& friends) {
    logging::debug("================Friends loaded OK: {}", success ? "True" : "False");
    // The list must be set first, since the rows are built from it.
    friendList->friends = friends;
    friendList->OnFriendListLoaded();
  });
}

}  // namespace quillby
