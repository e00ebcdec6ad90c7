/*
 * Builds dialogs, ribbons, speech bubbles and scrolling lists. A dialog is a screenCover with a
 * motion, a frame and, if wanted, rays, a ribbon and a close button as children. titleOf and
 * closeButtonOf find those parts by their names, so a renamed child must be renamed there too.
 * scrollList pairs a window with a content object, which grows with each listItem.
 */
#include "scenes/kit/panels.h"

#include "scenes/kit/basics.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/flourishes.h"

namespace quillby::widgets {
namespace {

// Covers any window, even while a dialog is still small.
constexpr float kShieldSize = 1e6f;
constexpr float kRibbonDrawnWidth = 420;
constexpr float kRibbonOverhang = 20;
constexpr float kCloseSize = 56;

// Any picture but the blue and the gold one gets the pink outline.
Color ribbonOutline(std::string_view picture) {
  if (picture == "ribbon_blue") {
    return rgb(0x0f4a8c);
  }
  return picture == "ribbon_gold" ? rgb(0x8a3d05) : rgb(0x7d0a3c);
}

}  // namespace

Ref<Object> screenCover(Object& parent, std::string name, const ScreenCoverOptions& options) {
  Object& cover = parent.addChild(std::move(name));
  // Hidden from the start, so whatever is built on the cover stays out of sight until it is shown.
  cover.hide();
  cover.sortingOrder = options.order;
  Object& veil = cover.addChild("veil");
  veil.add<Veil>(options.shade);
  veil.add<BoxCollider>(Vec2(kShieldSize));
  return cover;
}

Ref<Object> dialog(Object& parent, std::string name, const DialogOptions& options) {
  Object& object = *screenCover(parent, std::move(name), {.order = options.order});
  object.place(options.at);
  object.add<DialogMotion>().inOnEnable = true;

  const Vec2 corner = Vec2(options.width, options.height) / 2.f;
  if (options.rays) {
    rays(object, "rays", {.size = 760, .color = palette::kCream.withAlpha(0.45f), .at = {0, 60}});
  }
  sprite(object, "frame", "panel", {.size = corner * 2.f});
  if (!options.title.empty()) {
    // The ribbon sticks out 20 on either side up to a limit: a dialog 380 wide gets 420, one 500
    // wide gets 460 instead of 540.
    ribbon(object, "ribbon", options.title,
           {.picture = options.ribbon,
            .width = std::min(options.width + 2 * kRibbonOverhang, 460.f),
            .at = {0, corner.y - 2}});
  }
  if (options.close) {
    // Measured inwards from the top right corner. At 400 by 300 that corner is (200, 150), so the
    // button goes to (182, 132) without a title and to (198, 162), above the edge, with one.
    const Vec2 inset = options.title.empty() ? Vec2(18, 18) : Vec2(2, -12);
    const auto close =
        pictureButton(object, "close", "button_close", Vec2(kCloseSize), corner - inset);
    // The widest dialogs would push it off the screen.
    float& x = close->object().localPosition.x;
    // Keeps the button's right edge 4 inside the design width, provided the dialog is centred
    // across the screen.
    x = std::min(x, (screen::kDesignSize.x - kCloseSize) / 2 - 4);
    // Above the contents, which are added later.
    close->object().sortingOrder = 50;
  }
  return object;
}

Ref<Label> titleOf(Object& dialog) {
  // The ribbon is there only if the dialog was made with a title.
  return dialog.child("ribbon/title").require<Label>();
}

Ref<Button> closeButtonOf(Object& dialog) {
  // Likewise there only if the dialog was made with `close` set.
  return dialog.child("close").require<Button>();
}

Ref<Label> ribbon(Object& parent, std::string name, std::string text,
                  const RibbonOptions& options) {
  const auto band = sprite(parent, std::move(name), options.picture,
                           {.scale = options.width / kRibbonDrawnWidth, .at = options.at});
  // The title is a child of the scaled band, so its lengths are in the picture's units: on a
  // ribbon 210 wide, half the drawn width, the 270 covers 135.
  return label(band->object(), "title", std::move(text),
               {.style = kTitleText,
                .outlineColor = ribbonOutline(options.picture),
                .fit = {270, 0},
                .at = {0, 9}});
}

Ref<Label> speechBubble(Object& parent, std::string name, std::string text,
                        const SpeechBubbleOptions& options) {
  Object& object =
      sprite(parent, std::move(name), "bubble", {.size = options.size, .at = options.at})->object();
  // The bubble's outline runs this far above its frame, which has room for a shadow.
  constexpr float kOutlineHeight = 6;
  const auto tail = sprite(object, "tail", "bubble_tail",
                           {.at = {options.tail, kOutlineHeight - options.size.y / 2}});
  tail->flipX = options.tail > 0;
  // Leaves 18 free at each side and 12 above and below. The text breaks at this width and then
  // shrinks if its lines are too tall.
  const Vec2 room = options.size - Vec2(36, 24);
  return label(object, "label", std::move(text),
               {.size = options.textSize, .wrap = room.x, .fit = room, .at = {0, 2}});
}

Ref<ScrollView> scrollList(Object& parent, std::string name, const ScrollListOptions& options) {
  Object& object = parent.addChild(std::move(name), options.at);
  const Vec2 start =
      options.horizontal ? Vec2(-options.size.x / 2, 0) : Vec2(0, options.size.y / 2);
  Object& content = object.addChild("content", start);
  // Comes before the ScrollView, whose onCreate adds a collider of its own when it finds none.
  object.add<BoxCollider>(options.size);
  auto& list = object.add<ScrollView>(options.size);
  // scrollTo places the content through this Ref, so it must be set before anything scrolls.
  list.content = content;
  list.horizontal = options.horizontal;
  return list;
}

Ref<Object> listItem(ScrollView& list, std::string name, float length) {
  // Items are placed by their middles, one after another: lengths 100 and 60 give middles 50 and
  // 130 and a contentLength of 160, which scrollTo uses as its limit. Down a vertical list these
  // become -50 and -130.
  const float middle = list.contentLength + length / 2;
  list.contentLength += length;
  return list.content->addChild(std::move(name),
                                list.horizontal ? Vec2(middle, 0) : Vec2(0, -middle));
}

}  // namespace quillby::widgets
