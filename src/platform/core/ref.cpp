/*
 * Gives each tracked object a slot in a shared table, through which a Ref finds it and notices its
 * end.
 */
#include "platform/core/ref.h"

#include "platform/core/log.h"
#include "platform/core/type_name.h"

namespace quillby {
namespace {

std::vector<std::uint32_t>& freeSlots() {
  static std::vector<std::uint32_t> indices;
  return indices;
}

}  // namespace

Tracked::Tracked() {
  if (freeSlots().empty()) {
    // The table starts with one entry, so slot 0 is never handed out and stays with empty
    // references.
    slot_ = static_cast<std::uint32_t>(slots().size());
    slots().emplace_back();
  } else {
    slot_ = freeSlots().back();
    freeSlots().pop_back();
  }
  slots()[slot_].target = this;
}

Tracked::~Tracked() {
  // Raises the generation before the slot is reused, or old references would reach the next object
  // there.
  dropRefs();
  slots()[slot_].target = nullptr;
  freeSlots().push_back(slot_);
}

void Tracked::failEmpty(const std::type_info& type) {
  throw Failure(fmt::format("used an empty reference ({})", typeName(type)));
}

}  // namespace quillby
