#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quillby {

/// The desktop around the game: its link handler, notification service and clipboard. This base
/// touches none of them and notes what was asked instead; a game without a window uses it.
class Desktop {
 public:
  struct Notice {
    std::string title;
    std::string message;
    bool silent = false;
  };

  virtual ~Desktop() = default;
  static Desktop& current();

  virtual void open(const std::string& link) { openedLinks.push_back(link); }
  virtual void notify(const Notice& notice) { notices.push_back(notice); }
  virtual void copy(const std::string& text) { clipboard = text; }
  /// Follows up on what was handed over earlier. Called about once a second.
  virtual void poll() {}

  std::vector<std::string> openedLinks;
  std::vector<Notice> notices;
  std::string clipboard;
};

/// The machine's own desktop. Its notifications are sent in the name of `application`.
std::shared_ptr<Desktop> openSystemDesktop(std::string application);

/// Opens a link with the system's handler. An empty one opens nothing, and a text that does not
/// begin with a scheme is refused.
void openLink(const std::string& link);

}  // namespace quillby
