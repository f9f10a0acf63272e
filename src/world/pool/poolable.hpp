// Pooled scene components, and the lists that run through them.
#pragma once

#include "engine/component.hpp"

namespace velzar {
namespace GUtilsPool {

class PoolList;

/// Carries its own links. It leaves its list when it is destroyed, and a clone starts on none.
class Poolable : public Component {
public:
    int poolIndex = -1;  ///< The numbered pool that `free` returns it to.

    ~Poolable() override { unlink(); }

    Poolable* prev() const { return prev_; }
    Poolable* next() const { return next_; }
    bool isListed() const { return list_ != nullptr; }
    bool isFree() const { return isListed() && free_; }

    /// Takes it off the list that it is on, if any.
    void unlink();

private:
    friend class PoolList;

    PoolList* list_ = nullptr;
    Poolable* prev_ = nullptr;  ///< Nearer the head.
    Poolable* next_ = nullptr;
    bool free_ = false;

    VELZAR_FIELDS(Poolable, (Component), (poolIndex), ())
};

/// The head of a free list or a used list. Its members may outlive it.
class PoolList {
public:
    PoolList() = default;
    PoolList(const PoolList&) = delete;
    PoolList& operator=(const PoolList&) = delete;
    ~PoolList();

    Poolable* head() const { return head_; }

    /// Both take the object off its former list.
    void pushFree(Poolable& instance) { push(instance, true); }
    void pushUsed(Poolable& instance) { push(instance, false); }

private:
    friend class Poolable;

    void push(Poolable& instance, bool isFree);

    Poolable* head_ = nullptr;
};

/// Moves the head of `freeList`, or else a new copy of `prefab`, to `usedList`. Null when there is neither.
Poolable* handOut(PoolList& freeList, PoolList& usedList, const Poolable* prefab);

}  // namespace GUtilsPool

/// What scene objects and templates carry when they are to be pooled.
class Poolable : public GUtilsPool::Poolable {
    VELZAR_FIELDS(velzar::Poolable, (GUtilsPool::Poolable), (), ())
};

}  // namespace velzar
