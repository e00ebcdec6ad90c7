/*
 * Opens the share sheet, shows the request's title, subject and text in its labels, and copies
 * only the text to the clipboard.
 */
#include "platform/outside/share_sheet.h"

#include "platform/outside/desktop.h"
#include "platform/ui/label.h"

namespace quillby {

void ShareSheet::open(const ShareRequest& request) {
  OutsideScreens& screens = *OutsideScreens::Instance;
  const auto& sheet = screens.open(screens.shareSheet).object().require<ShareSheet>();
  sheet.title->text = request.title;
  sheet.subject->text = request.subject;
  sheet.text->text = request.text;
  Desktop::current().copy(request.text);
}

}  // namespace quillby
