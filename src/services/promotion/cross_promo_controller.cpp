/*
 * Takes the entry at a stored index, gets its picture onto the disk and shows it in a window on
 * request. The start uses the cached descriptor if that parses, and a download otherwise;
 * `updateUI` loads the picture, and may ask the server when the cached descriptor is from an
 * earlier day. A download ends in `acceptDescriptor`, which keeps the current list or replaces it
 * and runs `updateUI` again. `AdLoaded` is the gate between loading and showing: the window does
 * not open without it. A showing moves the index on, for the next load to use.
 */
#include "services/promotion/cross_promo_controller.h"

#include <charconv>

#include "data/settings.h"
#include "platform/outside/http.h"
#include "platform/storage/json.h"
#include "services/date_text.h"
#include "services/promotion/promotion_cache.h"
#include "services/sharing.h"

namespace quillby {
namespace {

constexpr const char* kShownOnceKey = "FirstShowCross";
constexpr const char* kLastShownKey = "AdsLastShowed";
constexpr const char* kDayKey = "UpdateAdsFullDay";

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFromYearOneTo1970 = 62'135'596'800;

// Local time in ticks of 100 nanoseconds from the start of year one, so 1970 began at
// 621'355'968'000'000'000.
std::int64_t ticksNow() {
  return (calendar::localSeconds() + kSecondsFromYearOneTo1970) * kTicksPerSecond;
}

// The whole-number division drops the part of the day that has passed: with days of 86'400
// seconds, 200'000 becomes 2 days and then 172'800.
std::int64_t lastMidnight() {
  return calendar::localSeconds() / kSecondsPerDay * kSecondsPerDay;
}

// With no day stored, today's stands in and the descriptor does not count as old. A stored text
// that does not parse counts as 0, and so as old.
bool isDescriptorOld() {
  const std::string stored = store::getString(kDayKey, dateText(lastMidnight()));
  return parseDateText(stored).value_or(0) < lastMidnight();
}

std::optional<AppDescriptor> parse(std::string_view text) {
  try {
    return AppDescriptor::parse(text);
  } catch (const JsonError& error) {
    logging::error("CrossPromo: {}", error.what());
    return std::nullopt;
  }
}

// Any index out of range becomes 0, which also makes the index go round: 3 in a list of three
// gives 0. An empty list gives 0 too, so a caller must know that there is an entry before it reads
// one.
int indexWithin(int index, const AppDescriptor& descriptor) {
  return index >= 0 && index < descriptor.AppsCount() ? index : 0;
}

}  // namespace

void CrossPromoController::reset() {
  AdLoaded = false;
  AdShown = false;
}

void CrossPromoController::onCreate() {
  // A second copy goes away before it touches the static flags, which belong to the first.
  if (Instance && Instance.get() != this) {
    object().destroy();
    return;
  }
  Instance = this;
  AdLoaded = false;
  object().keepAcrossScenes();
  if (!CanShowAds(hours)) {
    CrossDebug("----------------No show time---------------");
    return;
  }
  if (CrossPromoUtils.ConfigFileExists()) {
    CrossDebug("----already have adsFull.json---");
    _currentDesc = parse(CrossPromoUtils.readConfig());
  }
  // A cached file that did not parse is treated like one that is absent.
  if (_currentDesc) {
    start(updateUI(false));
  } else {
    checkForUpdates();
  }
}

void CrossPromoController::onUpdate() {
  if (IsPromoWindowShow() && Input::takeBack()) {
    HidePromoWindow();
  }
}

// True until the window has been shown once. After that the time since the last showing decides:
// an `hour` of 4 needs 14'400 seconds. A stored time that is missing, unreadable or negative
// counts as 0, which lies far enough back to pass.
bool CrossPromoController::CanShowAds(int hour) {
  if (store::getInt(kShownOnceKey) == 0) {
    return true;
  }
  const std::string stored = store::getString(kLastShownKey);
  std::int64_t lastShown = 0;
  std::from_chars(stored.data(), stored.data() + stored.size(), lastShown);
  const std::int64_t since = ticksNow() - std::max<std::int64_t>(lastShown, 0);
  return TimeTicksToScened(since) >= hour * kSecondsPerHour;
}

// Never less than 0, so a last showing that lies in the future, after the clock was set back,
// reads as just now.
std::int64_t CrossPromoController::TimeTicksToScened(std::int64_t ticks) {
  CrossDebug(fmt::format("tickeScend = {}", ticks / kTicksPerSecond));
  return std::max<std::int64_t>(ticks / kTicksPerSecond, 0);
}

void CrossPromoController::CrossDebug(const std::string& text) {
  if (LogOn) {
    logging::debug("{}", text);
  }
  if (debugText) {
    debugText->text = text;
  }
}

void CrossPromoController::checkForUpdates() {
  CrossDebug("----checkForUpdates----");
  // Set before the address is tested, so a run with no address also counts as checked and
  // `updateUI` does not come back here.
  _updatesChecked = true;
  if (!Settings::current().DescriptorUrl.empty()) {
    start(DownloadJsonDescriptor());
  }
}

Routine CrossPromoController::DownloadJsonDescriptor() {
  CrossDebug("----------------DownloadJsonDescriptor---------");
  AdShown = true;
  const HttpRequest request(Settings::current().DescriptorUrl);
  co_await request.finished();
  if (request.error().empty()) {
    acceptDescriptor(request.body());
  } else {
    AdShown = false;
    logging::warn("{}", request.error());
  }
}

// Text that does not parse leaves the cache and the current list alone. A first descriptor is
// taken whatever its version, a later one only with a higher number: if version 3 is held, 4
// replaces it and another 3 does not.
void CrossPromoController::acceptDescriptor(const std::string& text) {
  const std::optional<AppDescriptor> fresh = parse(text);
  if (!fresh) {
    return;
  }
  const bool replacing = _currentDesc.has_value();
  if (!replacing) {
    CrossDebug("CrossPromo: First time file load");
  } else if (fresh->Version > _currentDesc->Version) {
    CrossDebug("新下载的json以更新");
    // Lowered before the files go, because the flag vouches for a picture on disk.
    AdLoaded = false;
    for (const AppItem& item : _currentDesc->Items) {
      CrossPromoUtils.deleteImage(item.IconUrl);
    }
  } else {
    CrossDebug("CrossPromo: Downloaded version is not new.");
    // `updateUI` leaves the button alone when it asks the server, so it is set here.
    showPromoButton(AdLoaded);
    return;
  }
  // The day is stored only along with the file, so a failed write does not make the older file
  // look like today's.
  if (CrossPromoUtils.writeConfig(text)) {
    store::setString(kDayKey, dateText(lastMidnight()));
  }
  _currentDesc = fresh;
  // The new list gets its full number of tries; this has to come before `updateUI`, which counts
  // itself.
  startImageTag = 0;
  start(updateUI(replacing));
}

// Hides the button until the entry at the stored index has its picture. `ShowPromoWindow` has
// moved that index on if the window was shown.
void CrossPromoController::UpdatePromoSprite() {
  AdLoaded = false;
  showPromoButton(false);
  start(updateUI(false));
}

Routine CrossPromoController::updateUI(bool forceReplace) {
  ++startImageTag;
  CrossDebug("**************updateUI*****************");
  if (!_currentDesc) {
    logging::warn("CrossPromo: desciptor is NULL");
    co_return;
  }
  // Each call is one try, so a list of three loads nothing on the fourth. As the count is at least
  // 1 here, an empty list never gets to `at`.
  if (startImageTag <= _currentDesc->AppsCount()) {
    current_ = _currentDesc->Items.at(indexWithin(store::getInt(kPromoIndexKey), *_currentDesc));
    co_await loadPicture();
  } else {
    CrossDebug("全部安装");
    AdShown = false;
  }
  // `forceReplace` means that the list has just come from the server, so its age need not be
  // tested.
  if (!forceReplace && !_updatesChecked && isDescriptorOld()) {
    checkForUpdates();
  } else {
    _updatesChecked = true;
    showPromoButton(AdLoaded);
  }
}

// Raises `AdLoaded` once the file of `current_` is on disk. A failure leaves the stored index as
// it is, so the next try is for the same entry unless the list or the index changes.
Routine CrossPromoController::loadPicture() {
  const std::string name = current_.IconUrl;
  if (CrossPromoUtils.hasImage(name)) {
    CrossDebug(" ======= " + name + "       Exists");
    AdLoaded = true;
    co_return;
  }
  CrossDebug("downloadImage = " + name);
  CrossDebug("    start         downloadImage   ");
  std::string error;
  co_await CrossPromoUtils.downloadImage(name, error);
  CrossDebug(error.empty() ? "             downloadImage    success " : error);
  CrossDebug("图片下载结束");
  if (error.empty()) {
    CrossDebug("图片下载成功");
    AdLoaded = true;
  } else {
    logging::warn("CrossPromo: Failded to load image");
    AdShown = false;
  }
}

// Applies the last known state at once, because a scene's button may arrive long after the picture
// did.
void CrossPromoController::setPromoButton(Object& button) {
  PromoButton = button;
  showPromoButton(buttonShown_);
}

void CrossPromoController::showPromoButton(bool shown) {
  buttonShown_ = shown;
  if (PromoButton) {
    PromoButton->setActive(shown);
  }
}

void CrossPromoController::ShowPromoWindow(int /*hour*/) {
  if (!AdLoaded) {
    CrossDebug(" 图片没有下载完成 ");
    return;
  }
  // Decoded before anything is stored, so a file that holds no picture does not count as a showing
  // or use up the entry.
  const auto picture = CrossPromoUtils.GetSprite(current_.IconUrl);
  if (!picture) {
    return;
  }
  store::setInt(kShownOnceKey, 1);
  store::setString(kLastShownKey, std::to_string(ticksNow()));
  PromoWindow->show();
  // Kept apart from `current_`, which `UpdatePromoSprite` can change while the window is open; the
  // link must stay with the app in the picture.
  shownPackage_ = current_.Id;
  CrossDebug("_curPromoSpriteUrl = " + current_.IconUrl);
  PromoImage->setImage(picture);
  PromoTitle->text = current_.AppTitle;
  // Moves on to the next entry and starts again after the last: with three entries, 0 is followed
  // by 1, and 2 by 0.
  const int shown = indexWithin(store::getInt(kPromoIndexKey), *_currentDesc);
  store::setInt(kPromoIndexKey, indexWithin(shown + 1, *_currentDesc));
}

void CrossPromoController::openPromotedApp() const {
  openLink(storeLink(shownPackage_));
}

}  // namespace quillby
