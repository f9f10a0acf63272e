// Handles: the only way in which anything but the scene keeps hold of an object or a component.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velzar {

class Entity;

namespace detail {
struct EntitySlot {
    Entity* entity = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t nextFree = 0;
};
/// Outlives every scene, so that a handle from an earlier one reads as empty too.
extern std::vector<EntitySlot> entitySlots;

[[noreturn]] void throwEmptyHandle();
}  // namespace detail

/// What a handle can refer to: a scene object or a component.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

protected:
    Entity();

private:
    friend class AnyHandle;
    std::uint32_t slot_;
};

/// A handle that has forgotten its type.
class AnyHandle {
public:
    AnyHandle() = default;
    explicit AnyHandle(const Entity* target)
        : slot_(target ? target->slot_ : 0), generation_(target ? detail::entitySlots[slot_].generation : 0) {}

    Entity* entity() const {
        if (generation_ == 0) return nullptr;
        const detail::EntitySlot& slot = detail::entitySlots[slot_];
        return slot.generation == generation_ ? slot.entity : nullptr;
    }

    explicit operator bool() const { return entity() != nullptr; }

    /// Never the same for two entities, even after one is destroyed: a key for maps. 0 for a handle that was never set.
    std::uint64_t id() const { return std::uint64_t{generation_} << 32 | slot_; }

private:
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// Reads as empty once its target is destroyed, which is an ordinary event. `T` may be incomplete where it is declared.
template <class T>
class Handle : public AnyHandle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : AnyHandle(target) {}
    Handle(T& target) : AnyHandle(&target) {}
    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(Handle<Derived> other) : AnyHandle(other) {}

    T* get() const { return static_cast<T*>(entity()); }

    /// Both throw when the handle is empty.
    T& operator*() const {
        if (!*this) detail::throwEmptyHandle();
        return *get();
    }
    T* operator->() const { return &**this; }

    /// All empty handles are equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.entity() == b.entity(); }
};

}  // namespace velzar
