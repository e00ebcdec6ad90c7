#include "scenes/kit/stage.h"

#include "data/game_data.h"
#include "level_ui/screen_fitting.h"
#include "platform/outside/ad_network.h"

namespace quillby::widgets {
namespace {

constexpr float kCameraHalfHeight = screen::kDesignSize.y / 2 * kInterfaceScale;

/// Calls a function when its object is shown, and whenever the window has changed size.
class ResizeWatch : public Component {
 public:
  explicit ResizeWatch(std::function<void()> fit) : fit_(std::move(fit)) {}

  void onEnable() override {
    fitted_ = screen::size();
    fit_();
  }
  void onUpdate() override {
    if (fitted_ != screen::size()) {
      onEnable();
    }
  }

 private:
  std::function<void()> fit_;
  Vec2 fitted_{0};
};

void pinToTop(Object& group) {
  auto& position = group.add<UIPosition>();
  position.ContainerToolkitUI = group;
  position.Offset.y = -screen::kDesignSize.y / 2;
  keepFitted(group, [&position] {
    // What the loading scene recorded holds only for the window of that moment.
    GameData::SaveArea = screen::safeArea();
    position.UIWidth = screen::visibleSize().x;
    position.SetToolkitUI();
  });
}

void pinToBottom(Object& group) {
  keepFitted(group, [&group] {
    group.localPosition.y = (screen::kDesignSize.y - screen::visibleSize().y) / 2;
  });
}

/// Holds its object on the bottom edge of the window, and slides it up over a banner ad there
/// while one shows, and back as it goes.
class ClearOfBanner : public Component {
 public:
  void onEnable() override {
    lift_ = wantedLift();
    place();
  }
  void onUpdate() override {
    // In real time, as a paused level's banner comes and goes too.
    const float step = kBannerClearance / kBannerSlideSeconds * Time::toSeconds(Time::step(true));
    lift_ = std::clamp(wantedLift(), lift_ - step, lift_ + step);
    place();
  }

 private:
  [[nodiscard]] static float wantedLift() { return isBannerAtBottomEdge() ? kBannerClearance : 0; }
  void place() {
    object().localPosition.y = (screen::kDesignSize.y - screen::visibleSize().y) / 2 + lift_;
  }

  float lift_ = 0;
};

std::vector<Ref<BannerDock>>& shownDocks() {
  static std::vector<Ref<BannerDock>> docks;
  return docks;
}

}  // namespace

const BannerDock* BannerDock::current() {
  auto& docks = shownDocks();
  std::erase_if(docks, [](const Ref<BannerDock>& dock) { return !dock || !dock->isLive(); });
  return docks.empty() ? nullptr : docks.back().get();
}

void BannerDock::onEnable() {
  shownDocks().emplace_back(*this);
}

void BannerDock::onDisable() {
  std::erase_if(shownDocks(), [this](const Ref<BannerDock>& dock) { return dock.get() == this; });
}

Ref<BannerDock> bannerDock(Object& parent, Vec2 at, float width) {
  return parent.addChild("BannerDock", at).add<BannerDock>(width);
}

bool isBannerAtBottomEdge() {
  return BannerView::isShownAt(BannerView::Position::Bottom) && BannerDock::current() == nullptr;
}

Ref<Object> interfaceRoot(Object& scene) {
  Object& root = scene.addChild("UI Root").setScale(kInterfaceScale);
  root.layer = Layer::Interface;
  Object& camera = root.addChild("Camera");
  auto& lens = camera.add<Camera>(Layer::Interface, kCameraHalfHeight);
  camera.add<CameraAdapt>().toolkitCamera = lens;
  return root;
}

Ref<Backdrop> backdrop(Object& scene, std::string_view picture) {
  Object& object = scene.addChild("Backdrop");
  object.layer = Layer::Backdrop;
  // One unit to a design pixel, for clouds and whatever else is put in front of the picture.
  object.add<Camera>(Layer::Backdrop, screen::kDesignSize.y / 2);
  return object.add<Backdrop>(picture);
}

Ref<Object> pinned(Object& parent, std::string name, Edge edge) {
  Object& group = parent.addChild(std::move(name));
  (edge == Edge::Top ? pinToTop : pinToBottom)(group);
  return group;
}

Ref<Object> pinnedAboveBanner(Object& parent, std::string name) {
  Object& group = parent.addChild(std::move(name));
  group.add<ClearOfBanner>();
  return group;
}

void keepFitted(Object& object, std::function<void()> fit) {
  object.add<ResizeWatch>(std::move(fit));
}

}  // namespace quillby::widgets
