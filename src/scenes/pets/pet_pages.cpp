/*
 * Builds the pets' page: a hidden sub-page for each pet, an album of tiles to choose from, and two
 * alternative bars at the bottom. PetInfoManager joins them, as a tile's click passes it a pet id,
 * and it holds the sub-pages and bars. Sub-pages and locks are stored by pet id, so both must be
 * filled in that order. Lottery buttons and the egg's tile run the callback that the scene
 * supplied.
 */
#include "data/audio_player.h"
#include "data/game_data.h"
#include "pets/animation_machine_controller.h"
#include "pets/menu/pet_display.h"
#include "pets/menu/pet_room.h"
#include "scenes/pets/pet_screens.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kFeet{0, 170};
constexpr float kCardTop = 92;
constexpr float kFirstRow = 24;
constexpr float kBarRow = -357;
constexpr Vec2 kTile{72, 74};

/// The album has two rows of six, the last place being the egg's.
Vec2 tilePlace(int index) {
  // Index 7 falls in row 1, column 1, which gives (-114, -278). Index 11 is the end of that row,
  // at (190, -278).
  constexpr int kColumns = 6;
  const int row = index / kColumns;
  return {-190 + 76 * static_cast<float>(index % kColumns), -200 - 78 * static_cast<float>(row)};
}

/// Ticks the companion in the album, and counts the pets that are owned.
class AlbumMarks : public PetDisplay {
 public:
  // Refreshing every frame spares the code that unlocks or chooses a pet from having to notify the
  // album.
  AlbumMarks() : PetDisplay(Pace::EveryFrame) {}

  Ref<Object> tick;
  Ref<Label> count;

 private:
  void refresh() override {
    const int companion = PetGameData::current_click_pet_ID;
    // With no companion the tick is switched off, so the place worked out for kNoPet on the next
    // line does not show.
    tick->setActive(companion != PetGameData::kNoPet);
    tick->place(tilePlace(companion) + Vec2(24, -22));
    count->text = fmt::format("{} / {}", std::ranges::count(PetGameData::PetUnlockOrNot, 1),
                              PetGameData::kPetCount);
  }
};

Object& buildPage(PetScreens& screens, int pet) {
  Object& page = screens.petPage.addChild(fmt::format("page {}", pet));
  page.hide();
  // The frame is 6 larger than a tile each way. Order 2 keeps it below the tiles' contents, which
  // have order 3.
  sprite(page, "selected", "card_selected", {.size = kTile + 6.f, .at = tilePlace(pet)})
      ->object()
      .sortingOrder = 2;

  // The entry motion sits on the stand, apart from the figure, which has its own scale and
  // animator.
  Object& stand = page.addChild("stand", kFeet);
  stand.add<DialogMotion>().inOnEnable = true;
  auto& figure = petFigure(stand, pet, 0.86f, {0, 0});
  clickable(stand.addChild("touch", {0, 90}), {170, 180})->onClick([&figure] {
    figure.PlayPetSound();
    figure.ChangePetAnim();
  });
  rosette(page, BuyPets::gradeOf(pet), 76, {-172, 196});
  Object& medal =
      sprite(page, "medal", "round_blue", {.size = Vec2(72), .at = {172, 196}})->object();
  label(medal, "level", "",
        {.style = kNumberText,
         .size = 21,
         .outlineColor = rgb(0x0f4a8c),
         .fit = {54, 0},
         .at = {0, 4}})
      ->object()
      .add<PetInfoLevel>();
  ribbon(page, "name", GameData::PetName.at(pet), {.width = 320, .at = {0, kCardTop - 4}});

  // The story takes the rows that the skills leave free.
  const auto spare = static_cast<float>(SkillRule::kGates.size() - skillsOf(pet).size());
  if (spare > 0) {
    // The story is centred on the free rows. With one free it is at 24 in size 18; with two it is
    // at 24 - 31 = -7 in size 22.
    label(page, "story", petStory(pet),
          {.size = spare > 1 ? 22 : 18,
           .wrap = 370,
           .at = {0, kFirstRow - (spare - 1) * kSkillRowPitch / 2}});
  }
  // Rows fill the card from the bottom: with one row free the first skill starts at 24 - 62 = -38,
  // so the last skill has the same place for each pet.
  buildSkillRows(screens, page, pet, kFirstRow - spare * kSkillRowPitch);
  return page;
}

