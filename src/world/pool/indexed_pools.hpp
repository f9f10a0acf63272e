// The numbered pools of scene objects, which the whole program shares.
#pragma once

#include <vector>

#include "engine/statics.hpp"
#include "world/pool/holders.hpp"
#include "world/pool/poolable.hpp"

namespace velzar::GUtilsPool {

inline constexpr int NUMBER_OF_POOLS = 65536;

struct PoolState : Holders {
    /// The pools' templates, which can be entered at any time.
    std::vector<Handle<Poolable>> prefabs = std::vector<Handle<Poolable>>(NUMBER_OF_POOLS);

    // The first operation gives each of these one entry for each pool.
    std::vector<PoolList> firstfree;
    std::vector<int> countfree;  ///< Both counts stay 0.
    std::vector<PoolList> firstused;
    std::vector<int> countused;
};

inline PoolState& state() {
    return statics<PoolState>();
}

/// A free object, still under its holder, or else a new copy of the pool's template. Null without either, or for a bad
/// number.
Poolable* alloc(int poolIndex);

/// Parks the object and returns it to the pool of its own `poolIndex`; with a bad number it ends on no list. An object
/// that is already free is left alone.
void free(Poolable* instance);

/// Gives a pool an object that is on no list. A refused object has been parked all the same.
bool insert(Poolable* instance, int poolIndex);
bool insert(Poolable* instance);

template <class T>
T* test2() {
    return nullptr;
}

}  // namespace velzar::GUtilsPool
