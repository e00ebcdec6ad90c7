/*
 * Stacks rows downward by hand. `contentLength` is both the height so far and the place of the
 * next row, so adding and clearing must keep it in step with the rows.
 */
#include "services/promotion/more_apps_scroll_controller.h"

namespace quillby {

void MoreAppsScrollController::AddItem(const ItemContainer& item) {
  Object& row = _itemPrefab.create(_fitter->content.get());
  // Places a row by its middle, with y falling downward: at a height of 100 the second row lies at
  // -150.
  row.place({0, -_fitter->contentLength - rowHeight / 2});
  _fitter->contentLength += rowHeight;
  ++_itemCount;

  const auto& view = row.require<ItemView>();
  view.btn->onClick(item.btnAction);
  view.appName->text = item.appName;
  view.icon->set(item.bakedSprite);
  view.icon->setImage(item.sprite);
}

void MoreAppsScrollController::ClearList() {
  _itemCount = 0;
  for (Object* row : _fitter->content->children()) {
    row->destroy();
  }
  _fitter->contentLength = 0;
  _fitter->scrollTo(0);
}

}  // namespace quillby
