#pragma once

#include "data/level/goal_kind.h"
#include "data/pet_game_data.h"
#include "platform/platform.h"
#include "services/ads/video_ads_show_listener.h"

namespace quillby {

class AnimationConterol;
class AudioPlayer;
class BearAnimationControl;
class GameManager;
class GEAControlr;
class RewardProperty;
class WinningConditions;

/// One goal of the level, as the target panel and the end panels list it.
struct GoalRow {
  GoalKind kind = GoalKind::Colour;
  /// The colour slot, treasure kind or monster kind; 1 for the boss and -1 otherwise.
  int subtype = -1;
  /// What was needed when the level began.
  int count = 0;

  bool operator==(const GoalRow&) const = default;
};

/// The name of a slot's child: "count" in the first slot, "count 1" in the next, and so on.
std::string slotChildName(std::string_view name, int slot);
/// Shows the group that has as many slots as there are rows, or else the largest, and gives its
/// slots. Group k holds k + 1.
std::vector<Ref<Object>> showSlotGroup(const std::vector<Ref<Object>>& groups, std::size_t rows);

/// Everything around the board of a level: the target panel, the labels and the star bar, the
/// characters, the pause, the continue offer, and the win and lose panels with all that they save.
/// It sits on the driver's object, and others reach it as `GameManager::gum`.
class GameUIManager : public Component, public VideoAdsShowListener {
 public:
  static constexpr int kStarCount = 3;
  /// Booster tags run from 1: shuffle, single cell, three by three, row, column.
  static constexpr int kBoosterCount = 5;
  /// Element 0 is shown while running or on, element 1 while paused or off.
  using TwoStates = std::array<Ref<Object>, 2>;

  // Set-up (game_ui_manager.cpp).

  Ref<WinningConditions> wc;
  Ref<GameManager> gm;
  Ref<GEAControlr> GEAcontrolr;
  Ref<AudioPlayer> audioPlayer;
  int currentLevel = 0;
  /// The level's number beside the board.
  Ref<Object> LevelLabel;
  Ref<Label> LevelNum;
  Template suggest_panel;

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onAppPause(bool paused) override;
  void onDestroy() override;
  void startGame();
  /// A new hint marker, in the design pixels of a piece's view. The driver places and removes it.
  Object& CreateSuggest() const;

  // The target panel (game_ui_manager_targets.cpp).

  /// Group k holds k + 1 slots.
  std::vector<Ref<Object>> topTargetGroup;
  /// The slots that are shown, one for each goal row. Each carries the `Sprite` of its goal.
  std::vector<Ref<Object>> grouplist;
  std::vector<GoalRow> typeList;
  int typeTotalCount = 0;
  /// The goal items collected so far. Whoever counts one adds 1; it is never capped.
  int typeCurrentCount = 0;
  /// The parent of the goal pictures that fly to their slots; its units are design pixels.
  Ref<Object> TargetBackGroup;

  // The goals' pictures, by which a flying item finds its slot.
  std::vector<std::string> normalpiece_skin;
  std::string randomMonster_skin;
  std::vector<std::string> Treasure_skin;
  std::string shade_skin;
  std::string boss_skin;
  std::vector<std::string> upMonster_skin;
  std::string lollipop_skin;
  std::string Christmastree_skin;
  std::string colorJelly_skin;
  std::string specialHV_skin;
  std::string specialBoom_skin;
  std::string specialRainbow_skin;
  std::string silverCoin_skin;
  std::string chocolate_skin;

  /// Lists the level's goals and shows them.
  void choiceToptargetPanel();
  void InitTargetPanel(const std::vector<GoalRow>& rows);
  /// One of the pictures above; empty for a subtype that has none.
  [[nodiscard]] std::string goalIcon(GoalKind kind, int subtype) const;
  /// The first slot that shows this picture, at which the heroine jumps for joy; null if none.
  Object* getSlotUIPostion(std::string_view spriteName);
  /// The scale at which each of this many slots rests.
  static float slotScale(std::size_t slots) { return slots < 3 ? 1 : 0.8f; }
  void changeTopTargetTypeLable(int index, int count);

