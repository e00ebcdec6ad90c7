/*
 * Shows one-shot effects by looking up a kind's template and placing a copy where that kind
 * belongs. The cell overload of `doAnim` sends crosses to `placeCross`, finds other templates
 * through one table and takes its positions from the `GameManager` on the same object. The
 * overload with a world position bypasses the table.
 */
#include "data/custom_animations.h"

#include "engine/game_manager.h"

namespace quillby {
namespace {

using enum animType;
using Catalogue = CustomAnimations;

/// Announcements stand this much nearer than the board.
constexpr float kAnnouncementDepth = 10;

// Pairs a kind with the member that holds its template, so a new kind needs a row here to be shown
// by cell. The two crosses and the two snow monster kinds have none, as `doAnim` handles them
// itself.
constexpr std::pair<animType, Template Catalogue::*> kTemplates[] = {
    {GLOBALDESTROY, &Catalogue::PieceDestroyEffect},
    {NOMOREMOVES, &Catalogue::noMoreMoves},
    {ARROWH, &Catalogue::horizontalAnim},
    {ARROWV, &Catalogue::verticalAnim},
    {STAR, &Catalogue::starAnim},
    {RAINBOW, &Catalogue::rainbowAnim},
    {BOMB, &Catalogue::bombAnim},
    {ARROWTRBL, &Catalogue::TRBLAnim},
    {ARROWTLBR, &Catalogue::TLBRAnim},
    {ROCKHIT, &Catalogue::rockAnim},
    {LOCKHIT, &Catalogue::lockAnim},
    {ICEHIT, &Catalogue::iceAnim},
    {SHADEHIT, &Catalogue::shadedAnim},
    {CONVERTSPEC, &Catalogue::convertingAnim},
    {TREASURECOLLECTED, &Catalogue::treasureCollectedAnim},
    {COMBONICE, &Catalogue::combo_nice},
    {COMBOGREAT, &Catalogue::combo_great},
    {COMBOEXCELLENT, &Catalogue::combo_excellent},
    {COMBOAMAZING, &Catalogue::combo_amazing},
    {MAGICTIME, &Catalogue::magic_time},
    {COUNTDOWNBOOM, &Catalogue::CountDownBoom},
    {COUNTDOWNMATCH, &Catalogue::CountDownBoom_match},
    {RANDOMMONSTERDEAD, &Catalogue::randomMonster_dead},
    {HECHENG, &Catalogue::hecheng_effect},
    {LANSE, &Catalogue::piece_lanse},
    {HUANGSE, &Catalogue::piece_huangse},
    {LVSE, &Catalogue::piece_lvse},
    {HONGSE, &Catalogue::piece_hongse},
    {HESE, &Catalogue::piece_hese},
    {ZISE, &Catalogue::piece_zise},
    {WEIHUAPOSUI, &Catalogue::plane_weihua},
    {BINGSANPOSUI, &Catalogue::plane_bingshan},
    {SHITOUPOSUI, &Catalogue::plane_shitouposui},
    {ZHALAN, &Catalogue::plane_zhalan},
    {YINSEPOSUI, &Catalogue::plane_yinseposui},
};

void place(const Template& source, Vec3 position) {
  if (source) {
    QVXUtils::spawn(QVXUtils::particlePoolName, source, position);
  }
}

}  // namespace

void CustomAnimations::onCreate() {
  // The catalogue must sit on the same object as the `GameManager`; cell positions and crosses
  // depend on it.
  gm = object().get<GameManager>();
}

const Template* CustomAnimations::templateOf(animType type) const {
  // Gives null for a kind without a row. A row whose template is unset gives a pointer to an empty
  // template, so callers must test both.
  const auto* entry =
      std::ranges::find_if(kTemplates, [type](auto each) { return each.first == type; });
  return entry != std::end(kTemplates) ? &(this->*entry->second) : nullptr;
}

void CustomAnimations::doAnim(animType type, int x, int y) const {
  if (type == ARROWVH || type == ARROWTX) {
    placeCross({x, y}, type == ARROWTX ? 1 : 0);
    return;
  }
  const Template* source = templateOf(type);
  if (source == nullptr || !*source) {
    return;
  }
  // The praise kinds use only the depth of this position.
  const Vec3 cell = gm->getBoardPosition(x, y);
  if (type == NOMOREMOVES) {
    // Created directly, without the particle pool or a position.
    source->create();
  } else if (type == COUNTDOWNBOOM) {
    // Shown at x and y 0 of the world, whichever cell was given.
    place(*source, {0, 0, cell.z - kAnnouncementDepth});
  } else if (type >= COMBONICE && type <= MAGICTIME) {
    // The range relies on the order of `animType`: a kind inserted between these two would also be
    // placed by world coordinates.
    place(*source, {x, y, cell.z - kAnnouncementDepth});
  } else {
    place(*source, cell);
  }
}

void CustomAnimations::doAnim(animType type, Vec3 pos) const {
  // Other kinds are ignored here, even those that have a template.
  if (type == SnowMonsterRelease || type == SnowMonsterClearScreen) {
    place(type == SnowMonsterRelease ? snowMonster_releaseEffect : snowMonster_clearScreenEffect,
          pos);
  }
}

// Needs both templates, or it shows nothing. Reach 0 places one vertical and one horizontal effect
// at the centre. Reach 1 at cell (4, 4) places verticals at x 3, 4 and 5 and horizontals at y 3, 4
// and 5, up to six effects.
void CustomAnimations::placeCross(Cell centre, int reach) const {
  if (!verticalAnim || !horizontalAnim) {
    return;
  }
  for (int step = -reach; step <= reach; ++step) {
    // A step without a board cell is skipped, so a cross near an edge loses only that arm.
    if (const Board* column = gm->findBoard(centre.x + step, centre.y)) {
      place(verticalAnim, column->position());
    }
    if (const Board* row = gm->findBoard(centre.x, centre.y + step)) {
      place(horizontalAnim, row->position());
    }
  }
}

void ResetBoardAnimation::setShown(bool shown) {
  for (const Ref<Object>& part : {title, guanzi, guanzigai}) {
    part->setActive(shown);
  }
}

}  // namespace quillby
