/*
 * Builds the overlay window for a promoted app and wires it to its controller. The window's
 * picture and title start empty, and the controller is handed references to both. Clicks on the
 * window go back to that same controller, so the function itself keeps nothing.
 */
#include "scenes/services/promo_window.h"

#include "scenes/services/parts.h"
#include "services/promotion/cross_promo_controller.h"

namespace quillby {

using namespace widgets;

void buildCrossPromo() {
  Object& home = scenes::create("CrossPromoController");
  home.layer = Layer::Overlay;
  auto& promo = home.add<CrossPromoController>();
  // Set by hand, so that the controller can be reached as soon as this returns, even while a scene
  // under construction holds `onCreate` back.
  CrossPromoController::Instance = promo;

  Object& window = *dialog(home, "PromoWindow",
                           {.title = "New!",
                            .ribbon = "ribbon_gold",
                            .width = 420,
                            .height = 560,
                            .close = true,
                            .rays = true});
  promo.PromoWindow = window;
  sprite(window, "well", "inset", {.size = Vec2(360, 384), .at = {0, 34}});
  const auto picture = pictureButton(window, "picture", "", {336, 360}, {0, 34});
  promo.PromoImage = picture->object().require<Sprite>();
  promo.PromoTitle =
      label(window, "name", "",
            {.style = kHeadingText, .fit = {350, 40}, .smallest = 20, .at = {0, -194}});
  const auto play = button(window, "play", {.text = "Play", .icon = "icon_play", .at = {0, -270}});
  pulse(play->object());

  withClick(picture).onClick(promo, &CrossPromoController::openPromotedApp);
  withClick(play).onClick(promo, &CrossPromoController::openPromotedApp);
  withClick(closeButtonOf(window)).onClick(promo, &CrossPromoController::HidePromoWindow);
}

}  // namespace quillby
