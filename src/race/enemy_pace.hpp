// The rubber band of race mode: factors on the enemies' speeds that keep the race close.
#pragma once

namespace velzar {

/// For an enemy that is `lead` slides ahead of the player (behind, when negative). `leading` tells that it is ahead of
/// the other enemies seen so far. Near the player the factor is `base`.
float catchUpFactor(float lead, bool leading, float base);

/// What the factor on all enemies tends to while `ahead` of the `count` are ahead of the player, and the nearest is
/// `nearestGap` slides away.
float boostGoal(int ahead, int count, float nearestGap);

}  // namespace velzar
