#pragma once

#include "engine/kinds/panel_definition.h"
#include "engine/kinds/piece_definition.h"

namespace quillby {

/// The climbing monster: a piece that changes places with the one above it after every move. It
/// matches by its colour, which collects it; if it gets to a goal cell first, the level is lost.
class MoveUpMonster : public PieceDefinition {
 public:
  bool matchConditions(int /*xPos*/, int /*yPos*/, const MatchLines& /*lines*/) override {
    return false;
  }
  void onPieceCreated(GamePiece& gp) override;
  void onPieceDestroyed(GamePiece& gp) override { collect(gp, std::nullopt); }
  void onPieceDestroyed_sign(GamePiece& gp) override { collect(gp, 0); }
  void onPieceDestroyed(GamePiece& gp, float waittime) override { collect(gp, waittime); }
  void onPieceGone(GamePiece& gp) override;
  void onPlayerMove(Board& board) override { start(forceMove(&board)); }

  static Routine forceMove(Board* board);

 private:
  static void collect(GamePiece& gp, std::optional<float> waittime);
};

/// The roaming monster, which steps to a free cell after every move. A hit stuns it for two moves;
/// a second hit before it has recovered defeats it.
class RandomMonsterPanel : public RuledPanel {
 public:
  // Its durability.
  static constexpr int kHealthy = 3;
  static constexpr int kWounded = 2;

  RandomMonsterPanel();

  void onPanelCreate(BoardPanel& bp) override;
  void onPanelDestroy(BoardPanel& bp) override;
  bool gotHit(BoardPanel& bp) override;
  using RuledPanel::splashDamage;
  bool splashDamage(BoardPanel& bp) override { return gotHit(bp); }
  void playAudioVisuals(BoardPanel& bp) override;
};

/// One of the four branches of a cage. Its durability is the number of the monster inside. A broken
/// branch goes on blocking its cell until that monster has been let out.
class SnowMonsterPanel : public RuledPanel {
 public:
  SnowMonsterPanel();

  void onPanelCreate(BoardPanel& bp) override;
  bool gotHit(BoardPanel& bp) override;
  using RuledPanel::splashDamage;
  bool splashDamage(BoardPanel& bp) override { return gotHit(bp); }
  void playAudioVisuals(BoardPanel& bp) override;
};

}  // namespace quillby