void buildAlbum(PetScreens& screens, PetInfoManager& pages) {
  Object& album = screens.petPage.addChild("album");
  // Sits on the page itself, not on the album, because the start menu looks it up there.
  auto& locks = screens.petPage.add<PetDataManager>();
  const auto addTile = [&album](std::string name, int index) -> Object& {
    sprite(album, "card", "card", {.size = kTile, .at = tilePlace(index)});
    Object& tile = album.addChild(std::move(name), tilePlace(index));
    tile.sortingOrder = 3;
    return tile;
  };
  for (int pet = 0; pet < PetGameData::kPetCount; ++pet) {
    Object& tile = addTile(fmt::format("pet {}", pet), pet);
    sprite(tile, "picture", petPicture(pet), {.scale = 0.29f, .at = {0, -27}});
    // The id travels as text, and it is also the index of the pet's page in `pages.pets`.
    clickable(tile, kTile)->onClick(pages, &PetInfoManager::ShowPetInfo, std::to_string(pet));
    Object& lock = tile.addChild("lock");
    sprite(lock, "shade", "card", {.size = kTile, .color = rgb(0x35186e, 0.42f)});
    sprite(lock, "icon", "icon_lock", {.size = Vec2(30), .at = {22, -21}});
    locks.PetLocks.emplace_back(lock);
  }
  // kPetCount is the first index after the pets, so the egg takes the next free place.
  Object& egg = addTile("egg", PetGameData::kPetCount);
  pulse(sprite(egg, "picture", "icon_egg", {.size = Vec2(50), .at = {0, 9}})->object(), 0.1f);
  clickable(egg, kTile)->onClick(screens.openLottery);

  auto& marks = album.add<AlbumMarks>();
  marks.count = label(egg, "count", "", {.size = 14, .at = {0, -21}});
  marks.tick = sprite(album, "tick", "icon_check", {.size = Vec2(32)})->object();
  // One above the tiles' order, so that the tick is not hidden by a picture.
  marks.tick->sortingOrder = 4;
}

// Both bars stand in the same place, so only one of them should show at a time. `downBars` takes
// the locked one first.
void buildBars(PetScreens& screens, PetInfoManager& pages) {
  Object& locked = screens.petPage.addChild("lockedBar", {0, kBarRow});
  const auto hatch =
      button(locked, "lottery",
             {.text = "Hatch a pet", .icon = "icon_egg", .hue = Hue::Orange, .width = 290});
  pulse(hatch->onClick(screens.openLottery).object(), 0.04f);

  Object& owned = screens.petPage.addChild("ownedBar", {0, kBarRow});
  button(owned, "lottery",
         {.text = "Hatch", .icon = "icon_egg", .hue = Hue::Orange, .at = {-114, 0}})
      ->onClick(screens.openLottery);
  buildUpgrades(screens, owned);
  pages.downBars = {locked, owned};
}

}  // namespace

PetInfoManager& buildPetPages(PetScreens& screens) {
  Object& panel = screens.petPage;
  dressPage(panel);
  rays(panel, "rays", {.size = 520, .color = palette::kCream.withAlpha(0.7f), .at = {0, 240}});
  sparkles(panel, "sparkles", {.area = {340, 170}, .at = {0, 260}});
  // The centre lies half the height, 126, below kCardTop, so the card reaches from 92 down to
  // -160.
  sprite(panel, "card", "panel", {.size = Vec2(464, 252), .at = {0, kCardTop - 126}});
  sprite(panel, "cushion", "pet_cushion", {.scale = 0.9f, .at = kFeet});

  auto& pages = panel.add<PetInfoManager>();
  pages.ap = AudioPlayer::current;
  for (int pet = 0; pet < PetGameData::kPetCount; ++pet) {
    pages.pets.emplace_back(buildPage(screens, pet));
  }
  buildAlbum(screens, pages);
  buildBars(screens, pages);
  return pages;
}

}  // namespace quillby
