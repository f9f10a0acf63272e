// An array with one entry for each slot of the road.
#pragma once

#include <algorithm>
#include <memory>

namespace velzar {

/// Copies share their entries, and dropping one leaves the others alone. It may be absent, or left over from a shorter
/// track: `find` answers null for such a slot.
template <class T>
class SlotArray {
public:
    void allocate(int length) {
        length_ = std::max(length, 0);
        entries_ = std::shared_ptr<T[]>(new T[length_]());
    }
    /// Starts afresh unless it is long enough already.
    void ensure(int length) {
        if (!entries_ || length_ < length) allocate(length);
    }
    void drop() { *this = {}; }

    explicit operator bool() const { return entries_ != nullptr; }
    int size() const { return length_; }

    T* find(int slot) const { return slot >= 0 && slot < length_ ? &entries_[slot] : nullptr; }
    /// The slot must exist.
    T& operator[](int slot) const { return entries_[slot]; }

    T* begin() const { return entries_.get(); }
    T* end() const { return begin() + length_; }

private:
    std::shared_ptr<T[]> entries_;
    int length_ = 0;
};

}  // namespace velzar