  // Labels and the star bar (game_ui_manager_hud.cpp).

  Ref<Label> ScoreLable;
  Ref<Label> timeleftLable;
  /// Its child "bushu" glows while moves are handed out or cashed in.
  Ref<Label> moveleftLable;
  Ref<Label> CoinNumLabel;
  Ref<Label> combotxt;
  Ref<Sprite> FillBar;
  std::array<Ref<Object>, kStarCount> star_on;
  /// The stars reached so far.
  int starStatus = 0;
  /// The warning of the last five moves.
  Ref<Object> zuihouFive;
  Ref<Object> targetCompleted;
  /// By booster tag less one: the counter, whose child "Text" has the label, and the coin that is
  /// shown in its place at 0. Those that are unset are skipped.
  std::array<Ref<Object>, kBoosterCount> PropertyText_num;
  std::array<Ref<Object>, kBoosterCount> PropertyCoin;
  /// Two counters of their own for butter and shells, for a layout without target slots.
  Ref<Label> topShadowLable;
  Ref<Object> shadowEnough;
  Ref<Label> topTreasureLable;
  Ref<Object> TreasureEnough;

  /// Writes the score, and moves the bar and the stars on by the goal items collected.
  void updateScoreLable(std::int64_t score);
  /// The stars that this many goal items collected earn, and never fewer than those lit.
  [[nodiscard]] int starsFor(int collected) const;
  /// The stars that a win holds now: those lit, and those that points sure to come will light for
  /// the goal items counted since the last points.
  [[nodiscard]] int earnedStars() const;
  void updateMovedLable(int moveleft);
  void updateTimeLable(float timeleft);
  /// Start it under the name "displayCombo", having stopped that name.
  Routine displayCombo(int count);
  void changePropertystatus(int tag);
  void changeCoinNumLabel();
  [[nodiscard]] static std::string getCoinNumberFont();
  void showTargetComplete();
  void updateShadesLable(int count);
  void updateTreasureLable(int count);

  // The characters and the bear's attack (game_ui_manager_characters.cpp).

  Ref<Object> TopAnimations;
  /// The heroine; empty in a bear level.
  Ref<AnimationConterol> ac;
  /// This and the next four are set in a bear level only. Goal items land on `BearPos`.
  Ref<BearAnimationControl> bac;
  Ref<Object> BearPos;
  Ref<Sprite> bearlife;
  Ref<Object> attack_left;
  Ref<Label> attack_left_Label;
  Template BearAttackEffect;

  /// Makes a figure under `TopAnimations`; null when no template has that path.
  Object* ResourcesLoadTop(std::string_view path, float x, float y, float z);
  void makeAinmationIdle();
  void makeAinmationWin();
  void makeAinmationWinOnce();
  void makeBearAnimationHit();
  void makeBearAnimationAttack();
  void makeBearAnimationIdle();
  void hideBearAndUI();
  void updateBearLife(float total, float current);
  /// Counts a move off the bear's patience, and lets it strike when that is at an end.
  void countdonwAttack();
  void Bear_Attack();

  // The pause (game_ui_manager_pause.cpp).

  Ref<Object> PausePanel;
  Ref<Object> PanelBG;
  TwoStates PauseButtons;
  TwoStates BGMButtons;
  TwoStates SoundButtons;

  void showPausePanel();
  void hidePausePanel();
  void changePauseButtons();
  /// The player has thought better of leaving.
  void ExitPanelClose();
  void ToggleBGMOnClick();
  void ToggleSoundOnClick();

  // The continue offer (game_ui_manager_continue.cpp).

  static constexpr int kContinueMoves = 5;
  static constexpr int kContinueSeconds = 10;

  Ref<Object> buyMorePanel;
  Ref<Label> LoseTypePanelTitle;
  Ref<Object> VideoButton;
  Ref<Object> CoinButton;
  Ref<Object> NoMoreCoin;
  /// An offer of a video alone, for a layout that has one.
  Ref<Object> PanelAds;

