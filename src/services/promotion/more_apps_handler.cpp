/*
 * Fills the page in stages: a fixed list at once, then the cached descriptor, then another version
 * from the server. Rows of one stage stay until the first icon of the next is ready, so a failed
 * download does not empty the page. `onStart` leads to `updateUI` or to a download, and a download
 * with a different version ends in `updateUI` again. `_updatesChecked` is static, so a page made
 * later in the same run does not ask the server by itself.
 */
#include "services/promotion/more_apps_handler.h"

#include "data/settings.h"
#include "platform/outside/http.h"
#include "platform/storage/json.h"
#include "services/promotion/more_apps_scroll_controller.h"
#include "services/promotion/promotion_cache.h"
#include "services/sharing.h"

namespace quillby {
namespace {

constexpr const char* kDayKey = "UpdateAdsMoreTime";

}  // namespace

void MoreAppsHandler::onStart() {
  loadFixedList();
  _moreAppsBtn->setActive(list->itemCount() > 0);
  if (MoreAppsUtils.ConfigFileExists()) {
    _currentDesc = readDescriptor(MoreAppsUtils.readConfig());
    if (!_currentDesc) {
      logging::error("MoreAppsPage: desciptor is NULL");
    }
  }
  if (_currentDesc) {
    start(updateUI(false));
  } else if (!_updatesChecked) {
    checkForUpdates();
  }
  note("MoreAppsPage: data path: " + MoreAppsUtils.GetSettingsFilePath().string());
}

void MoreAppsHandler::note(std::string_view line) const {
  if (logOn) {
    logging::debug("{}", line);
  }
}

void MoreAppsHandler::loadFixedList() {
  if (const auto* loader = object().get<ItemLoader>()) {
    for (const ItemLoader::App& app : loader->AndroidApps) {
      list->AddItem({nullptr, app.AppIcon, app.AppName, getBtnAction(app.AppId)});
    }
  }
}

std::function<void()> MoreAppsHandler::getBtnAction(const std::string& id) {
  // The link is built now and held by value, so the row's action does not depend on `id` living
  // on.
  return [link = storeLink(id)] { openLink(link); };
}

std::optional<AppDescriptor> MoreAppsHandler::parseResponse(std::string_view json) {
  try {
    return AppDescriptor::parse(json);
  } catch (const JsonError& error) {
    logging::error("MoreAppsPage: Json parse error{}", error.what());
    return std::nullopt;
  }
}

// Cuts after parsing, so entries that the parser left out take up no places: with 20 rows allowed,
// 23 usable entries lose the last three. The cached file still gets the whole text.
std::optional<AppDescriptor> MoreAppsHandler::readDescriptor(std::string_view json) const {
  std::optional<AppDescriptor> descriptor = parseResponse(json);
  if (descriptor && descriptor->AppsCount() > list->mostRows) {
    note(fmt::format("MoreAppsPage: the first {} of {} apps are listed", list->mostRows,
                     descriptor->AppsCount()));
    descriptor->Items.erase(descriptor->Items.begin() + list->mostRows, descriptor->Items.end());
  }
  return descriptor;
}

void MoreAppsHandler::checkForUpdates() {
  // Set even when there is no address, so that a later `onStart` does not try again.
  _updatesChecked = true;
  if (!Settings::current().configFileUrl.empty()) {
    start(DownloadJsonDescriptor());
  }
}

Routine MoreAppsHandler::DownloadJsonDescriptor() {
  const HttpRequest request(Settings::current().configFileUrl);
  co_await request.finished();
  if (!request.error().empty()) {
    logging::error("{}", request.error());
    co_return;
  }
  note("MoreAppsPage: Descriptor downloaded");
  co_await updateMoreAppsPage(request.body());
}

// Any version other than the current one replaces the list, a lower one included. If the cached
// file could not be read there is no version to compare, and the download is taken. `text` is a
// copy owned by the routine, which goes on using it across its waits.
Routine MoreAppsHandler::updateMoreAppsPage(std::string text) {
  const std::optional<AppDescriptor> fresh = readDescriptor(text);
  if (!fresh) {
    logging::error("MoreAppsPage: Error parsing downloaded descriptor file");
    co_return;
  }
  // Asked before `writeConfig`, which would make it true on a first load as well and force every
  // icon to be fetched.
  const bool replacing = MoreAppsUtils.ConfigFileExists();
  if (!replacing) {
    note("MoreAppsPage: First time file load");
  } else if (_currentDesc && _currentDesc->Version == fresh->Version) {
    note("MoreAppsPage: Downloaded version is not new.");
    co_return;
  }
  for (int index = fresh->AppsCount(); _currentDesc && index < _currentDesc->AppsCount(); ++index) {
    MoreAppsUtils.deleteImage(fmt::format("MoreAppIcon_{}", index));
  }
  if (MoreAppsUtils.writeConfig(text)) {
    store::setInt(kDayKey, calendar::now().dayOfYear);
  }
  _currentDesc = fresh;
  co_await updateUI(replacing);
}

// Needs `_currentDesc` to be set. With `forceReplace` cached icons are passed over and fetched
// again, since a new version may have a new picture under an old name.
Routine MoreAppsHandler::updateUI(bool forceReplace) {
  // A copy, because a new descriptor may arrive while an icon is on its way.
  const std::vector<AppItem> items = _currentDesc->Items;
  bool cleared = false;
  for (const AppItem& item : items) {
    auto icon = forceReplace ? nullptr : MoreAppsUtils.GetSprite(item.IconUrl, list->iconPixels);
    if (!icon) {
      std::string error;
      co_await MoreAppsUtils.downloadImage(item.IconUrl, error, list->iconPixels);
      // An entry whose icon fails gets no row, and the loop goes on. If all of them fail, the
      // earlier rows stay.
      if (!error.empty()) {
        logging::error("{}", error);
        logging::error("MoreAppsPage: Failded to load image");
        store::setInt(kPromoIndexKey, 0);
        continue;
      }
      // The download only fills the cache, so the icon is read from there.
      icon = MoreAppsUtils.GetSprite(item.IconUrl, list->iconPixels);
    }
    // `exchange` returns the old value, so the list is cleared once, just before the first new
    // row.
    if (!std::exchange(cleared, true)) {
      list->ClearList();
    }
    list->AddItem({icon, "", item.AppTitle, getBtnAction(item.Id)});
  }
  _moreAppsBtn->setActive(list->itemCount() > 0);
  // A forced update comes from a download, so it has no need to check.
  if (!forceReplace && !_updatesChecked) {
    checkOnceADay();
  }
}

void MoreAppsHandler::checkOnceADay() {
  const int today = calendar::now().dayOfYear;
  _updatesChecked = true;
  // With no day stored, today's number stands in and nothing is asked. Only a difference counts,
  // so day 1 after a stored 365 asks as well.
  if (store::getInt(kDayKey, today) != today) {
    checkForUpdates();
  }
}

}  // namespace quillby
