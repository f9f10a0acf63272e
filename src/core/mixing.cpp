/*
 * Blends the transforms of components, either two or three given directly or a list of slots. The
 * direct forms turn weights or distances into shares that blend adds up. For a list, mikxprepare
 * makes a sorting pass, stores weights in the nodes' k and adds them into sumk. When it returns
 * true, mikxsum reads k and sumk to build the result, so it has to run after it.
 */
#include "core/mixing.hpp"

#include <algorithm>
#include <utility>

#include "engine/scene_object.hpp"

namespace velzar::GUtils {
namespace {

struct Term {
    const Component& node;
    float amount;  ///< A weight or a distance.
};

Mix transformOf(const Component& node) {
    const SceneObject& object = node.object();
    return {object.position(), object.rotation(), object.localScale()};
}

// The rotation starts with four zeros, as weighted rotations are added to it and an identity would
// shift the sum.
Mix emptySum() {
    return {.rotation = quatXYZW(0, 0, 0, 0)};
}

void addWeighted(Mix& sum, const Component& node, float weight) {
    const Mix part = transformOf(node);
    sum.position += part.position * weight;
    sum.rotation += part.rotation * weight;
    sum.scale += part.scale * weight;
}

// Weights 1 and 3 total 4 and give shares of 0.25 and 0.75. The test for a zero total avoids a
// division by zero and also catches weights that cancel out, such as 1 and -1.
template <class Weigh>
Mix blend(std::initializer_list<Term> terms, Weigh weigh) {
    float total = 0;
    for (const Term& term : terms) total += weigh(term.amount);
    const float equalShare = 1 / static_cast<float>(terms.size());
    Mix sum = emptySum();
    for (const Term& term : terms) addWeighted(sum, term.node, total == 0 ? equalShare : weigh(term.amount) / total);
    return sum;
}

Mix blendByWeight(std::initializer_list<Term> terms) {
    return blend(terms, [](float weight) { return weight; });
}

// Distances 1 and 3 weigh 1 and 1/3, which gives shares of 0.75 and 0.25. A zero distance has to
// be caught first, because its inverse is not finite.
Mix blendByDistance(std::initializer_list<Term> terms) {
    for (const Term& term : terms) {
        if (term.amount == 0) return transformOf(term.node);
    }
    return blend(terms, [](float away) { return 1 / away; });
}

// A negative count gives no slots, and a count beyond the array gives all of them.
MikxNodes liveSlots(MikxNodes nodes, int nodeslen) {
    return nodes.first(std::clamp<std::ptrdiff_t>(nodeslen, 0, std::ssize(nodes)));
}

// The equality test matters for mask 0, which shares no bit with anything but still matches group
// 0. Groups 6 and mask 2 match through their common bit.
bool matches(const Mikxable& node, int mask) {
    return node.kgrouping == mask || (node.kgrouping & mask) != 0;
}

/// Shows each node and its distance to `stopAt`, and returns the node at which that ended the pass, or null.
template <class StopAt>
const Mikxable* sortingPass(const Component& target, MikxNodes nodes, float margin, StopAt stopAt) {
    const Vec3 centre = target.object().position();
    Handle<Mikxable>* previous = nullptr;
    float previousDistance = largestFloat;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Mikxable* node = nodes[i].get();
        if (!node) {
            // Taking the next handle leaves that slot empty, so the next step does the same and
            // the gap travels to the end within one pass.
            if (i + 1 < nodes.size()) nodes[i] = std::exchange(nodes[i + 1], nullptr);
            continue;
        }
        const float away = distance(node->object().position(), centre);
        // Asked before the swap, so a stop leaves this node in its slot and the rest of the list
        // as it was.
        if (stopAt(*node, away)) return node;
        // With a margin of 0.5, distances 2.0 and 1.8 stay as they are, while 2.0 and 1.2 swap.
        if (previous && previousDistance > away + margin) std::swap(nodes[i], *previous);
        previous = &nodes[i];
        previousDistance = away;
    }
    return nullptr;
}

}  // namespace

// A lone node gets the whole share whatever its weight, so the weight is not read.
Mix mix1k(const Component& node1, float /*k1*/) {
    return transformOf(node1);
}

Mix mix2k(const Component& node1, const Component& node2, float k1, float k2) {
    return blendByWeight({{node1, k1}, {node2, k2}});
}

Mix mix3k(const Component& node1, const Component& node2, const Component& node3, float k1, float k2, float k3) {
    return blendByWeight({{node1, k1}, {node2, k2}, {node3, k3}});
}

Mix mix1dist(const Component& node1, float /*dist1*/) {
    return transformOf(node1);
}

Mix mix2dist(const Component& node1, const Component& node2, float dist1, float dist2) {
    return blendByDistance({{node1, dist1}, {node2, dist2}});
}

Mix mix3dist(const Component& node1, const Component& node2, const Component& node3, float dist1, float dist2,
             float dist3) {
    return blendByDistance({{node1, dist1}, {node2, dist2}, {node3, dist3}});
}

bool mikxonlysort(const Component& target, MikxNodes nodes, int nodeslen, float elasticSort) {
    const MikxNodes live = liveSlots(nodes, nodeslen);
    sortingPass(target, live, elasticSort, [](const Mikxable&, float) { return false; });
    // Tests the number of slots, so a list of empty slots still gives true.
    return !live.empty();
}

bool mikxprepare(const Component& target, MikxNodes nodes, int nodeslen, int kgroupingmask, float distancePow,
                 int limit, float& sumk, Mix& mix) {
    sumk = 0;
    mix = {};
    const MikxNodes live = liveSlots(nodes, nodeslen);
    if (live.empty()) return false;

    int matching = 0;
    const Mikxable* exactHit = sortingPass(target, live, 0, [&](Mikxable& node, float away) {
        // Returning false only means to go on, so nodes outside the mask are still sorted.
        if (!matches(node, kgroupingmask)) return false;
        if (away == 0) return true;
        if (matching++ < limit) {
            // At distance 2 with distancePow 2 the weight is 0.25. The zero test above comes first
            // because a negative power of 0 is not finite.
            node.k = std::pow(away, -distancePow);
            sumk += node.k;
        }
        return false;
    });

    if (exactHit) {
        // Replaces whatever sum the nodes before the hit had built up.
        sumk = 1;
        mix = transformOf(*exactHit);
        return false;
    }
    if (live.front()) mix = transformOf(*live.front());
    return true;
}

bool mikxsum(float sumk, MikxNodes nodes, int nodeslen, int kgroupingmask, float /*distancePow*/, int limit, Mix& mix) {
    mix = emptySum();
    // Written as a negation so that NaN is turned away too.
    if (!(sumk > 0)) return false;
    int matching = 0;
    for (const Handle<Mikxable>& node : liveSlots(nodes, nodeslen)) {
        // The limit is tested last, so empty slots and other groups do not use it up. Weights 1
        // and 0.25 with sumk 1.25 give shares of 0.8 and 0.2.
        if (node && matches(*node, kgroupingmask) && matching++ < limit) addWeighted(mix, *node, node->k / sumk);
    }
    return true;
}

}  // namespace velzar::GUtils
