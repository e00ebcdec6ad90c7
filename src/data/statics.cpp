/*
 * Runs the resets of the classes that own the statics, and sets two flags directly. Records::close
 * only marks the records as closed, so the next Records::get opens them again and loads what was
 * saved.
 */
#include "data/statics.h"

#include "data/game_data.h"
#include "data/pet_game_data.h"
#include "data/store/records.h"
#include "level_ui/tutorial/guide_data.h"
#include "map/road/title_path.h"
#include "services/promotion/app_descriptor.h"
#include "services/promotion/cross_promo_controller.h"
#include "services/promotion/more_apps_handler.h"
#include "services/social/submit_achievement.h"

namespace quillby {

void resetStatics() {
  Records::close();
  Commondata::reset();
  GameData::reset();
  PetGameData::reset();
  PropertyData::reset();
  Guidedata::reset();
  SubmitAchievement::reset();
  CrossPromoController::reset();
  AppDescriptor::forgetReported();
  MoreAppsHandler::_updatesChecked = false;
  TitlePath::isMoved = false;
}

}  // namespace quillby
