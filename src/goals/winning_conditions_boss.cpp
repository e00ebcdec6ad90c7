/*
 * Places one boss picture over the cells that carry a boss layer and gives it a blood bar that
 * stays hidden until showBloodBar.
 */
#include "engine/game_manager.h"
#include "goals/blood_bar.h"
#include "goals/cell_block.h"
#include "goals/winning_conditions.h"

namespace quillby {
namespace {

constexpr float kBossDepth = -79;

}  // namespace

void WinningConditions::createBossPanel() {
  CellBlock block;
  for (const Board* cell : gm->cells()) {
    if (cell->panel.findLayer(panel_type::kBoss) != nullptr) {
      block.add(*cell);
    }
  }
  BossPanelobj = BossSprite.create(&object());
  BossPanelobj->localPosition = Vec3(block.centre(), kBossDepth);
  // The picture is drawn for two cells by two.
  const float cells = std::min(block.span().x, block.span().y) / gm->size + 1;
  // The narrower side decides: a span of two cell sizes gives 2 + 1 = 3 cells and a scale of 1.5,
  // while one or two cells leave the scale alone.
  BossPanelobj->localScale *= std::max(1.f, cells / 2);
  BossIdleStatus = BossPanelobj->child("BossPanel");
  BossSwim = BossPanelobj->child("BossPanel2");
  BossDead = BossPanelobj->child("BossPanel3");

  BloodBarobj = bloodbar.create(BossPanelobj.get());
  // The bar starts full, so totalbloodcount must be set beforehand.
  auto& bar = BloodBarobj->require<BloodBar1>();
  bar.total_count = totalbloodcount;
  bar.current_count = totalbloodcount;
  bar.setBoolBarStatus();
  BloodBarobj->require<Slider>().steps = totalbloodcount;
  BloodBarobj->hide();
}

void WinningConditions::showBloodBar() {
  if (BloodBarobj) {
    BloodBarobj->show();
  }
}

}  // namespace quillby
