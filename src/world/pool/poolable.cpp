/*
 * Links pooled components into lists through pointers of their own, so that joining or leaving
 * takes no search, and clones a prefab when the free list is empty.
 */
#include "world/pool/poolable.hpp"

#include <algorithm>

#include "engine/scene.hpp"

namespace velzar::GUtilsPool {
namespace {

/// Clones the whole object. It may carry several pooled components, so the copy is found by its place.
Poolable& copyOf(const Poolable& prefab) {
    const auto components = prefab.object().components();
    const auto place = std::ranges::find(components, &prefab, &std::unique_ptr<Component>::get) - components.begin();
    return static_cast<Poolable&>(*scene().clone(prefab.object()).components()[place]);
}

}  // namespace

void Poolable::unlink() {
    if (!list_) return;
    (prev_ ? prev_->next_ : list_->head_) = next_;
    if (next_) next_->prev_ = prev_;
    list_ = nullptr;
    prev_ = next_ = nullptr;
}

// Each `unlink` moves `head_` on to the next member, so the loop ends and no member keeps a
// pointer to the dead list.
PoolList::~PoolList() {
    while (head_) head_->unlink();
}

void PoolList::push(Poolable& instance, bool isFree) {
    instance.unlink();
    instance.list_ = this;
    instance.free_ = isFree;
    instance.next_ = head_;
    if (head_) head_->prev_ = &instance;
    head_ = &instance;
}

Poolable* handOut(PoolList& freeList, PoolList& usedList, const Poolable* prefab) {
    Poolable* instance = freeList.head();
    if (!instance && prefab) instance = &copyOf(*prefab);
    // The head has only been looked at so far: `pushUsed` is what unlinks it from the free list.
    if (instance) usedList.pushUsed(*instance);
    return instance;
}

}  // namespace velzar::GUtilsPool
