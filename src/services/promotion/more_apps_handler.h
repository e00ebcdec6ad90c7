#pragma once

#include "platform/platform.h"
#include "services/promotion/app_descriptor.h"

namespace quillby {

class MoreAppsScrollController;

/// The apps that the more-apps page lists until a descriptor's entries are ready.
class ItemLoader : public Component {
 public:
  struct App {
    std::string AppIcon;
    std::string AppName;
    std::string AppId;
  };

  std::vector<App> AndroidApps;
};

/// Runs the page that lists the publisher's other apps. The list comes from a descriptor on a
/// server and is cached with its icons, so the page works offline and asks at most once a day.
class MoreAppsHandler : public Component {
 public:
  static inline Ref<MoreAppsHandler> Instance;
  /// This run has asked the server, or had no need to.
  static inline bool _updatesChecked = false;

  bool logOn = true;
  /// Opens the page, and is shown only when that has rows.
  Ref<Object> _moreAppsBtn;
  Ref<Object> _moreAppsPanel;
  Ref<MoreAppsScrollController> list;

  void ShowMoreApp() { _moreAppsPanel->show(); }
  void HideMoreApp() { _moreAppsPanel->hide(); }
  void checkForUpdates();
  static std::function<void()> getBtnAction(const std::string& id);
  static std::optional<AppDescriptor> parseResponse(std::string_view json);

  void onCreate() override { Instance = this; }
  void onStart() override;

 private:
  void note(std::string_view line) const;
  /// The descriptor, with no more entries than the page lists.
  [[nodiscard]] std::optional<AppDescriptor> readDescriptor(std::string_view json) const;
  void loadFixedList();
  Routine DownloadJsonDescriptor();
  Routine updateMoreAppsPage(std::string text);
  Routine updateUI(bool forceReplace);
  void checkOnceADay();

  std::optional<AppDescriptor> _currentDesc;
};

}  // namespace quillby
