/*
 * Builds the offer to play on after a level is about to be lost, and the notice for a purse that
 * is too small. The panel has a button that pays with coins and one that plays a video, and both
 * lead to methods of the interface's manager, as does the close button. A component on the panel
 * rewrites the picture, amount and text each time the panel is enabled, from the reason held by
 * the winning conditions. That reason must therefore be set before the panel is shown.
 */
#include "data/game_data.h"
#include "goals/winning_conditions.h"
#include "level_ui/click.h"
#include "level_ui/counters.h"
#include "level_ui/game_ui_manager.h"
#include "scenes/kit/widgets.h"
#include "scenes/level/ui/level_panels.h"

namespace quillby {
namespace {

using namespace widgets;

/// Shows what a continue would buy, each time the offer opens.
class OfferDetails : public Component {
 public:
  Ref<WinningConditions> goals;
  Ref<Animator> heroine;
  Ref<Sprite> picture;
  /// The number on the bomb's picture.
  Ref<Object> dial;
  Ref<Label> amount;
  Ref<Label> text;

  // The dial is switched on every call, since the panel is reused and an earlier offer may have
  // left it visible. A reason without a case would leave the previous picture and text in place.
  void onEnable() override {
    heroine->play("point");
    dial->setActive(goals->noMoreType == LoseReason::CountDownBoom);
    switch (goals->noMoreType) {
      case LoseReason::NoMoves:
        return show("icon_moves", GameUIManager::kContinueMoves, "Play on with {} more moves!");
      case LoseReason::NoTime:
        return show("icon_clock", GameUIManager::kContinueSeconds, "Play on for {} more seconds!");
      case LoseReason::UpMonster:
        return show("piece_climber_5", 0, "Take a second chance and play on!");
      case LoseReason::CountDownBoom:
        return show("piece_countdown_3", 0, "Take a second chance and play on!");
    }
  }

 private:
  // A gain of 0 means there is no number to show, so the amount is emptied. With a gain of 5 it
  // reads "+5" and the promise "Play on with 5 more moves!". Promises without braces are fine too,
  // because fmt ignores surplus arguments. The format is known only at run time, hence
  // fmt::runtime.
  void show(std::string_view icon, int gain, std::string_view promise) {
    picture->set(icon);
    amount->text = gain > 0 ? fmt::format("+{}", gain) : "";
    text->text = fmt::format(fmt::runtime(promise), gain);
  }
};

void buildDetails(Object& panel, GameUIManager& gum) {
  sprite(panel, "well", "inset", {.size = Vec2(340, 150), .at = {0, 68}});
  const auto heroine =
      character(panel, "heroine", {.rig = "heroine", .scale = 0.62f, .at = {-88, 3}});
  rays(panel, "rays", {.size = 190, .color = palette::kWhite, .at = {56, 68}});
  auto& details = panel.add<OfferDetails>();
  details.heroine = heroine;
  // The winning conditions must already be on the manager's object when this panel is built.
  details.goals = gum.object().require<WinningConditions>();
  details.picture = sprite(panel, "prize", "", {.size = Vec2(104), .at = {56, 70}});
  // The dial is made a child of the picture, so it grows and shrinks with the pulse and stays in
  // place on the bomb.
  pulse(details.picture->object());
  details.dial = label(details.picture->object(), "dial", "0",
                       {.size = 32, .color = palette::kRed, .at = {0, -8}})
                     ->object();
  details.amount = label(panel, "amount", "", {.style = kScoreText, .size = 44, .at = {112, 30}});
  details.text = label(panel, "text", "", {.size = 21, .fit = {330, 0}, .at = {0, -36}});
}

Object& buildNoMoreCoin(Object& root) {
  Object& notice = *dialog(root, "NoMoreCoin",
                           {.title = "Not enough coins",
                            .ribbon = "ribbon_blue",
                            .width = 350,
                            .height = 300,
                            .order = order::kSubPanel});
  sprite(notice, "coins", "coins_1", {.at = {0, 44}});
  label(notice, "text", "Win levels or visit the shop\non the map to get more.", {.at = {0, -52}});
  // The reference captured here stays valid because the button is part of the notice and goes when
  // it goes. The notice leaves by its motion, so it is seen moving out and does not vanish at
  // once.
  button(notice, "OK", {.text = "OK", .width = 160, .at = {0, -138}})->onClick([&notice] {
    playClick(AudioPlayer::current->button_click_canel);
    notice.require<DialogMotion>().moveOut();
  });
  return notice;
}

}  // namespace

void buildContinuePanel(Object& root, GameUIManager& gum) {
  Object& panel = *dialog(root, "BuyMorePanel",
                          {.title = "Play on?", .width = 420, .height = 400, .close = true});
  // The panel is stored under two names, so hiding or showing it through one of them affects the
  // other as well.
  gum.buyMorePanel = panel;
  // The offer of a video shares this panel.
  gum.PanelAds = panel;
  gum.LoseTypePanelTitle = titleOf(panel);
  closeButtonOf(panel)->onClick(gum, &GameUIManager::buyMoreCanel);
  buildDetails(panel, gum);

  // The price comes from the shared constant, so the figure on the button follows any change to
  // it.
  const auto coins = priceButton(panel, "CoinButton", Constants::buy_movetime_need_coin,
                                 {.hue = Hue::Orange, .width = 176});
  coins->onClick(gum, &GameUIManager::buyMoreConfirm);
  gum.CoinButton = coins->object();
  const auto video =
      button(panel, "VideoButton", {.text = "Free", .icon = "icon_video", .width = 176});
  video->onClick(gum, &GameUIManager::playVideo);
  gum.VideoButton = video->object();

  // Caption and purse share the row at -153 and read as one line, "You have" followed by the
  // coins.
  label(panel, "yours", "You have", {.style = kCaptionText, .size = 17, .at = {-66, -153}});
  counter(panel, "purse", {.width = 116, .height = 28, .at = {48, -153}})
      ->object()
      .add<CoinNumber>();
  gum.NoMoreCoin = buildNoMoreCoin(root);
}

}  // namespace quillby