  /// `reason` is the number of a `LoseReason`.
  void showBuyMorePanel(int reason);
  void buyMoreConfirm();
  void playVideo();
  void buyMoreCanel();
  void CancelVisitVideoAddMoves();

  // The result (game_ui_manager_result.cpp) and what it saves (game_ui_manager_saving.cpp).

  struct PetGift {
    int level;
    int pet;
    /// Stored as 1 once the gift has been given.
    const char* key;
  };
  static constexpr std::array<PetGift, 2> kPetGifts{
      {{10, 0, PetGameData::RewardPet_Lv10}, {50, 3, PetGameData::RewardPet_Lv50}}};

  /// Each has a "ButtonGroup" below it, which is shown once the ad is over.
  Ref<Object> GameWinPanel;
  Ref<Object> GameLosePanel;
  Ref<Label> currentScore;
  Ref<Label> WinPanel_LevelNum;
  Ref<Label> LosePanel_LevelNum;
  std::vector<Ref<Object>> whiteBG;
  /// The first-win gifts: boosters, and a panel for each of `kPetGifts`.
  Ref<RewardProperty> Panelrew;
  std::array<Ref<Object>, 2> RewardPetPanel;

  void showWinOrLose(bool won, std::int64_t score);
  /// Counts a win of the level and keeps its result.
  void windata(int stars, std::int64_t score);
  /// Raises the stars and the best score of the level's result; true if it had to.
  bool raiseResult(int stars, std::int64_t score);
  /// Tells the game service of the result.
  static void submitResult(int stars);
  static void setThroughFiveConsecutiveNumber(int level);
  static void MissionUpdata(int level);
  /// Takes the heart that this attempt costs, once, and plans the reminder of full hearts.
  void subtractHeart();
  [[nodiscard]] static std::int64_t GetTimeStamp() { return calendar::utcSeconds(); }
  void showWhiteBG(int index);
  static void hideWhiteBG(Object& background) { background.hide(); }

  /// The video after a result has ended, one way or the other.
  void OnVideoAdsShowComplete(const std::string& placement, ShowCompletionState state) override;
  void OnVideoAdsShowFailure(const std::string& placement, const std::string& error,
                             const std::string& message) override;

  // The ways out, which all lead to the map.
  void GotoNextLevel();
  void CloseWinPanel();
  void CloseLosePanel();
  void RestartGame();
  void ExitGame();

 private:
  void placeLevelLabel();
  void loadCharacters();
  void showSwitches();
  void showCounter(Label& label, Object& tick, int count);
  /// Moves the bar on, and lights the stars that the goal items collected earn; true if one lit.
  bool lightStars();
  void attackend(Ref<Object> projectile, int x, int y);

  void setPaused(bool paused);
  void silenceMusic();

  void grantContinue(bool byVideo);
  Routine VisitVideoMovesAdded();
  void declineContinue();

  /// Gives the level's first-win gift, if it has one still to give; true if it did.
  bool giveFirstWinGift();
  /// Shows the gift that this win has given; false if it gave none.
  bool showFirstWinGift();
  /// Saves the win with the stars earned: the first time its result, its gift, its coins and what
  /// it unlocks, and after that only better stars and a better score.
  void saveWin(std::int64_t score);
  /// Saves the win once the level is won as it stands, and raises it after that. True if the
  /// level is won.
  bool keepWin();
  /// Saves the win from the frame in which the level is won.
  Routine keepWinOnceWon();
  Routine WInWaitTime(float wait, int stars, std::int64_t score);
  void showResultAd();
  void showButtonGroup();
  void leaveForMap();

  Vec3 oriScale{1};
  float currentFill = 0;
  int attackCountdown_ = 0;
  bool heartTaken_ = false;
  bool winSaved_ = false;
  /// The most stars that this win has been saved with.
  int starsSaved_ = 0;
  /// The win gave the level's first-win gift, which is still to be shown.
  bool giftGiven_ = false;
};

}  // namespace quillby
