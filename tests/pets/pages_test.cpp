/*
 * Walks through the pet pages, the upgrade popup and the lottery as a player would, and checks the
 * saved coins and levels after each purchase. Most tests start with open(), which has to run
 * before the game is used. The save owns a single pet, so collected() starts at that pet's level
 * and tells how many draws have counted. Tests that need many draws call BuyPets directly. The
 * last two tests start on the map instead and follow the promotion of the pets from there.
 */
#include "pet_fixture.h"
#include "pets/menu/buy_pets.h"

namespace quillby {
namespace {

/// The owned pets' levels together, which each draw raises by one.
int collected() {
  int sum = 0;
  for (int pet = 0; pet < PetGameData::kPetCount; ++pet) {
    // The save holds level 1 for pets that are not owned too, so these must be left out: with pet
    // 0 alone at level 1 the sum is 1.
    sum += ownsPet(pet) ? levelOfPet(pet) : 0;
  }
  return sum;
}

class PetPages : public testing::Test {
 protected:
  void open(int pet, int level, int coins) {
    game.emplace(DriverOptions{.scene = "LoadScene", .stored = saveWithPet(pet, level)});
    setCoins(coins);
    game->tap("MainPanel/bottom/play");
    game->tap("bottom/pets");
    game->waitFor("PetPanel");
  }

