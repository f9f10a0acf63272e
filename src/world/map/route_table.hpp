// The table in which a node or a path keeps what it knows about each destination.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace velzar::GUtilsMap {

/// Keyed by identity. It enumerates in the order of first entry, which decides between equal routes. Settling a map
/// looks entries up by the hundred million and never removes one, hence this leaner cousin of `OrderedMap`.
template <class Destination, class Value>
class RouteTable {
public:
    using mapped_type = Value;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    /// The stored value, or null. Valid until a destination is added.
    const Value* find(const Destination* destination) const {
        if (!destination || empty()) return nullptr;
        const int place = places_[slotOf(*destination)];
        return place == vacant ? nullptr : &entries_[place].second;
    }

    /// Adds the entry, or replaces its value in its place.
    void put(Destination& destination, Value value) {
        if (2 * size() >= places_.size()) grow();
        int& place = places_[slotOf(destination)];
        if (place == vacant) {
            place = static_cast<int>(size());
            entries_.emplace_back(&destination, value);
        } else {
            entries_[place].second = value;
        }
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    static constexpr int vacant = -1;

    /// Where the destination is, or would go. The golden ratio spreads the consecutive identifiers of a map so evenly
    /// that the first slot is nearly always the one.
    std::size_t slotOf(const Destination& destination) const {
        const std::uint64_t spread = static_cast<std::uint32_t>(destination.uuid) * 0x9e3779b9u;
        std::size_t slot = spread * places_.size() >> 32;
        while (places_[slot] != vacant && entries_[places_[slot]].first != &destination) {
            slot = (slot + 1) % places_.size();
        }
        return slot;
    }

    void grow() {
        places_.assign(4 * size() + 8, vacant);
        for (int place = 0; place < std::ssize(entries_); ++place) places_[slotOf(*entries_[place].first)] = place;
    }

    std::vector<std::pair<Destination*, Value>> entries_;
    std::vector<int> places_;  ///< A hash table of places in `entries_`, at most half full.
};

}  // namespace velzar::GUtilsMap
