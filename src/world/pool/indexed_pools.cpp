/*
 * Hands out and takes back scene objects through a free list and a used list for each pool number.
 * `alloc`, `free` and the two-argument `insert` begin with `readyPools`, which builds the lists on
 * first use. A returned object is parked under a holder before its list changes.
 */
#include "world/pool/indexed_pools.hpp"

namespace velzar::GUtilsPool {
namespace {

bool isPoolNumber(int poolIndex) {
    return poolIndex >= 0 && poolIndex < NUMBER_OF_POOLS;
}

void init(PoolState& pools) {
    // `PoolList` cannot be copied, so the vectors are built whole and moved in. Running this again
    // would destroy the lists and unlink all their members.
    pools.firstfree = std::vector<PoolList>(NUMBER_OF_POOLS);
    pools.firstused = std::vector<PoolList>(NUMBER_OF_POOLS);
    pools.countfree.assign(NUMBER_OF_POOLS, 0);
    pools.countused.assign(NUMBER_OF_POOLS, 0);
}

PoolState& readyPools() {
    PoolState& pools = state();
    if (pools.firstfree.empty()) init(pools);
    // The user can put a shorter table in place at any time.
    pools.prefabs.resize(NUMBER_OF_POOLS);
    return pools;
}

}  // namespace

Poolable* alloc(int poolIndex) {
    PoolState& pools = readyPools();
    if (!isPoolNumber(poolIndex)) return nullptr;
    Poolable* instance =
        handOut(pools.firstfree[poolIndex], pools.firstused[poolIndex], pools.prefabs[poolIndex].get());
    // The copy of a template without a number would never find its way back.
    if (instance && !isPoolNumber(instance->poolIndex)) instance->poolIndex = poolIndex;
    return instance;
}

void free(Poolable* instance) {
    PoolState& pools = readyPools();
    if (!instance || instance->isFree()) return;
    pools.moveTo(instance->object());
    // Needed for an object with a bad number: `pushFree` would unlink it too, but is not reached
    // then.
    instance->unlink();
    if (isPoolNumber(instance->poolIndex)) pools.firstfree[instance->poolIndex].pushFree(*instance);
}

bool insert(Poolable* instance, int poolIndex) {
    PoolState& pools = readyPools();
    if (!instance) return false;
    pools.moveTo(instance->object());
    // An object in use is refused too, since it is on the used list.
    if (instance->isListed() || !isPoolNumber(poolIndex)) return false;
    instance->poolIndex = poolIndex;
    pools.firstfree[poolIndex].pushFree(*instance);
    return true;
}

bool insert(Poolable* instance) {
    return instance && insert(instance, instance->poolIndex);
}

}  // namespace velzar::GUtilsPool
