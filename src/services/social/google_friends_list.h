#pragma once

#include "platform/outside/game_service.h"
#include "platform/platform.h"

namespace quillby {

/// The list of the player's friends on the game service.
class GoogleFriendsList : public Component {
 public:
  static constexpr float kRowHeight = 100;

  /// A row, with the children "Number", "Icon" and "name".
  Template friendPre;
  Ref<ScrollView> friendsParent;
  Ref<Label> friendNumber;
  /// Shown while the list has no rows.
  Ref<Object> emptyNotice;
  std::vector<PlayerProfile> friends;

  /// Replaces the rows with those of `friends`.
  void OnFriendListLoaded();
  /// Fills the list with numbered blank rows, one more each time, to try its layout.
  void OnFriendListLoadedTest();

  void onEnable() override;

 private:
  Object& addRow();

  std::vector<Ref<Object>> rows_;
  int num = 3;
};

}  // namespace quillby
