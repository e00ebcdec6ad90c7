/*
 * Makes a list row from each picture in a shipped folder at the start, and slides the page in and
 * out. A file's name is the only source of its row's title and package id. `open_` holds what was
 * last asked for, and decides what the end of a slide does.
 */
#include "services/promotion/more_app.h"

#include <set>

#include "platform/render/image_codec.h"
#include "services/promotion/app_descriptor.h"
#include "services/promotion/more_apps_scroll_controller.h"
#include "services/sharing.h"

namespace quillby {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void MoreApp::onStart() {
  std::error_code noFolder;
  // With the error code a missing folder does not throw: the iterator equals the end, and no rows
  // are made.
  const std::filesystem::directory_iterator entries(resources::folder() / "Resources" / loadpath,
                                                    noFolder);
  // The set sorts the paths, since a folder is read in no fixed order.
  for (const auto& file : std::set<std::filesystem::path>(begin(entries), end(entries))) {
    addRow(file);
  }
  openButton->setActive(listview->itemCount() > 0);
}

void MoreApp::addRow(const std::filesystem::path& file) {
  const std::string name = file.stem().string();
  const std::size_t comma = name.find(',');
  // "Chess,com.a.b" gives the title "Chess" and the id "com.a.b". Without a comma the id is empty
  // and is refused below.
  const std::string package = comma == std::string::npos ? "" : name.substr(comma + 1);
  const auto picture = decodeImage(readFile(file).value_or(""));
  if (!picture || !isPackageId(package)) {
    logging::warn("{} is not a picture named \"title,package id\"", file.string());
    return;
  }
  listview->AddItem({picture, "", name.substr(0, comma), [package] {
                       logging::debug("package name:{}", package);
                       openLink(storeLink(package));
                     }});
}

void MoreApp::showMoreAppPanel() {
  open_ = true;
  page->show();
  tween::moveLocal(*page, showPos, kSlideSeconds).ease(Ease::OutCubic);
}

void MoreApp::closeMoreAppPanel() {
  open_ = false;
  tween::moveLocal(*page, closePos, kSlideSeconds).ease(Ease::InCubic).onDone(*this, [this] {
    // Reads `open_` when the slide ends, so a page opened again in the meantime is not hidden.
    page->setActive(open_);
  });
}

}  // namespace quillby
