/*
 * Asks the game service for the friends whenever the component is enabled, and rebuilds the rows
 * from the answer. Rows are made in addRow, which keeps the content length, the row numbers and
 * the empty notice in step.
 */
#include "services/social/google_friends_list.h"

namespace quillby {

void GoogleFriendsList::onEnable() {
  GameService::Instance->loadFriends(*this, [this](bool success, const auto& loaded) {
    logging::debug("Friends loaded OK: {}", success ? "True" : "False");
    // A player who signed in during an earlier run has had no sign-in to fill the list.
    friends = loaded;
    OnFriendListLoaded();
  });
}

void GoogleFriendsList::OnFriendListLoaded() {
  // The exchange empties rows_ first, so the new rows are numbered from 1 again.
  for (const Ref<Object>& row : std::exchange(rows_, {})) {
    row->destroy();
  }
  friendsParent->contentLength = 0;
  // Shown before the loop; the first addRow hides it, so it stays up just for an empty list.
  emptyNotice->show();
  friendNumber->text = fmt::format("{} friends", friends.size());
  for (const PlayerProfile& player : friends) {
    logging::debug("{} is a friend", player.name);
    logging::debug("hasIconImage: {}", player.picture ? "Yes" : "No");
    const Object& row = addRow();
    row.child("name").require<Label>().text = player.name;
    row.child("Icon").require<Sprite>().setImage(player.picture);
  }
  friendsParent->scrollTo(0);
}

void GoogleFriendsList::OnFriendListLoadedTest() {
  friendNumber->text = fmt::format("{} friends", num);
  // With no rows yet, the first call makes three and the next adds a fourth.
  while (std::ssize(rows_) < num) {
    addRow();
  }
  ++num;
}

Object& GoogleFriendsList::addRow() {
  Object& row = friendPre.create(friendsParent->content.get());
  // The first row is placed at -50 and the second at -150, as the content grows by 100 a row.
  row.place({0, -friendsParent->contentLength - kRowHeight / 2});
  friendsParent->contentLength += kRowHeight;
  rows_.emplace_back(row);
  row.child("Number").require<Label>().setNumber(std::ssize(rows_));
  emptyNotice->hide();
  return row;
}

}  // namespace quillby
