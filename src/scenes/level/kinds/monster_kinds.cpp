/*
 * Adds the monster kinds to the manager they are given, with their rules and skins. The climber is
 * a piece with a skin for each colour slot; the other two are panels that share one setup for
 * monsters that fill their cell.
 */
#include "scenes/level/kinds/monster_kinds.h"

#include "data/level/type_numbers.h"
#include "goals/monsters.h"
#include "scenes/kit/basics.h"
#include "scenes/level/kinds/skins.h"

namespace quillby {
namespace {

constexpr int kClimberScore = 20;
constexpr int kCageCorners = 4;

Template roamer(const char* rig) {
  return skins::frame(rig,
                      [rig](Object& view) { widgets::character(view, "figure", {.rig = rig}); });
}

template <class Kind>
void addCellFiller(Object& manager, int typeNumber, std::vector<Template> skin) {
  auto& kind = manager.add<Kind>();
  kind.isInFront = true;
  kind.hasStartingPiece = false;
  // The type number only looks up the strength. The kind's place among the others comes from when
  // this is called.
  kind.defaultStrength = panel_type::defaultStrength(typeNumber);
  kind.skin = std::move(skin);
}

}  // namespace

void addClimbingMonsterKind(Object& manager) {
  auto& kind = manager.add<MoveUpMonster>();
  kind.skin = skins::coloured("piece_climber_");
  // Set by hand, since this kind does not go through the helpers that give the other pieces their
  // score.
  kind.scorePerCube = kClimberScore;
  kind.createdByMatch = false;
  kind.ignoreReset = true;
  kind.ignorePopSpecial = true;
}

void addRoamingMonsterKind(Object& manager) {
  // Skins run from durability 1, so 1 and 2 show the stunned figure and 3 the roaming one.
  const Template stunned = roamer("roamer_stunned");
  addCellFiller<RandomMonsterPanel>(manager, panel_type::kRandomMonster,
                                    {stunned, stunned, roamer("roamer")});
}

void addSnowMonsterKind(Object& manager) {
  addCellFiller<SnowMonsterPanel>(manager, panel_type::kSnowMonster,
                                  skins::numbered("cage_", 1, kCageCorners));
}

}  // namespace quillby
