#include "race/enemy_pace.hpp"

#include <array>

namespace velzar {
namespace {

enum class Applies {
    always,
    scaled,      ///< A little more for the leading enemy, and a little less for the others.
    leaderOnly,  ///< Scaled too. So one enemy closes in on the player, not the whole pack.
};

/// Holds for a lead beyond `limit`: above a positive one, below a negative one.
struct Band {
    float limit;
    float factor;
    Applies applies;
};

// clang-format off
constexpr std::array<Band, 17> catchUpBands{{
    {  750,  0.55f, Applies::always},
    {  500,  0.65f, Applies::always},
    {  150,  0.75f, Applies::always},
    {   60,  0.85f, Applies::always},
    {   30,  0.9f,  Applies::always},
    {   15,  0.95f, Applies::always},
    {-7200, 32.25f, Applies::always},
    {-6400, 16.25f, Applies::always},
    {-3200,  8.25f, Applies::always},
    {-1600,  4.25f, Applies::always},
    { -720,  3.25f, Applies::scaled},
    { -360,  2.25f, Applies::scaled},
    { -240,  1.75f, Applies::leaderOnly},
    { -120,  1.55f, Applies::leaderOnly},
    {  -90,  1.35f, Applies::leaderOnly},
    {  -45,  1.15f, Applies::leaderOnly},
    {  -30,  1.05f, Applies::leaderOnly},
}};
// clang-format on

}  // namespace

float catchUpFactor(float lead, bool leading, float base) {
    for (const Band& band : catchUpBands) {
        if (!(band.limit > 0 ? lead > band.limit : lead < band.limit)) continue;
        if (band.applies == Applies::always) return band.factor;
        if (band.applies == Applies::leaderOnly && !leading) return base;
        return band.factor * (leading ? 1.1f : 0.97f);
    }
    return base;
}

float boostGoal(int ahead, int count, float nearestGap) {
    if (ahead == 0) return nearestGap > 250 ? 1.5f : 1.4f;
    if (ahead == count) return 0.8f;
    if (ahead == 1) return 1.2f;
    return ahead < count - 2 ? 1.0f : 0.9f;
}

}  // namespace velzar
