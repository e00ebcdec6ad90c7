#pragma once

#include <string>

#include "platform/outside/outside_screens.h"

namespace quillby {

class Label;

struct ShareRequest {
  std::string title;
  std::string subject;
  std::string text;
};

/// The stand-in for a phone's share sheet: it shows the text, and copies it to the clipboard.
class ShareSheet : public OutsideScreen {
 public:
  Ref<Label> title;
  Ref<Label> subject;
  Ref<Label> text;

  static void open(const ShareRequest& request);
};

}  // namespace quillby
