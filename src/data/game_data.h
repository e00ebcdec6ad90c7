#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace quillby {

/// Fixed rules of the hearts, and the key of the chosen level.
struct ConfigData {
  static constexpr const char* level_name = "RozaRuvov_Level_Name";
  static constexpr int maxLife = 5;
  /// Seconds to refill one heart.
  static constexpr int every_heart_need_time = 600;
  /// The price of a full refill.
  static constexpr int buyHeartCoin = 3000;
};

/// Fixed prices and payments of a level.
struct Constants {
  static constexpr int buy_movetime_need_coin = 1800;
  static constexpr int one_star_get_coin = 0;
  static constexpr int two_star_get_coin = 0;
  static constexpr int three_star_get_coin = 0;
};

/// The coin and heart mirrors, and the flags that the map and the level share.
struct Commondata {
  static constexpr int GameTotalLevelNumber = 270;

  static inline int coin_count = 0;
  static inline int HeartNumber = 0;
  /// The shop was opened from the heart panel, which returns when it closes.
  static inline bool isGotoBuyCoin = false;
  /// A level was chosen and waits to be played.
  static inline bool isGotoPlayPanel = false;
  /// The cell selected by a tap; -1 when there is none.
  static inline int PieceX = -1;
  static inline int PieceY = -1;
  static inline bool pause = false;

  static void reset();
};

/// The state that the menus carry from scene to scene, with the mission and pet name tables.
struct GameData {
  static constexpr int kMissionCount = 7;
  static constexpr std::array UnlockMissionCoin{1000, 1000, 1000, 1200, 1400, 1400, 2000};
  static constexpr std::array MissionLockNeedLevel{10, 20, 30, 39, 47, 54, 59};
  static constexpr std::array PetName{"Ernest", "Gavin",  "Felix", "Ramya", "Luther", "Posy",
                                      "Ivan",   "Orenda", "Nissa", "Tesia", "Hubery"};
  /// The levels whose choice may open the pet promotion.
  static constexpr std::array PetAdsShowLevel{17, 19, 28, 31, 43, 47, 48, 51, 55, 57,
                                              61, 64, 65, 75, 77, 78, 81, 87, 91, 99};
  static constexpr const char* videoAdsVideoZoneId = "video";
  static constexpr const char* videoAdsRewardedVideoZoneId = "rewardedVideo";

  // Other names for three of the settings.
  static const std::string& googleShareUrl;
  static const std::string& videoAdsId;
  static bool& IsTest;

  /// The map is to check the daily reward.
  static inline bool rewardPanel = false;
  /// The start menu is to open on the pet room.
  static inline bool show_room = false;
  static inline bool Music_state = false;
  static inline bool Sound_state = false;
  /// This list, the next and `level_infos` are the records' own.
  static inline std::vector<int> GetMissionReward;
  static inline std::vector<int> MissionLockOrNot;
  /// For each level from the first: best stars, best score, wins.
  static inline std::vector<std::vector<int>> level_infos;
  static inline std::array<int, kMissionCount> MissionStartOrNot{};
  /// The level last picked on the map.
  static inline int current_lv = 0;
  static inline int current_exit_animation = 0;
  /// How often the level just won has been won.
  static inline int LevelPlayTime = 0;
  /// The pet promotion is due.
  static inline bool petAds = false;
  /// The signed-in player's picture has been drawn.
  static inline bool hasDrawImage = false;
  /// A panel covers the map.
  static inline bool isPanelOpen = false;
  static inline bool isFirstLoadGame = true;
  static inline Rect SaveArea;

  static bool IsMouseOveEngineUI();
  static void reset();
};

/// The mirrors of the five booster counts, and the plain keys of the booster input.
struct PropertyData {
  static constexpr const char* property_name_one = "pro_one";
  static constexpr const char* property_name_nine = "pro_nine";
  static constexpr const char* property_name_h = "pro_h";
  static constexpr const char* property_name_v = "pro_v";

  static inline int property_num_one = 0;
  static inline int property_num_nine = 0;
  static inline int property_num_h = 0;
  static inline int property_num_v = 0;
  static inline int property_num_ref = 0;

  static void reset();
};

/// The sixteen steps of the star mission.
struct SnowMissionGameData {
  enum Reward { Coins, AreaBooster, ShuffleBooster, RowBooster, ColumnBooster, CellBooster };

  /// The stars that each step needs.
  static constexpr std::array snowNumber{21,  40,  65,  100, 150, 200, 254, 290,
                                         340, 390, 440, 495, 550, 600, 660, 705};
  /// What it gives, which is also the index of its picture.
  static constexpr std::array rewardSprite{
      CellBooster, Coins,       AreaBooster, ShuffleBooster, RowBooster, ColumnBooster,
      Coins,       CellBooster, AreaBooster, ShuffleBooster, RowBooster, ColumnBooster,
      Coins,       CellBooster, AreaBooster, ShuffleBooster};
  /// How many.
  static constexpr std::array spriteNumber{1, 800, 1, 1, 1, 1, 2500, 3, 3, 3, 3, 3, 5000, 4, 4, 4};
};

}  // namespace quillby
