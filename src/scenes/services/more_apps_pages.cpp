#include "scenes/services/more_apps_pages.h"

#include "data/settings.h"
#include "scenes/services/parts.h"
#include "services/promotion/more_app.h"
#include "services/promotion/more_apps_handler.h"
#include "services/promotion/more_apps_scroll_controller.h"

namespace quillby {
namespace {

using namespace widgets;

constexpr float kIconSize = 68;
/// A list of five screens.
constexpr int kMostRows = 20;

void buildRow(Object& row) {
  auto& view = row.add<ItemView>();
  sprite(row, "card", "card", {.size = Vec2(344, 98)});
  view.icon = sprite(row, "icon", "", {.size = Vec2(kIconSize), .at = {-122, 2}});
  // A name is shown on one line, which shrinks to its place and is cut short beyond that.
  view.appName = label(row, "name", "",
                       {.align = Align::Left, .fit = {140, 0}, .smallest = 15, .at = {-76, 2}});
  view.btn =
      withClick(button(row, "get", {.text = "Get", .width = 88, .height = 48, .at = {114, 0}}));
}

MoreAppsScrollController& buildPage(Object& root, const char* name, const char* title) {
  Object& page = *dialog(
      root, name,
      {.title = title, .width = 420, .height = 520, .close = true, .order = order::kSubPanel});
  sprite(page, "well", "inset", {.size = Vec2(364, 430), .at = {0, -10}});
  auto& list = page.add<MoreAppsScrollController>();
  list._fitter = scrollList(page, "list", {.size = {360, 418}, .at = {0, -10}});
  list._itemPrefab = Template("app", buildRow);
  list.rowHeight = 104;
  list.mostRows = kMostRows;
  // As sharp as the baked art, which has two pixels to a design pixel.
  list.iconPixels = static_cast<int>(2 * kIconSize);
  return list;
}

}  // namespace

MoreAppsHandler& buildMoreAppsPage(Object& root, Button& opener) {
  Object& home = root.addChild("MoreAppsHandler");
  // The only app that the game knows of by itself is this one, if it has a store page.
  if (const std::string& id = Settings::current().packageId; !id.empty()) {
    home.add<ItemLoader>().AndroidApps = {{"app_icon", "Quillby", id}};
  }
  auto& handler = home.add<MoreAppsHandler>();
  handler.list = buildPage(root, "MoreAppsPage", "More games");
  handler._moreAppsPanel = handler.list->object();
  handler._moreAppsBtn = opener.object();
  opener.onClick(handler, &MoreAppsHandler::ShowMoreApp);
  withClick(closeButtonOf(*handler._moreAppsPanel)).onClick(handler, &MoreAppsHandler::HideMoreApp);
  return handler;
}

MoreApp& buildShippedAppsPage(Object& root, Button& opener) {
  auto& shipped = root.addChild("MoreApp").add<MoreApp>();
  shipped.loadpath = "MoreApps";
  shipped.listview = buildPage(root, "ShippedAppsPage", "Our games");
  shipped.page = shipped.listview->object();
  shipped.page->localPosition = MoreApp::closePos;
  shipped.page->require<DialogMotion>().inOnEnable = false;
  shipped.openButton = opener.object();
  opener.onClick(shipped, &MoreApp::showMoreAppPanel);
  withClick(closeButtonOf(*shipped.page)).onClick(shipped, &MoreApp::closeMoreAppPanel);
  return shipped;
}

}  // namespace quillby
