// Pools of one kind of scene component, which park what is released under their holders.
#pragma once

#include "world/pool/holders.hpp"
#include "world/pool/object_pool.hpp"
#include "world/pool/poolable.hpp"

namespace velzar::GUtilsPool {

/// One pool like the numbered ones. It neither reads nor sets `poolIndex`.
template <std::derived_from<Poolable> T>
class Pool : public Holders {
public:
    Handle<T> prefab;
    int countfree = 0;  ///< Both counts stay 0.
    int countused = 0;

    /// A free object, or else a new copy of `prefab`, or else null.
    T* alloc() { return static_cast<T*>(handOut(firstfree_, firstused_, prefab.get())); }

    /// An object that is already free is left alone.
    void free(T* instance) {
        if (!instance || instance->isFree()) return;
        moveTo(instance->object());
        firstfree_.pushFree(*instance);
    }

    /// Refuses an object that is on a list, after parking it all the same.
    bool insert(T* instance) {
        if (!instance) return false;
        moveTo(instance->object());
        if (instance->isListed()) return false;
        firstfree_.pushFree(*instance);
        return true;
    }

private:
    PoolList firstfree_;
    PoolList firstused_;
};

/// For components of any type. It makes none: it hands out only what it was given.
template <std::derived_from<Component> T>
class ScenePool : public Holders {
public:
    T* alloc() { return pool_.alloc().get(); }

    /// An object that is already free is left alone.
    void free(T* instance) {
        if (!instance || pool_.isFree(instance)) return;
        moveTo(instance->object());
        pool_.free(instance);
    }

    /// Refuses an object that is already free, after parking it all the same.
    bool insert(T* instance) {
        if (instance) moveTo(instance->object());
        return pool_.insert(instance);
    }

private:
    ObjectPool<Handle<T>> pool_;
};

}  // namespace velzar::GUtilsPool
