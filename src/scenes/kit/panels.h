#pragma once

#include "scenes/kit/style.h"

namespace quillby::widgets {

struct ScreenCoverOptions {
  Color shade = palette::kVeil;
  int order = order::kPanel;
};

/// A hidden group that dims and shields the whole window with its child "veil". It has no frame and
/// no motion: for banners, tutorials and pages of their own making.
Ref<Object> screenCover(Object& parent, std::string name, const ScreenCoverOptions& options = {});

struct DialogOptions {
  /// No ribbon when empty.
  std::string title;
  std::string ribbon = "ribbon";
  float width = 400;
  float height = 420;
  bool close = false;
  /// Slowly turning sunbeams behind the panel, for good news.
  bool rays = false;
  int order = order::kPanel;
  Vec2 at{0};
};

/// A wooden panel over a veil that shields the rest of the screen. It is hidden at first and
/// springs in whenever it is shown; its `DialogMotion` takes it out again. Put the contents
/// straight under it: there is room from 50 below its top edge to 30 above its bottom edge, and the
/// main button may sit across the bottom edge.
Ref<Object> dialog(Object& parent, std::string name, const DialogOptions& options);
/// The lettering on a dialog's ribbon: its child "ribbon/title".
Ref<Label> titleOf(Object& dialog);
/// A dialog's child "close", which does nothing until it is wired.
Ref<Button> closeButtonOf(Object& dialog);

struct RibbonOptions {
  std::string picture = "ribbon";
  float width = 420;
  Vec2 at{0};
};

/// A banner whose lettering is its child "title".
Ref<Label> ribbon(Object& parent, std::string name, std::string text, const RibbonOptions& options);

struct SpeechBubbleOptions {
  Vec2 size{260, 100};
  /// Where along the bottom edge the tail hangs. It leans away from the middle.
  float tail = -60;
  float textSize = 20;
  Vec2 at{0};
};

/// A bubble whose wrapped text is its child "label".
Ref<Label> speechBubble(Object& parent, std::string name, std::string text,
                        const SpeechBubbleOptions& options);

struct ScrollListOptions {
  Vec2 size{340, 400};
  bool horizontal = false;
  Vec2 at{0};
};

/// A clipped window whose child "content" is dragged or wheeled. Fill it with `listItem`.
Ref<ScrollView> scrollList(Object& parent, std::string name, const ScrollListOptions& options);
/// An empty object in the middle of the next `length` of the list.
Ref<Object> listItem(ScrollView& list, std::string name, float length);

}  // namespace quillby::widgets
