#pragma once

#include "platform/platform.h"

namespace quillby {

class AudioPlayer;
class ExitRandomAnimation;

/// The start menu: its buttons, the way between its pages, the back key, and what is done once at
/// the start of an install or a run.
class MainButton : public Component {
 public:
  /// The values of `PetGameData::CurrentPageStay`.
  enum Page { kMainPage, kRoomPage, kPetPage, kLotteryPage };

  /// Something that lies over the pages, and how the back key closes it while it is shown.
  struct Popup {
    Ref<Object> object;
    std::function<void()> close;
  };

  /// The pictures that show the two switches.
  Ref<Sprite> soundbutton;
  Ref<Sprite> musicbutton;
  Ref<Object> MainPanel;
  Ref<Object> RoomPanel;
  Ref<Object> PetPanel;
  Ref<Object> ExitPanel;
  Ref<Object> BuyPetsPanel;
  Ref<Object> moreButton;
  /// Plays "morePanel" and "closeMorePanel".
  Ref<Animator> MorePanel;
  Ref<Object> ShopPanel;
  Ref<Object> HeartShop;
  Ref<ExitRandomAnimation> radomAnimation;
  Ref<AudioPlayer> ap;
  /// The notice of a social login. Unset, since the desktop has no such login.
  Ref<Object> FBLoginOk;
  /// From the lowest to the topmost.
  std::vector<Popup> popups;
  /// The room shows its companion afresh on the first, and the pet page its locks on the second.
  Event<> backInRoom;
  Event<> backFromLottery;

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onAppPause(bool paused) override;

  // The main page.
  void PlayButton();
  void MusicButton();
  void SoundButton();
  void MoreButton();
  void Back_MorePanel();
  void RatingButton();
  void FBButton() { click(); }
  void OpenShop();
  void OpenHeartShop();
  void CleanAllData();
  void CloseLoginOK();
  void OpenUrl(const std::string& url);

  // The room and the pets' pages.
  void RoomPlayButton();
  void PetButton();
  void BuyPets();
  void Back_MainPanel();
  void Back_PetPanel();
  void Back_BuyPetPanel();

  // The exit panel.
  void Exit_game();
  void ExitNo();
  void QuitGame();

 private:
  void click();
  void showSwitches();
  void showPage(Page page);
  void goBack();
  void offerPromotion();
  Routine ShowPetPanel();
  Routine LaterClose();
};

}  // namespace quillby
