/*
 * Turns a game name and a stage number into a sentence and hands it to the platform's share sheet.
 * The two public ways in differ in the game name, the separator and the source of the stage.
 */
#include "services/sharing.h"

#include "data/game_data_manager.h"
#include "platform/outside/share_sheet.h"

namespace quillby {
namespace {

/// Without a store link the sentence leaves the link out, rather than show an empty one.
void share(std::string_view game, std::string_view separator, int stage) {
  const std::string& link = GameData::googleShareUrl;
  const std::string found =
      link.empty() ? fmt::format("I found a Cool {} Game, I was on ", game)
                   : fmt::format("I found a Cool {} Game,the link is {}{}", game, link, separator);
  ShareSheet::open(
      {.title = "Share via...",
       .subject = "Share to Friends",
       .text = fmt::format("{}{} Stage. Wish play with you.Come join me!", found, stage)});
}

}  // namespace

void shareStage(int stage) {
  share("Match", " , I was on ", stage);
}

std::string storeLink(const std::string& packageId) {
  return packageId.empty() ? std::string() : "market://details?id=" + packageId;
}

void ShareByFaceBook::ShareButton() {
  // Level number 4 is shared as stage 5.
  share("Bubble", ", I was on ", GameDataManager::Instance->getLevelNumber() + 1);
}

}  // namespace quillby
