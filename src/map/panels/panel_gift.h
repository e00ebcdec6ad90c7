#pragma once

#include "platform/platform.h"

namespace quillby {

/// The gift-pack offer: one of three packs, drawn at random, drops into view.
class PanelGift : public Component {
 public:
  std::array<Ref<Object>, 3> giftPanels;
  /// The pack on show; -1 when there is none.
  int num = -1;

  void GiftPanelShow();
  void selectPanel();
  void CLoseLayer();
};

}  // namespace quillby
