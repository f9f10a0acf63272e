// The dictionary for wherever the order of entries shows: in logs, menus and written files.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velzar {

/// Enumerates in the order of insertion, except that a new key fills the slot that was freed last.
/// Adding a key invalidates iterators and references; erasing one leaves those to other entries valid.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;  ///< The key must not be changed through an iterator.
    /// What a key is looked up by: text keys need no string of their own.
    using Lookup = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

private:
    using Slot = std::optional<value_type>;

    template <class SlotType, class Entry>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::remove_const_t<Entry>;
        using pointer = Entry*;
        using reference = Entry&;

        Iterator() = default;
        Iterator(SlotType* at, SlotType* end) : at_(at), end_(end) { skipFreeSlots(); }

        Entry& operator*() const { return **at_; }
        Entry* operator->() const { return &**at_; }
        Iterator& operator++() {
            ++at_;
            skipFreeSlots();
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        void skipFreeSlots() {
            while (at_ != end_ && !*at_) ++at_;
        }

        SlotType* at_ = nullptr;
        SlotType* end_ = nullptr;
    };

public:
    using iterator = Iterator<Slot, value_type>;
    using const_iterator = Iterator<const Slot, const value_type>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) put(key, value);
    }

    std::size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    bool contains(const Lookup& key) const { return index_.contains(key); }

    /// The stored value, or null.
    const Value* find(const Lookup& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &slots_[found->second]->second;
    }
    Value* find(const Lookup& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

    /// Throws `std::out_of_range` for an absent key.
    const Value& at(const Lookup& key) const {
        if (const Value* value = find(key)) return *value;
        throw std::out_of_range("the key is not in the dictionary");
    }
    Value& at(const Lookup& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    /// Adds a default value for an absent key.
    Value& operator[](const Lookup& key) {
        Value* value = find(key);
        return value ? *value : addEntry(Key(key), Value());
    }

    /// Adds the entry, or replaces its value in its place.
    Value& put(const Lookup& key, Value value) {
        Value* stored = find(key);
        return stored ? *stored = std::move(value) : addEntry(Key(key), std::move(value));
    }

    /// Whether the key was there.
    bool erase(const Lookup& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        const std::size_t slot = found->second;
        index_.erase(found);
        slots_[slot].reset();
        freeSlots_.push_back(slot);
        return true;
    }

    void clear() {
        index_.clear();
        slots_.clear();
        freeSlots_.clear();
    }

    std::vector<Key> keys() const {
        std::vector<Key> all;
        all.reserve(size());
        for (const auto& entry : *this) all.push_back(entry.first);
        return all;
    }

    iterator begin() { return {slots_.data(), slots_.data() + slots_.size()}; }
    iterator end() { return {slots_.data() + slots_.size(), slots_.data() + slots_.size()}; }
    const_iterator begin() const { return {slots_.data(), slots_.data() + slots_.size()}; }
    const_iterator end() const { return {slots_.data() + slots_.size(), slots_.data() + slots_.size()}; }

private:
    struct Hash : std::hash<Lookup> {
        using is_transparent = void;
    };

    Value& addEntry(Key key, Value value) {
        if (freeSlots_.empty()) {
            freeSlots_.push_back(slots_.size());
            slots_.emplace_back();
        }
        const std::size_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        index_.emplace(key, slot);
        return slots_[slot].emplace(std::move(key), std::move(value)).second;
    }

    std::vector<Slot> slots_;
    std::vector<std::size_t> freeSlots_;
    std::unordered_map<Key, std::size_t, Hash, std::equal_to<>> index_;
};

using TextMap = OrderedMap<std::string, std::string>;

}  // namespace velzar
