/*
 * Describes the share dialog as a template whose builder ties the widgets to a `ShareSheet`
 * component. The labels for title, subject and text are handed to that component, while the other
 * wording is fixed here.
 */
#include "scenes/services/share_sheet_screen.h"

#include "platform/outside/share_sheet.h"
#include "scenes/services/parts.h"

namespace quillby {
namespace {

using namespace widgets;

void buildSheet(Object& root) {
  auto& sheet = root.add<ShareSheet>();
  Object& panel = outsideDialog(sheet, {.title = "Share", .ribbon = "ribbon_blue", .height = 440});
  sheet.title = titleOf(panel);
  sprite(panel, "icon", "app_icon", {.size = Vec2(64), .at = {-128, 126}});
  sheet.subject =
      label(panel, "subject", "", {.style = kHeadingText, .fit = {240, 0}, .at = {38, 126}});
  sprite(panel, "well", "inset", {.size = Vec2(340, 180), .at = {0, -8}});
  sheet.text = label(panel, "text", "", {.wrap = 304, .fit = {304, 156}, .at = {0, -8}});
  sprite(panel, "tick", "icon_check", {.size = Vec2(36), .at = {-136, -136}});
  // Only a label: nothing in this builder touches the clipboard, so the words rely on the copy
  // being made elsewhere.
  label(panel, "copied", "Copied to the clipboard", {.fit = {260, 0}, .at = {22, -136}});
  withClick(button(panel, "done", {.text = "Done", .at = {0, -210}}))
      .onClick(sheet, &ShareSheet::close);
}

}  // namespace

Template shareSheetScreen() {
  return {"ShareSheet", buildSheet};
}

}  // namespace quillby
