/*
 * Once started, looks every second for a loaded promotion and then shows the button; the other
 * calls hand straight over to storage or the promotion.
 */
#include "services/promotion/ads_test_panel.h"

#include "services/promotion/cross_promo_controller.h"

namespace quillby {

void AdsTest::onStart() {
  if (crossBtn) {
    invokeRepeating(0, 1, [this] {
      if (CrossPromoController::AdLoaded) {
        crossBtn->show();
      }
    });
  }
}

void AdsTest::Clear() {
  store::removeAll();
}

void AdsTest::ShowPromoWindow(int hour) {
  CrossPromoController::Instance->ShowPromoWindow(hour);
}

}  // namespace quillby
