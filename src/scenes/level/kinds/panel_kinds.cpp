/*
 * Fills one manager with the panel kinds and another with the two wall kinds, in the order of
 * their type numbers. A panel's number is the count of panel kinds added before it, and its
 * default strength is looked up by that number. Whether the picture lies in front and whether the
 * cell has a piece both follow from one `Place`. Two monster kinds are added by functions of their
 * own, but take their turn in the same sequence.
 */
#include "data/level/type_numbers.h"
#include "engine/kinds/structural_kinds.h"
#include "scenes/kit/basics.h"
#include "scenes/level/kinds/kind_effects.h"
#include "scenes/level/kinds/kinds.h"
#include "scenes/level/kinds/monster_kinds.h"
#include "scenes/level/kinds/rim.h"
#include "scenes/level/kinds/skins.h"
#include "types/panels/boss_panel.h"
#include "types/panels/cover_panels.h"
#include "types/panels/flip_slate_panel.h"
#include "types/panels/goal_panels.h"
#include "types/panels/growing_panels.h"
#include "types/panels/transport_panels.h"

namespace quillby {
namespace {

constexpr int kPortalColours = 4;
constexpr int kGateColours = 6;
constexpr int kSlateSteps = 3;

/// Where a kind's picture lies, and whether its cell has a piece.
enum class Place { UnderPiece, OverPiece, FillsCell, Hollow };

template <class Kind>
Kind& addKind(Object& manager, Place place, std::vector<Template> skin = {}) {
  // Counted before the kind itself is added: on a manager without panel kinds the first call gets
  // 0 and the second 1. The monsters count too, so the boss, after sixteen others, gets 16.
  const auto typeNumber = static_cast<int>(manager.getAll<PanelDefinition>().size());
  auto& kind = manager.add<Kind>();
  kind.defaultStrength = panel_type::defaultStrength(typeNumber);
  kind.isInFront = place == Place::OverPiece || place == Place::FillsCell;
  // `OverPiece` sets both flags and `Hollow` neither. `FillsCell` is in front without a piece, and
  // `UnderPiece` is the reverse.
  kind.hasStartingPiece = place == Place::UnderPiece || place == Place::OverPiece;
  // Asked before the move below, after which the content of `skin` is no longer certain.
  kind.hasNoSkin = skin.empty();
  kind.skin = std::move(skin);
  return kind;
}

std::vector<Template> portals(std::string_view prefix) {
  return skins::numbered(prefix, 1, kPortalColours);
}

void buildOctopus(Object& view) {
  widgets::character(view, "octopus", {.rig = "octopus"});
}

// Six pictures lie on one another, from `front_0` to `back_2`, and none is shown at rest. The
// sprite for `back_2` is `slate_back_2`.
void buildSlate(Object& view) {
  for (const char* face : {"front", "back"}) {
    for (int step = 0; step < kSlateSteps; ++step) {
      const std::string name = fmt::format("{}_{}", face, step);
      widgets::sprite(view, name, "slate_" + name)->object().shownAtRest = false;
    }
  }
  view.add<Animator>("flip_slate");
  view.add<FlipSlateState>();
}

// The picture is turned on a child, which leaves the cell-sized root upright.
Template uprightWall(int durability) {
  return skins::frame(fmt::format("wall_{}", durability), [durability](Object& view) {
    widgets::sprite(view, "planks", fmt::format("wall_{}", durability))->object().rotation = 90;
  });
}

}  // namespace

// The order is the numbering. A kind put in the middle shifts the numbers of those after it, and
// with them the strengths they look up.
void addPanelKinds(Object& manager) {
  using enum Place;
  using skins::picture;
  using skins::worn;
  addKind<BasicPanel>(manager, UnderPiece);
  // A hole's durability says which piece of the board's rim lies in it.
  addKind<EmptyPanel>(manager, Hollow, rimSkins()).hasDefaultPanel = false;
  addKind<BlockPanel>(manager, FillsCell, {picture("block")});
  addKind<ShadedPanel>(manager, UnderPiece, worn("butter_"));
  addKind<RockPanel>(manager, FillsCell, worn("ice_block_"));
  addKind<JellyPanel>(manager, FillsCell, worn("stone_"));
  addKind<FrostPanel>(manager, OverPiece, worn("fence_"));
  addKind<LockedPanel>(manager, OverPiece, worn("ice_"));
  addKind<PortalA>(manager, Hollow, portals("portal_in_"));
  addKind<PortalB>(manager, Hollow, portals("portal_out_"));
  addKind<ChristmasTreePanel>(manager, FillsCell, worn("mushroom_"));
  // These skins go by colour slot, not by durability as the `worn` ones do.
  addKind<ColorJellyPanel>(manager, FillsCell, skins::coloured("jelly_"));
  addKind<ChocolatePanel>(manager, FillsCell, worn("grassland_"));
  addKind<FlowerpotPanel>(manager, FillsCell, {picture("pot")});
  addKind<FlowerPanel>(manager, FillsCell, skins::numbered("vine_", 1, 2));
  addRoamingMonsterKind(manager);
  // Has no skin here, so `hasNoSkin` is set. The boss's figure is a template that `wireGoals`
  // gives to `WinningConditions`.
  auto& boss = addKind<BossPanel>(manager, FillsCell);
  boss.BossEffect = kind_effects::bossHit();
  boss.BossDeadEffect = kind_effects::bossDefeat();
  // The board's rim runs round this one as round a playing cell, so it has a whole rim of its own.
  addKind<EmptyNoFallingPanel>(manager, Hollow, {picture("hole_2")}).hasDefaultPanel = false;
  addKind<ConveyorRightPanel>(manager, UnderPiece, {picture("belt_right")});
  addKind<ConveyorLeftPanel>(manager, UnderPiece, {picture("belt_left")});
  addSnowMonsterKind(manager);
  addKind<OctopusPanel>(manager, FillsCell, {skins::frame("octopus_cell", buildOctopus)});
  addKind<FlipSlatePanel>(manager, UnderPiece, {skins::frame("slate", buildSlate)});
  // Gates lie over a piece, whereas the portals above leave their cell without one.
  addKind<PortalAA>(manager, OverPiece, skins::numbered("gate_in_", 1, kGateColours));
  addKind<PortalBB>(manager, OverPiece, skins::numbered("gate_out_", 1, kGateColours));
}

void addWallKinds(Object& manager) {
  manager.add<BlankSubPanel>().hasNoSkin = true;
  auto& wall = manager.add<WallSubPanel>();
  wall.defaultStrength = wall_type::defaultStrength(wall_type::kWall);
  // In order of durability, so the first entry is for 1.
  wall.skin = {uprightWall(1), uprightWall(2), uprightWall(3)};
}

}  // namespace quillby
