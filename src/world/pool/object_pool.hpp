// A pool of references, kept in two growing arrays.
#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "world/pool/free_set.hpp"

namespace velzar::GUtilsPool {

template <Reference T>
class ObjectProvider {
public:
    virtual ~ObjectProvider() = default;
    virtual T provide() = 0;

protected:
    ObjectProvider() = default;
};

template <Reference T>
class ObjectPool {
public:
    static constexpr int DEFAULT_ARRAY_SIZE = 65536;

    std::shared_ptr<ObjectProvider<T>> provider;

    /// A free object, or else one from the provider, or else an empty reference.
    T alloc() {
        T instance = takeFree();
        if (!instance && provider) instance = provider->provide();
        makeRoom(countused_);
        if (instance) usedarray_[countused_++] = instance;
        return instance;
    }

    /// Takes in an object that came from elsewhere too. One that is already free is ignored.
    void free(T instance) {
        if (insert(instance)) forgetUse(instance);
    }

    /// Refuses an empty reference and an object that is already free. The record of used objects stays as it is.
    bool insert(T instance) {
        if (!free_.add(instance)) return false;
        makeRoom(countfree_);
        freearray_[countfree_++] = std::move(instance);
        return true;
    }

    bool isFree(const T& instance) const { return free_.contains(instance); }
    int countfree() const { return countfree_; }
    int countused() const { return countused_; }
    /// The two arrays have one length, which is 0 until they are first needed.
    std::span<const T> freearray() const { return freearray_; }
    std::span<const T> usedarray() const { return usedarray_; }

private:
    void init(std::size_t size) {
        freearray_.resize(size);
        usedarray_.resize(size);
    }

    void makeRoom(int count) {
        if (freearray_.empty()) init(DEFAULT_ARRAY_SIZE);
        if (count >= std::ssize(freearray_) - 1) init(2 * freearray_.size());
    }

    /// Passes over handles whose objects the scene has destroyed meanwhile.
    T takeFree() {
        while (countfree_ > 0) {
            T instance = std::exchange(freearray_[--countfree_], T{});
            free_.remove(instance);
            if (instance) return instance;
        }
        return T{};
    }

    void forgetUse(const T& instance) {
        for (int slot = countused_ - 1; slot >= 0; --slot) {
            if (usedarray_[slot] != instance) continue;
            std::swap(usedarray_[slot], usedarray_[--countused_]);
            usedarray_[countused_] = T{};
        }
    }

    std::vector<T> freearray_;  ///< A stack.
    int countfree_ = 0;
    std::vector<T> usedarray_;  ///< In no particular order.
    int countused_ = 0;
    FreeSet<T> free_;
};

}  // namespace velzar::GUtilsPool
