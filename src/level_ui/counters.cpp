#include "level_ui/counters.h"

#include "data/coin_text.h"
#include "data/game_data.h"

namespace quillby {
namespace {

constexpr int kPollFrames = 6;

struct Booster {
  std::string_view button;
  const int* count;
};

// In the order of their tags.
constexpr std::array<Booster, 5> kBoosters{{{"property_ref", &PropertyData::property_num_ref},
                                            {"property_one", &PropertyData::property_num_one},
                                            {"property_nine", &PropertyData::property_num_nine},
                                            {"property_h", &PropertyData::property_num_h},
                                            {"property_v", &PropertyData::property_num_v}}};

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
  if (std::exchange(oldCoinNum, Commondata::coin_count) != Commondata::coin_count) {
    object().require<Label>().text = coinText(Commondata::coin_count);
  }
}

void BootmPropertyNUm::onUpdate() {
  if (!isPollFrame()) {
    return;
  }
  const auto booster = std::ranges::find(kBoosters, object().name, &Booster::button);
  if (booster != kBoosters.end()) {
    num = *booster->count;
  }
  showBoosterCount(*text_num, *coin, num);
}

int boosterCount(int tag) {
  return tag >= 1 && tag <= std::ssize(kBoosters) ? *kBoosters[tag - 1].count : 0;
}

void showBoosterCount(Object& counter, Object& coin, int count) {
  counter.child("Text").require<Label>().setNumber(count);
  counter.setActive(count > 0);
  coin.setActive(count <= 0);
}

}  // namespace quillby
