// Remembers which objects lie free in a pool, so that one released twice is not handed to two users.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "engine/handle.hpp"

namespace velzar::GUtilsPool {

/// A pointer, a `shared_ptr` or a `Handle`: it can be empty, and its copies mean the same object.
template <class T>
concept Reference = std::is_pointer_v<T> || requires(const T& reference) {
    { reference.get() } -> std::convertible_to<const void*>;
};

/// Plain values have no identity: all of them are taken in, equal or not.
template <class T>
class FreeSet {
public:
    bool add(const T& /*instance*/) { return true; }
    void remove(const T& /*instance*/) {}
};

template <Reference T>
class FreeSet<T> {
public:
    /// False for an empty reference, and for an object that is already free.
    bool add(const T& instance) { return instance && identities_.insert(identityOf(instance)).second; }
    void remove(const T& instance) { identities_.erase(identityOf(instance)); }
    bool contains(const T& instance) const { return identities_.contains(identityOf(instance)); }

private:
    static std::uint64_t identityOf(const T& instance) {
        // A new entity can take the address of a destroyed one.
        if constexpr (std::derived_from<T, AnyHandle>) {
            return instance.id();
        } else {
            return reinterpret_cast<std::uintptr_t>(std::to_address(instance));
        }
    }

    std::unordered_set<std::uint64_t> identities_;
};

}  // namespace velzar::GUtilsPool
