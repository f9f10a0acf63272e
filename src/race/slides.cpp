// The slide pipeline: every slide that the rider reaches is handled once, in the order of the ride.
#include <cstdint>
#include <span>

#include <fmt/core.h>

#include "core/number_text.hpp"
#include "core/wraps.hpp"
#include "race/actor.hpp"
#include "race/game_controller.hpp"
#include "road/area.hpp"

namespace velzar {
namespace {

constexpr int longestCatchUp = 249;  ///< A longer move is a jump, and the slides between were never reached.

// With 10 per slide, 2 per unit of speed and a speed of 3.5 this gives 17, plus a flat
// `scorePerNitro` under nitro.
int slideScore(const ScoringState& scoring, const VEdevodovActor& rider) {
    return toInt(static_cast<float>(scoring.scorePerSlide) +
                 length(rider.speed) * static_cast<float>(scoring.scorePerSpeed) +
                 static_cast<float>(rider.nitro ? scoring.scorePerNitro : 0));
}

/// The slide itself places a box along the road, so only its extent across the road counts.
void crashIntoObstacles(VEdevodovGameController& game, const VEdevodovActor& rider, std::span<const Rect> boxes) {
    using GUtils::floatText;
    const Rect footprint = rider.getWidthLengthSize();
    const float left = rider.position.x + footprint.x;
    const float right = rider.position.x + footprint.xMax();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Rect box = boxes[i];
        // Edges that only touch don't collide. `performCrash` is asked only after an overlap, and
        // the log follows only when it returns true.
        if (left < box.xMax() && right > box.x && game.performCrash()) {
            game.performLog(fmt::format("PERFORM CRASH playerLeft{{{1}}} < aabbs[i{{{0}}}].xMax{{{2}}} && "
                                        "playerRight{{{3}}} > aabbs[i{{{0}}}].xMin{{{4}}}",
                                        i, floatText(left), floatText(box.xMax()), floatText(right), floatText(box.x)),
                            0);
        }
    }
}

}  // namespace

void VEdevodovGameController::passSlides() {
    VEdevodov3DArea* road = getArea();
    if (!road) return;
    // `z` runs on from lap to lap, so it is wrapped into the road's length before the lookup.
    const auto definitionAt = [road](int z) {
        return road->getAttributesFor(road->getSlideFor(GUtils::wrapi(z, road->getViewportLen()), -1));
    };

    const int reached = floorToInt(getPosition().z);
    const auto* definition = definitionAt(reached);
    slides.inpipelinestep = 1;
    const int last = slides.lastProcessedCommandsZ;
    // Returning here leaves `lastProcessedCommandsZ` alone, so slides passed while the pipeline is
    // off are caught up later if they are within `longestCatchUp`.
    if (!definition || !slides.inenable || (slides.inpipelinemask & 1) == 0 || reached == last) return;

    // From 10 to 13 the loop handles 11 and 12, and the call after it 13; going back from 13 to 10
    // it handles 12 and 11. After a jump only the slide reached is handled. The 64-bit difference
    // can't overflow.
    if (std::abs(std::int64_t{reached} - last) <= longestCatchUp) {
        const int step = reached > last ? 1 : -1;
        for (int z = last + step; z != reached; z += step) updateSlide(z, definitionAt(z));
    }
    updateSlide(reached, definition);
    slides.lastProcessedCommandsZ = reached;
}

void VEdevodovGameController::updateSlide(int z, const DesignDefinition* attr) {
    VEdevodov3DArea* road = getArea();
    // `getArea` gives null without a `playerActor`, so this return covers a missing rider too.
    if (!attr || !road) return;

    const int lapLength = road->getViewportLen();
    const int slideIndex = GUtils::wrapi(z, lapLength);
    if (attr->compiledCommand && trackCommands.commandsStatus) {
        performCompiledCommands(z, lapLength, &road->object(), slideIndex, attr->command, attr->compiledCommand, attr);
    } else {
        performCommands(z, lapLength, &road->object(), slideIndex, attr->command, attr);
    }

    // Scored before the obstacles are tested, so a slide that ends in a crash still counts.
    // Passing `false` keeps these points out of the combo.
    if (!race.finished && !race.gameOver) incScore(slideScore(scoring, *playerActor), false);
    crashIntoObstacles(*this, *playerActor, road->getAABBsFor(slideIndex));
}

}  // namespace velzar
