/*
 * Shows one of two panels when its level is chosen, and marks it in the store so that it does not
 * come again. Each panel has a key of its own, so the first does not use up the second.
 */
#include "map/panels/free_pet_offer.h"

#include "platform/platform.h"

namespace quillby {
namespace {

constexpr int kFirstOfferLevel = 6;
constexpr int kSecondOfferLevel = 24;

void showOnce(std::string_view key, std::string_view panel) {
  if (store::getInt(key) == 0) {
    scenes::require("UI Root").child(panel).show();
    store::setInt(key, 1);
  }
}

}  // namespace

void offerFreePet(int level, std::string_view firstPanel) {
  if (level == kFirstOfferLevel) {
    // The key is the same whatever the panel's name, so an offer seen on one map counts on the
    // other.
    showOnce("FreePet1", firstPanel);
  } else if (level == kSecondOfferLevel) {
    showOnce("FreePet2", "PanelFreePet2");
  }
}

}  // namespace quillby
