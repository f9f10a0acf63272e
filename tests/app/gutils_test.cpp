#include "app/gutils.hpp"

#include <gtest/gtest.h>

namespace velzar {
namespace {

// The facades hide engine types of the same names, which breaks only where every header meets them.
TEST(UmbrellaHeader, ReachesTheSpecialisedClassesThroughTheCore) {
    const auto definitions = GUtils::Def::put(GUtils::Def::create(), "start", "laps 3");
    EXPECT_EQ(GUtils::Script::getArgInt(GUtils::get(definitions, "start", ""), 4), 3);
}

}  // namespace
}  // namespace velzar
