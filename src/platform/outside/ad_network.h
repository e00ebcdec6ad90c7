#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/object.h"

namespace quillby {

/// A banner of the ad network. It can be shown once it has loaded.
class BannerView : public Tracked {
 public:
  enum class Position { Top, Bottom };

  BannerView(std::string unitId, Position position);
  ~BannerView() override;

  void load(std::function<void()> loaded);
  void setShown(bool shown);
  /// Whether any banner is on the screen at that edge, which the game may keep clear.
  [[nodiscard]] static bool isShownAt(Position position);

 private:
  std::string unitId_;
  Position position_;
  bool loaded_ = false;
  Ref<Object> strip_;
};

/// An interstitial or rewarded ad of the ad network, good for one showing. Its callbacks come in
/// later frames, and never after it is gone. Any of them may be left unset.
class NetworkAd : public Tracked {
 public:
  enum class Kind { Interstitial, Rewarded };

  struct Callbacks {
    std::function<void()> loaded{};
    std::function<void()> failedToLoad{};
    std::function<void()> opening{};
    std::function<void(const std::string& message)> failedToShow{};
    std::function<void(int amount, const std::string& type)> earnedReward{};
    std::function<void()> closed{};
  };

  NetworkAd(Kind kind, std::string unitId, Callbacks callbacks);

  void load();
  [[nodiscard]] bool isLoaded() const { return loaded_; }
  void show();
  /// On the screen, or closed and not yet reported so.
  [[nodiscard]] bool isShowing() const { return showing_; }

 private:
  template <class Callback, class... Args>
  void report(const Callback& callback, Args... args);

  Kind kind_;
  std::string unitId_;
  Callbacks callbacks_;
  bool loaded_ = false;
  bool showing_ = false;
};

}  // namespace quillby
