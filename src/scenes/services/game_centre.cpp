/*
 * Builds the sign-in, profile and friends panels around one GoogleLogin component. The constructor
 * creates that component first, since the panels' buttons are wired to it while they are built,
 * and then stores the finished panels in it. The buttons that open and close the friends get only
 * their click sound here. They are handed out through GameCentre, so that the caller decides what
 * they do.
 */
#include "scenes/services/game_centre.h"

#include "scenes/services/parts.h"
#include "services/sharing.h"
#include "services/social/draw_image.h"
#include "services/social/google_friends_list.h"
#include "services/social/google_login.h"

namespace quillby {
namespace {

using namespace widgets;

// The frame that the three panels share. Each has a close button, which the callers below have to
// wire themselves.
Object& profileDialog(Object& root, const char* name, const char* title, float height) {
  return *dialog(root, name,
                 {.title = title,
                  .ribbon = "ribbon_blue",
                  .height = height,
                  .close = true,
                  .order = order::kSubPanel});
}

Object& buildLoginPanel(Object& root, GoogleLogin& login) {
  Object& panel = profileDialog(root, "LoginPanel", "Your profile", 400);
  sprite(panel, "well", "inset", {.size = Vec2(340, 160), .at = {0, 58}});
  bob(sprite(panel, "left", "medal_3", {.scale = 0.9f, .at = {-108, 54}})->object(), 4, 2.2f);
  bob(sprite(panel, "right", "medal_14", {.scale = 0.9f, .at = {108, 54}})->object(), 4, 2.6f);
  bob(sprite(panel, "middle", "medal_2", {.scale = 1.35f, .at = {0, 58}})->object());
  sparkles(panel, "sparkles", {.area = {300, 130}, .at = {0, 58}});
  label(panel, "text", "Sign in to earn medals and keep your best scores.",
        {.wrap = 320, .at = {0, -66}});
  label(panel, "note", "Your profile stays on this computer.",
        {.style = kCaptionText, .at = {0, -122}});
  withClick(button(panel, "signIn", {.text = "Sign in", .at = {0, -190}}))
      .onClick(login, &GoogleLogin::Login);
  withClick(closeButtonOf(panel)).onClick(login, &GoogleLogin::closeGoogleLoginPanel);
  return panel;
}

Object& buildCentrePanel(Object& root, GoogleLogin& login) {
  Object& panel = profileDialog(root, "GameCenterPanel", "Your profile", 520);
  sprite(panel, "well", "inset", {.size = Vec2(340, 112), .at = {0, 146}});
  const auto avatar = sprite(panel, "avatar", "avatar_default", {.scale = 1.5f, .at = {-106, 146}});
  auto& picture = avatar->object().add<DrawImage>();
  // DrawImage gets both the sprite to draw on and the name of the default picture that the sprite
  // already shows.
  picture.rawPicTexture = avatar;
  picture.DogTexture = "avatar_default";
  label(panel, "name", "Welcome!", {.style = kHeadingText, .align = Align::Left, .at = {-46, 162}});
  label(panel, "state", "You are signed in.",
        {.style = kCaptionText, .align = Align::Left, .at = {-46, 128}});

  float y = 118;
  const auto add = [&](const char* name, const char* text, const char* icon, Hue hue) -> Button& {
    // Lowered before use, so the start value of 118 is never a button's place: the four buttons
    // sit at 42, -34, -110 and -186. A fifth would be at -262, beyond the lower edge at -260.
    y -= 76;
    return withClick(
        button(panel, name, {.text = text, .icon = icon, .hue = hue, .width = 320, .at = {0, y}}));
  };
  add("achievements", "Achievements", "icon_medal", Hue::Green)
      .onClick(login, &GoogleLogin::ShowGoogleAchevement);
  add("leaderboards", "Leaderboards", "icon_leaderboard", Hue::Green)
      .onClick(login, &GoogleLogin::ShowGoogleLoaderBoards);
  // No action is wired here. The constructor finds this button by its name "friends", so the two
  // have to be changed together.
  add("friends", "Friends", "icon_friends", Hue::Blue);
  add("share", "Share", "icon_share", Hue::Orange)
      .onClick(panel.add<ShareByFaceBook>(), &ShareByFaceBook::ShareButton);
  withClick(closeButtonOf(panel)).onClick(login, &GoogleLogin::closeGooglePanel);
  return panel;
}

// One row of the list. Number and name start blank and the picture is the default one until the
// list fills them in.
void buildFriendRow(Object& row) {
  sprite(row, "card", "card", {.size = Vec2(320, 92)});
  label(row, "Number", "", {.style = kNumberText, .fit = {44, 0}, .at = {-128, 2}});
  sprite(row, "Icon", "avatar_default", {.size = Vec2(66), .at = {-68, 2}});
  label(row, "name", "", {.size = 22, .align = Align::Left, .fit = {168, 0}, .at = {-24, 2}});
}

GoogleFriendsList& buildFriendsPanel(Object& root) {
  Object& panel = profileDialog(root, "FriendsPanel", "Friends", 460);
  auto& list = panel.add<GoogleFriendsList>();
  list.friendNumber = label(panel, "count", "", {.style = kHeadingText, .at = {0, 154}});
  sprite(panel, "well", "inset", {.size = Vec2(340, 320), .at = {0, -34}});
  list.friendsParent = scrollList(panel, "list", {.size = {336, 308}, .at = {0, -34}});
  // Only the recipe for a row is stored here; no row is built along with the panel.
  list.friendPre = Template("friend", buildFriendRow);

  Object& empty = panel.addChild("empty");
  livelyPet(empty, 0, 0.9f, {0, -90});
  label(empty, "text", "Nobody is here yet, but your pets are!", {.wrap = 260, .at = {0, -140}});
  // The pet and its text hang under one object, so the list can show or hide them together.
  list.emptyNotice = empty;
  return list;
}

}  // namespace

GameCentre::GameCentre(Object& root) : login(root.addChild("GoogleLogin").add<GoogleLogin>()) {
  login->LoginPanel = buildLoginPanel(root, *login);
  login->GameCenterPanel = buildCentrePanel(root, *login);
  // Has to come before the two friends lines below, which read the panel back from the list.
  login->friendList = buildFriendsPanel(root);
  friendsPanel = login->friendList->object();
  openFriends = login->GameCenterPanel->child("friends").require<Button>();
  closeFriends = withClick(closeButtonOf(*friendsPanel));
}

}  // namespace quillby
