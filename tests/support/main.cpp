// Every test starts with fresh static state and an empty scene, and only its warnings and errors are shown.

#include <iostream>

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/register_types.hpp"
#include "engine/statics.hpp"

namespace {

class FreshState : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& /*test*/) override { velzar::resetStatics(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshState);
    velzar::registerEngineTypes();
    velzar::Log::redirect([](velzar::Log::Level level, std::string_view line) {
        if (level != velzar::Log::Level::plain) std::cerr << line << '\n';
    });
    return RUN_ALL_TESTS();
}
