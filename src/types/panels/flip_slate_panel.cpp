/*
 * Keeps the state of the turning slates in parallel lists of the level: the cell, its step, its
 * animator and its face share one index. Creating a slate adds an entry to each list, and a new
 * view looks its entry up again to take over the animation. The face decides both the panel's
 * rules and whether the other layers are seen.
 */
#include "types/panels/flip_slate_panel.h"

#include "types/kind_support.h"

namespace quillby {
namespace {

using kinds::wc;

/// The animator's states for the three steps before a turn: blue, yellow and red.
constexpr std::array kSteps{"LAN", "HUANG", "HONG"};

void showOtherLayers(const BoardPanel& slate, bool shown) {
  for (const PanelInfo& layer : *slate.pi) {
    for (const Ref<Object>& view : {layer.frontPanel, layer.backPanel}) {
      // A layer may lack either view, and the slate's own must stay visible.
      if (view && layer.pnd->typeNumber != panel_type::kFlipSlate) {
        view->setActive(shown);
      }
    }
  }
}

}  // namespace

bool FlipSlatePanel::isFaceUp(const BoardPanel& bp) {
  const auto& slates = wc().FlipSlatePanelList;
  const auto found = std::ranges::find(slates, &bp);
  // A cell that is not listed counts as face down.
  return found != slates.end() && wc().FlipSlatePanelIsFront.at(found - slates.begin());
}

void FlipSlatePanel::onPanelCreate(BoardPanel& bp) {
  // A slate already listed keeps its step and face, and the lists stay equally long.
  if (kinds::enlist(wc().FlipSlatePanelList, &bp)) {
    wc().FlipSlatePanelStatus.push_back(0);
    wc().FlipSlatePanelAnim.emplace_back(bp.backPanel()->getBelow<Animator>());
    wc().FlipSlatePanelIsFront.push_back(bp.skinTag == 0);
  }
  showOtherLayers(bp, isFaceUp(bp));
}

Routine FlipSlateState::restore() {
  // By then the view belongs to its layer, and the layers above it have their own.
  co_await endOfFrame();
  for (std::size_t i = 0; i < wc().FlipSlatePanelList.size(); ++i) {
    const BoardPanel& slate = *wc().FlipSlatePanelList[i];
    const PanelInfo* layer = slate.findLayer(panel_type::kFlipSlate);
    // Comparing the view itself finds the slate this component sits on; for the others nothing
    // changes.
    if (layer != nullptr && layer->backPanel.get() == &object()) {
      const bool faceUp = wc().FlipSlatePanelIsFront[i];
      auto& animator = object().require<Animator>();
      wc().FlipSlatePanelAnim[i] = animator;
      // Step 1 plays "HUANG" face up and "HUANG 1" face down. A step outside 0 to 2 makes at()
      // throw.
      animator.play(
          fmt::format("{}{}", kSteps.at(wc().FlipSlatePanelStatus[i]), faceUp ? "" : " 1"));
      showOtherLayers(slate, faceUp);
    }
  }
}

}  // namespace quillby
