#pragma once

#include <functional>
#include <vector>

namespace quillby {

/// Tells every piece, panel and wall kind on the board about the game's events, and ends combos
/// with their praise. The listener slots are for extensions, and are cleared for every level.
struct QVXRelay {
  using onEventDelegate = std::vector<std::function<void()>>;
  using onEventDelegateScore = std::vector<std::function<int(int scoreGain, int x, int y)>>;
  using onEventDelegateClick = std::vector<std::function<void(int x, int y)>>;

  static inline onEventDelegate dlgOnGameStart;
  static inline onEventDelegate dlgOnPlayerMove;
  static inline onEventDelegate dlgOnBoardStabilize;
  static inline onEventDelegate dlgOnCombo;
  static inline onEventDelegate dlgOnComboEnd;
  static inline onEventDelegate dlgOnNoMoreMoves;
  static inline onEventDelegate dlgOnBoardReset;
  static inline onEventDelegateScore dlgOnScoreIssue;
  static inline onEventDelegateClick dlgOnPieceClick;
  static inline onEventDelegateClick dlgOnPanelClick;

  static void onPreGameStart();
  static void onGameStart();
  static void onPlayerMove();
  static void onBoardStabilize();
  static void onComboEnd();
  static void onCombo();
  static void onNoMoreMoves();
  static void onBoardReset();
  static void onPieceClick(int x, int y);
  static void onPanelClick(int x, int y);
  /// The points to award: the last listener's answer, or `scoreGain` when there is none.
  static int onScoreIssue(int scoreGain, int x, int y);
};

}  // namespace quillby
