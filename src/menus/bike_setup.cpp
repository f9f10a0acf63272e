// The three bike setups, which trade acceleration against top speed.
#include <array>

#include "race/game_controller.hpp"

namespace velzar {
namespace {

// Holds references into the game, so writing through a const Tunable still changes the live value
// or its base. It must not outlive the game object.
struct Tunable {
    float& value;
    float& base;
    std::array<float, 3> factors;  ///< More acceleration, balanced, more top speed.
};

// The factor columns stand for setups -1, 0 and 1 in that order. The balanced column is all ones,
// so setup 0 gives back the bases.
std::array<Tunable, 9> tunablesOf(VEdevodovGameController& game) {
    BikeSetupState& base = game.bikeSetup;
    // clang-format off
    return {{
        {game.drive.horizontalFilter,             base.horizontalFilterOriginal,           {0.8f,  1, 1.2f}},
        {game.drive.verticalFilter,               base.verticalFilterOriginal,             {0.45f, 1, 1.5f}},
        {game.drive.verticalMultiplier,           base.verticalMultiplierOriginal,         {0.9f,  1, 1.2f}},
        {game.drive.verticalLimitOutOfTarmac,     base.verticalLimitOutOfTarmacOriginal,   {2.5f,  1, 0.75f}},
        {game.motor.engineSoundIdlePitch,         base.engineSoundIdlePitchOriginal,       {1.2f,  1, 0.5f}},
        {game.sway.pitchMultiplier,               base.pitchMultiplierOriginal,            {1,     1, 1}},
        {game.sway.pitch75Multiplier,             base.pitch75MultiplierOriginal,          {4,     1, 1}},
        {game.exhaust.backFireProbMaxSpeedMult,   base.backFireProbMaxSpeedMultOriginal,   {3,     1, 0.5f}},
        {game.exhaust.backFireProbStationaryMult, base.backFireProbStationaryMultOriginal, {2,     1, 0.75f}},
    }};
    // clang-format on
}

const char* nameOfSetup(int setup) {
    if (setup == 0) return "balanced";
    return setup < 0 ? "more acceleration" : "more max. speed";
}

}  // namespace

void VEdevodovGameController::initBikeInMenu() {
    // The bases may be taken only once, before any factor is applied. Taking them again later
    // would read scaled values, and the factors would pile up with every change of setup.
    if (!bikeSetup.bikeInMenu.empty()) return;
    for (const Tunable& tunable : tunablesOf(*this)) tunable.base = tunable.value;
    bikeSetup.bikeInMenu = "ok";
}

void VEdevodovGameController::applyBikeInMenu() {
    initBikeInMenu();
    const int chosen = bikeSetup.currentSetup;
    // A setup outside -1 to 1 has no factor column, so the values stay as they are.
    if (chosen < -1 || chosen > 1) return;
    // Scaling starts from the base and not from the current value. For setup 1 the index is 2, so
    // a verticalFilter base of 2 becomes 3, however often this runs.
    for (const Tunable& tunable : tunablesOf(*this)) tunable.value = tunable.base * tunable.factors[chosen + 1];
    drive.outOfTarmacVerticalFilterMultiplier = chosen == 1 ? 2 : 1;
}

void VEdevodovGameController::updateBikeInMenu(int /*i*/, TrackMenuEntry& entry) {
    entry.name = std::string("Bike setup: ") + nameOfSetup(bikeSetup.currentSetup);
    applyBikeInMenu();
}

}  // namespace velzar
