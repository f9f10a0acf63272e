// A pool of anything, kept in a chain of recycled links.
#pragma once

#include <deque>
#include <memory>
#include <utility>

#include "world/pool/free_set.hpp"

namespace velzar::GUtilsPool {

template <class T>
struct Chain {
    Chain* prev = nullptr;  ///< Nearer the head.
    Chain* next = nullptr;
    T pointer{};
};

template <class T>
class ChainProvider {
public:
    virtual ~ChainProvider() = default;
    virtual T provide() = 0;

protected:
    ChainProvider() = default;
};

/// Keeps no record of what it has handed out.
template <class T>
class ChainPool {
public:
    T nil{};  ///< Handed out when there is nothing else.
    std::shared_ptr<ChainProvider<T>> provider;
    int disabledPool = 0;  ///< These three stay 0.
    int countfree = 0;
    int countused = 0;

    ChainPool() = default;
    ChainPool(const ChainPool&) = delete;
    ChainPool& operator=(const ChainPool&) = delete;

    T alloc() {
        if (!firstfree_) return provider ? provider->provide() : nil;
        Chain<T>& link = pop(firstfree_);
        push(firstused_, link);
        free_.remove(link.pointer);
        return std::exchange(link.pointer, nil);
    }

    void free(T instance) { insert(std::move(instance)); }

    /// Refuses an empty reference and an object that is already free.
    bool insert(T instance) {
        if (!free_.add(instance)) return false;
        Chain<T>& link = firstused_ ? pop(firstused_) : links_.emplace_back();
        push(firstfree_, link);
        link.pointer = std::move(instance);
        return true;
    }

    /// The most objects that have been free at one time.
    std::size_t linkCount() const { return links_.size(); }

private:
    static Chain<T>& pop(Chain<T>*& head) {
        Chain<T>& link = *std::exchange(head, head->next);
        if (head) head->prev = nullptr;
        return link;
    }

    static void push(Chain<T>*& head, Chain<T>& link) {
        link.prev = nullptr;
        link.next = head;
        if (head) head->prev = &link;
        head = &link;
    }

    std::deque<Chain<T>> links_;
    Chain<T>* firstfree_ = nullptr;  ///< Links that hold a free object.
    Chain<T>* firstused_ = nullptr;  ///< Emptied links, kept for reuse.
    FreeSet<T> free_;
};

}  // namespace velzar::GUtilsPool
