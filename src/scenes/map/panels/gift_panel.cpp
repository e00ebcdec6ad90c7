/*
 * Builds the gift panel as a screen cover with one complete card for each slot of
 * `PanelGift::giftPanels`. A card shows the goods and the price of the shop package with the same
 * index. Its close button calls the gift panel alone, while its shop button goes on to the shop.
 */
#include "scenes/map/panels/gift_panel.h"

#include "map/economy/level_scne_shop_manager.h"
#include "map/panels/panel_gift.h"
#include "scenes/kit/widgets.h"
#include "scenes/services/parts.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr Vec2 kSize{400, 440};

// `index` picks both the package and the picture, so a fourth gift panel would need a fourth entry
// in `kPictures`.
Object& addPack(PanelGift& gift, int index, LevelScneShopManager& shop) {
  constexpr std::array kPictures{"gift_closed", "gift_open", "chest_open"};
  const LevelScneShopManager::Offer& offer = LevelScneShopManager::packages.at(index);
  Object& pack = gift.object().addChild(fmt::format("pack{}", index));
  sprite(pack, "frame", "panel", {.size = kSize});
  ribbon(pack, "ribbon", "Gift pack",
         {.picture = "ribbon_gold", .width = 440, .at = {0, kSize.y / 2 - 4}});
  rays(pack, "glow", {.size = 250, .at = {0, 84}});
  bob(sprite(pack, "picture", kPictures.at(index), {.at = {0, 90}})->object(), 4);

  Object& well = sprite(pack, "goods", "inset", {.size = Vec2(344, 104), .at = {0, -52}})->object();
  // Shares 330 units evenly and centres the row: three goods give a step of 110 and x = -110, 0
  // and 110.
  const float step = 330 / static_cast<float>(offer.goods.size());
  float x = (step - 330) / 2;
  for (const Prize& prize : offer.goods) {
    sprite(well, "icon", prize.picture(), {.size = Vec2(60), .at = {x, 12}});
    label(well, "amount", fmt::format("x {}", prize.amount), {.at = {x, -32}});
    x += step;
  }
  counter(pack, "price", {.text = std::to_string(offer.price), .width = 130, .at = {0, -138}});

  withClick(pictureButton(pack, "close", "button_close", Vec2(56), kSize / 2.f - Vec2(10, 8)))
      .onClick(gift, &PanelGift::CLoseLayer);
  // One click has three handlers: the first closes this panel, the other two call the shop.
  button(pack, "shop", {.text = "To the shop", .width = 240, .at = {0, -kSize.y / 2 + 8}})
      ->onClick(gift, &PanelGift::CLoseLayer)
      .onClick(shop, &LevelScneShopManager::ShopShow)
      .onClick(shop, &LevelScneShopManager::ButtonPackge);
  return pack;
}

}  // namespace

Ref<PanelGift> buildGiftPanel(Object& root, LevelScneShopManager& shop) {
  auto& gift = screenCover(root, "PanelGift")->add<PanelGift>();
  for (int i = 0; i < std::ssize(gift.giftPanels); ++i) {
    gift.giftPanels.at(i) = addPack(gift, i, shop);
  }
  return gift;
}

}  // namespace quillby
