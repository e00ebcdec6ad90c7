#pragma once

#include "platform/platform.h"
#include "platform/render/image_codec.h"

namespace quillby {

/// What one row of a more-apps page shows and does.
struct ItemContainer {
  /// A loose picture, or else the name of a baked one.
  std::shared_ptr<const Image> sprite;
  std::string bakedSprite;
  std::string appName;
  std::function<void()> btnAction;
};

/// A row of a more-apps page.
class ItemView : public Component {
 public:
  Ref<Sprite> icon;
  Ref<Label> appName;
  Ref<Button> btn;
};

/// Holds the rows of a more-apps page, one below the other.
class MoreAppsScrollController : public Component {
 public:
  /// Has an `ItemView`.
  Template _itemPrefab;
  Ref<ScrollView> _fitter;
  float rowHeight = 0;
  /// The most rows that the page lists, and the longest side in pixels of the icon that it keeps.
  int mostRows = 20;
  int iconPixels = kLongestImageSide;

  void AddItem(const ItemContainer& item);
  void ClearList();
  [[nodiscard]] int itemCount() const { return _itemCount; }

 private:
  int _itemCount = 0;
};

}  // namespace quillby
