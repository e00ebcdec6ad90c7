/*
 * Keeps coin and booster numbers current by polling the shared data in every sixth frame instead
 * of being told of changes.
 */
#include "level_ui/counters.h"

#include "data/coin_text.h"
#include "data/game_data.h"
#include "level_ui/boosters/booster.h"

namespace quillby {
namespace {

constexpr int kPollFrames = 6;

bool isPollFrame() {
  return Time::frameCount() % kPollFrames == 0;
}

}  // namespace

void CoinNumber::onUpdate() {
  if (isPollFrame()) {
    refresh();
  }
}

void CoinNumber::refresh() {
  // Stores the new amount while comparing the old one. The empty optional equals no number, so the
  // first call always writes the label.
  if (std::exchange(oldCoinNum, Commondata::coin_count) != Commondata::coin_count) {
    object().require<Label>().text = coinText(Commondata::coin_count);
  }
}

void BootmPropertyNUm::onUpdate() {
  if (!isPollFrame()) {
    return;
  }
  if (const Booster* booster = Booster::ofButton(object().name)) {
    num = booster->count();
  }
  showBoosterCount(*text_num, *coin, num);
}

int boosterCount(int tag) {
  // The range is tested first because `Booster::of` throws for a tag outside the table.
  return tag >= 1 && tag <= std::ssize(kBoosters) ? Booster::of(tag).count() : 0;
}

void showBoosterCount(Object& counter, Object& coin, int count) {
  counter.child("Text").require<Label>().setNumber(count);
  counter.setActive(count > 0);
  coin.setActive(count <= 0);
}

}  // namespace quillby
