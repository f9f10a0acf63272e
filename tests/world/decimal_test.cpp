/*
 * Pins down how a float becomes a decimal, and that sums keep digits which a float would drop.
 */
#include "world/decimal.hpp"

#include <gtest/gtest.h>

#include "engine/maths.hpp"

namespace velzar {
namespace {

TEST(Decimal, TakesSevenSignificantDigitsOfAFloat) {
    const std::pair<float, const char*> cases[] = {
        {0, "0"}, {0.1f, "0.1"}, {-1200.5f, "-1200.5"}, {16777216.0f, "16777220"}, {1.0f / 3, "0.3333333"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(Decimal(value).toString(), text);
    EXPECT_EQ(Decimal(), Decimal(-0.0f));
    // Holds exactly because each float is first cut to its seven digits.
    EXPECT_EQ(Decimal(0.1f) + Decimal(0.2f), Decimal(0.3f));
    EXPECT_THROW(Decimal{notANumber}, std::overflow_error);
}

TEST(Decimal, KeepsASmallStepFarFromTheOrigin) {
    const Decimal far(1e20f);
    const Decimal beside = far + Decimal(0.001f);
    EXPECT_GT(beside, far);
    // A float has no room for the step, so only the difference below shows that it was kept.
    EXPECT_EQ(beside.toFloat(), 1e20f);
    EXPECT_EQ((far - beside).toFloat(), -0.001f);
    EXPECT_EQ((far - far).toFloat(), 0);
}

}  // namespace
}  // namespace velzar
