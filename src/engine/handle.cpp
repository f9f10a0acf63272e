#include "engine/handle.hpp"

#include <stdexcept>

namespace velzar {

constinit std::vector<detail::EntitySlot> detail::entitySlots;

namespace {
constexpr std::uint32_t noSlot = UINT32_MAX;
std::uint32_t firstFreeSlot = noSlot;
}  // namespace

void detail::throwEmptyHandle() {
    throw std::runtime_error("an object or component is missing or was destroyed");
}

Entity::Entity() : slot_(firstFreeSlot) {
    if (slot_ == noSlot) {
        slot_ = static_cast<std::uint32_t>(detail::entitySlots.size());
        detail::entitySlots.emplace_back();
    } else {
        firstFreeSlot = detail::entitySlots[slot_].nextFree;
    }
    detail::entitySlots[slot_].entity = this;
}

Entity::~Entity() {
    detail::EntitySlot& slot = detail::entitySlots[slot_];
    slot.entity = nullptr;
    // A slot that has used up its generations retires, so that an old handle can never match again.
    if (++slot.generation == 0) return;
    slot.nextFree = firstFreeSlot;
    firstFreeSlot = slot_;
}

}  // namespace velzar
