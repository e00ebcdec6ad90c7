#pragma once

#include "platform/platform.h"
#include "services/promotion/app_descriptor.h"

namespace quillby {

/// Promotes one other app of the publisher in a window over the game: a different one each run,
/// from a descriptor that is cached with its pictures. A run that starts within `hours` of the last
/// showing loads nothing. It outlives scenes.
class CrossPromoController : public Component {
 public:
  static inline Ref<CrossPromoController> Instance;
  /// The current picture is on disk, so the window can be shown.
  static inline bool AdLoaded = false;
  /// A descriptor was asked for, and nothing has failed or run out since.
  static inline bool AdShown = false;
  static void reset();

  int hours = 4;
  bool LogOn = true;
  Ref<Object> PromoWindow;
  Ref<Sprite> PromoImage;
  Ref<Label> PromoTitle;
  /// Mirrors the debug lines, if set.
  Ref<Label> debugText;

  /// Hands over a scene's button for the window, which shows whenever there is a promotion.
  void setPromoButton(Object& button);

  [[nodiscard]] bool CanShowAds(int hour);
  /// Does not test the time again, whatever `hour` is.
  void ShowPromoWindow(int hour);
  [[nodiscard]] bool IsPromoWindowShow() const { return PromoWindow->activeSelf(); }
  void HidePromoWindow() { PromoWindow->hide(); }
  [[nodiscard]] static bool CrossPromoLoaded() { return AdLoaded; }
  /// Opens the store page of the app in the window.
  void openPromotedApp() const;
  void UpdatePromoSprite();
  void checkForUpdates();
  void CrossDebug(const std::string& text);
  std::int64_t TimeTicksToScened(std::int64_t ticks);

  void onCreate() override;
  void onUpdate() override;

 private:
  Routine DownloadJsonDescriptor();
  void acceptDescriptor(const std::string& text);
  Routine updateUI(bool forceReplace);
  Routine loadPicture();
  void showPromoButton(bool shown);

  Ref<Object> PromoButton;
  bool buttonShown_ = false;
  std::optional<AppDescriptor> _currentDesc;
  AppItem current_;
  std::string shownPackage_;
  /// The pictures of the current descriptor that this run has tried.
  int startImageTag = 0;
  bool _updatesChecked = false;
};

}  // namespace quillby
