// Blending the transforms of several scene objects into one, by weights or by distances.
#pragma once

#include <span>

#include "engine/component.hpp"
#include "engine/maths.hpp"

namespace velzar::GUtils {

/// World position, world rotation and local scale. Rotations are summed component by component and not normalised.
struct Mix {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

/// The weights are scaled to sum to 1, and are equal when their sum is 0.
Mix mix1k(const Component& node1, float k1);
Mix mix2k(const Component& node1, const Component& node2, float k1, float k2);
Mix mix3k(const Component& node1, const Component& node2, const Component& node3, float k1, float k2, float k3);

/// Weighted by inverse distance. The first node at distance 0 is taken alone.
Mix mix1dist(const Component& node1, float dist1);
Mix mix2dist(const Component& node1, const Component& node2, float dist1, float dist2);
Mix mix3dist(const Component& node1, const Component& node2, const Component& node3, float dist1, float dist2,
             float dist3);

/// A node of a list that is blended by nearness to a target.
class Mikxable : public Component {
public:
    float k = 0;        ///< The weight that `mikxprepare` last gave it.
    int kgrouping = 0;  ///< Group bits. It matches a mask that equals them or shares one of them.

    VELZAR_FIELDS(Mikxable, (Component), (k, kgrouping), ())
};

/// The slots of a counted array, of which `nodeslen` are live. A slot may be empty.
using MikxNodes = std::span<Handle<Mikxable>>;

/// One pass toward nearest first: neighbours swap only when their distances differ by more than `elasticSort`, so that
/// they do not flicker from frame to frame. Gaps drift to the end. False for an empty list.
bool mikxonlysort(const Component& target, MikxNodes nodes, int nodeslen, float elasticSort);

/// One sorting pass that also weights the first `limit` matching nodes by distance to the power of `-distancePow`.
/// True when `mikxsum` is to compute the blend. False when `mix` is final: the list is empty or a node is on the
/// target.
bool mikxprepare(const Component& target, MikxNodes nodes, int nodeslen, int kgroupingmask, float distancePow,
                 int limit, float& sumk, Mix& mix);

/// Blends the first `limit` matching nodes by `k / sumk`. False, with all of `mix` zero, unless `sumk` is above 0.
bool mikxsum(float sumk, MikxNodes nodes, int nodeslen, int kgroupingmask, float distancePow, int limit, Mix& mix);

}  // namespace velzar::GUtils