  // Empty until open() builds the game, since each test needs its own save.
  std::optional<Driver> game;
};

TEST_F(PetPages, EveryPageShowsItsSkillsAndOnlyAnOwnedPetIsChosen) {
  open(9, 4, 0);
  for (int pet = 0; pet < PetGameData::kPetCount; ++pet) {
    game->tap(fmt::format("album/pet {}", pet));
    EXPECT_EQ(game->isVisible("ownedBar"), pet == 9);
    for (int number = 1; number <= std::ssize(skillsOf(pet)); ++number) {
      game->tap(fmt::format("row {}/info", number));
      const std::string popup = fmt::format("skill {} {}", pet, number);
      // A pet that is not owned shows its values for level 1, the level stored for it.
      EXPECT_EQ(game->text(popup + "/value"),
                std::to_string(skillOf(pet, number).valueAt(levelOfPet(pet))));
      // Even pets try the back key, odd ones the button, so both ways of closing are covered.
      pet % 2 == 0 ? game->back() : game->tap(popup + "/ok");
      EXPECT_FALSE(game->isVisible(popup));
    }
  }
  EXPECT_EQ(GameDataManager::Instance->GetCurrentPetId(), 9);
}

TEST_F(PetPages, APetCastsWhenItIsTouched) {
  open(2, 1, 0);
  game->wait(1);
  game->tap("stand/touch");
  game->step(2);
  EXPECT_EQ(game->require("stand").getBelow<Animator>()->state(), "shifa");
}

TEST_F(PetPages, TheCompanionInTheRoomAnswersATouchAndOpensItsPage) {
  open(2, 1, 0);
  game->tap("PetPanel/top/back");
  game->wait(1);
  // Forgets what was played on the way here, so that the sound must come from the touch.
  game->audio().sounds.clear();
  game->tap("resident 2/touch");
  EXPECT_TRUE(game->hasPlayed("pet_2"));
  game->waitFor("PetPanel");
}

TEST_F(PetPages, UpgradesCostTheirPriceOpenSkillsAndEndAtTheTop) {
  // One coin short of the 4500 that the step from level 4 to 5 costs: the shop opens and the level
  // stays.
  open(5, 4, 4499);
  EXPECT_TRUE(game->isVisible("row 2/hint"));
  game->tap("ownedBar/upgrade");
  game->tap("upgrade 5/buy");
  EXPECT_TRUE(game->isVisible("PanelShop"));
  EXPECT_EQ(levelOfPet(5), 4);
  game->back();
  game->back();

  setCoins(4500);
  // The popup is still open under the shop, so it need not be opened again. The exact price is
  // enough and leaves 0 coins.
  game->tap("upgrade 5/buy");
  game->tap("upgrade 5/close");
  EXPECT_EQ(Purse::saved().coins, 0);
  EXPECT_FALSE(game->isVisible("row 2/hint"));
  EXPECT_EQ(game->text("row 2/open/now"), "40%");
  EXPECT_EQ(game->text("row 2/open/next"), "42%");

  // As the lottery does, while the panel is closed.
  while (levelOfPet(5) < 9) {
    GameDataManager::Instance->ChangePetLevel(5);
  }
  setCoins(50000);
  game->tap("ownedBar/upgrade");
  game->tap("upgrade 5/buy");
  game->wait(0.3f);
  // The step from level 9 to 10 costs 16000, and at 10 the popup offers no further purchase.
  EXPECT_EQ(Purse::saved().coins, 50000 - 16000);
  EXPECT_TRUE(game->isVisible("upgrade 5/max"));
  EXPECT_FALSE(game->isVisible("upgrade 5/buy") || game->isVisible("upgrade 5/gains"));
}

TEST_F(PetPages, ADrawIsChargedOnceAndKeptHoweverThePlayerLeaves) {
  // Enough for two draws but not for a third.
  open(0, 1, 3 * BuyPets::kPrice - 1);
  game->tap("ownedBar/lottery");
  game->tap("draw");
  // The second tap comes while the first draw is running and must not charge or draw again: the
  // sum goes from 1 to 2, not 3.
  game->tap("draw");
  game->back();
  game->wait(3);
  EXPECT_EQ(collected(), 2);
  game->tap("album/egg");
  game->tap("PanelBuyPetOver/ok");

  game->tap("draw");
  // Quits right after the tap, before the egg has hatched; the draw must already be in the save.
  game->restart();
  EXPECT_EQ(collected(), 3);
  EXPECT_EQ(Purse::saved().coins, BuyPets::kPrice - 1);

  // Two draws have left one coin less than the price, so this one leads to the shop and adds no
  // level.
  the<BuyPets>().buyPets();
  EXPECT_TRUE(game->isVisible("PanelShop"));
  EXPECT_EQ(collected(), 3);
}

TEST_F(PetPages, TheEggSnoresAndRattlesAsItHatches) {
  open(0, 1, BuyPets::kPrice);
  game->tap("album/egg");
  game->wait(1);
  EXPECT_TRUE(game->hasPlayed("egg_sleep"));
  EXPECT_FALSE(game->hasPlayed("egg_shake"));
  game->tap("PanelBuyPet/draw");
  game->wait(1);
  EXPECT_TRUE(game->hasPlayed("egg_shake"));
}

TEST_F(PetPages, TheLotteryKeepsToItsOdds) {
  constexpr int kDraws = 1000;
  open(0, 1, kDraws * BuyPets::kPrice);
  game->tap("album/egg");
  auto& lottery = the<BuyPets>();
  std::map<std::string, int> grades;
  for (int i = 0; i < kDraws; ++i) {
    lottery.buyPets();
    // Hiding and showing the panel brings up the result at once, without waiting for the egg to
    // hatch.
    lottery.object().hide();
    lottery.object().show();
    ++grades[lottery.PetGrade->text];
    lottery.CloseBuyPet();
  }
  // The odds are 1, 24 and 75 in a hundred. The margins are about three standard deviations, so a
  // rare unlucky run can fail. A grade that never came up reads as 0, which fails as well.
  EXPECT_NEAR(grades["A"], 10, 9);
  EXPECT_NEAR(grades["B"], 240, 45);
  EXPECT_NEAR(grades["C"], 750, 45);
  EXPECT_EQ(std::ranges::count(PetGameData::PetUnlockOrNot, 1), PetGameData::kPetCount);
}

TEST_F(PetPages, AFreeDrawCostsNothingAndOnlyTheFirstChoosesTheCompanion) {
  open(0, 1, 10);
  game->tap("album/egg");
  auto& lottery = the<BuyPets>();
  lottery.buyPets_costRMB();
  game->waitFor("PanelBuyPetOver");
  // The first free draw replaces pet 0 as the companion; the draws in the loop below must leave
  // that choice alone.
  const int first = GameDataManager::Instance->GetCurrentPetId();
  EXPECT_NE(first, 0);
  EXPECT_TRUE(lottery.pets.at(first)->isActive());
  game->tap("PanelBuyPetOver/ok");

  constexpr int kDraws = 200;
  int rarest = 0;
  for (int i = 0; i < kDraws; ++i) {
    lottery.buyPets_costRMB();
    lottery.object().hide();
    lottery.object().show();
    rarest += lottery.PetGrade->text == "A" ? 1 : 0;
    lottery.CloseBuyPet();
    ASSERT_EQ(GameDataManager::Instance->GetCurrentPetId(), first);
  }
  // A free draw gives grade A 20 times in a hundred, against once for a paid one: 40 of 200.
  EXPECT_NEAR(rarest, 40, 18);
  EXPECT_EQ(Purse::saved().coins, 10);
}

/// A map on which level 17, which has the promotion, is the next to play.
DriverOptions promotionMap(const char* frontEnd) {
  DriverOptions options = onTheMap(saveWithPet(0, 1));
  // Doubled braces are how fmt writes a single one, so "flat" gives {"mapFrontEnd": "flat"}.
  options.settings = fmt::format(R"({{"mapFrontEnd": "{}"}})", frontEnd);
  options.stored["global_item_level_num"] = 16;
  options.stored["global_item_coin_count"] = BuyPets::kPrice;
  for (const char* hint : {"cookit", "snow", "spin"}) {
    options.stored[fmt::format("GuideDatas_guide_select_{}", hint)] = 1;
  }
  return options;
}

TEST(PetPromotion, LeadsFromTheMapThroughThePagesAndBackToTheStartPanel) {
  Driver game(promotionMap("path"));
  const auto pickUntilOffered = [&game] {
    // One pick in three is spared.
    for (int pick = 0; pick < 20 && !game.isVisible("PanelPetAds/body"); ++pick) {
      // A spared pick opens the start panel, which has to be closed before the node can be tapped
      // again.
      if (game.isVisible("PanelPlay")) {
        game.back();
      }
      game.tap("17");
      game.wait(1.5f);
    }
  };
  pickUntilOffered();
  game.tap("PanelPetAds/body/close");
  EXPECT_FALSE(game.isVisible("PanelPetAds"));
  // Closing the offer does not use it up: it comes again after a restart.
  game.restart();
  pickUntilOffered();
  game.tap("PanelPetAds/body/meet");
  game.waitFor("PetPanel");
  EXPECT_FALSE(game.isVisible("PanelPlay") || game.isVisible("PanelPetAds"));
  game.tap("ownedBar/lottery");
  game.tap("BuyPetsPanel/PanelBuyPet/video");
  game.tap("PanelAds/close");
  game.tap("draw");
  game.waitFor("PanelBuyPetOver");
  // The video and the tap on the egg together make one draw, from 1 to 2.
  EXPECT_EQ(collected(), 2);
  game.tap("BuyPetsPanel/top/back");
  game.tap("PetPanel/top/back");
  // Nobody has picked the level again: leaving the pages brings the start panel back by itself.
  game.tap("PanelPlay/body/play");
  game.waitForScene("GameScene");
}

TEST(PetPromotion, TheFlatMapOpensTheStartPanelAlone) {
  Driver game(promotionMap("flat"));
  // The road would have raised it at least once in these picks.
  for (int pick = 0; pick < 8; ++pick) {
    game.tap("map/17");
    game.waitFor("PanelPlay/body/play");
    game.wait(1.5f);
    ASSERT_FALSE(game.isVisible("PanelPetAds")) << pick;
    game.back();
    game.waitUntil([&game] { return !game.isVisible("PanelPlay"); }, "the start panel to close");
  }
}

}  // namespace
}  // namespace quillby
