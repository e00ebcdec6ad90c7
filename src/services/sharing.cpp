#include "services/sharing.h"

#include "data/game_data_manager.h"
#include "platform/outside/share_sheet.h"

namespace quillby {
namespace {

void share(std::string_view opening, std::string_view separator, int stage) {
  ShareSheet::open({.title = "Share via...",
                    .subject = "Share to Friends",
                    .text = fmt::format("{}{}{}{} Stage. Wish play with you.Come join me!", opening,
                                        GameData::googleShareUrl, separator, stage)});
}

}  // namespace

void shareStage(int stage) {
  share("I found a Cool Match Game,the link is ", " , I was on ", stage);
}

std::string storeLink(const std::string& packageId) {
  return packageId.empty() ? std::string() : "market://details?id=" + packageId;
}

void ShareByFaceBook::ShareButton() {
  share("I found a Cool Bubble Game,the link is ", ", I was on ",
        GameDataManager::Instance->getLevelNumber() + 1);
}

}  // namespace quillby
