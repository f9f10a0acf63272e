// Spares the cameras whose pictures are shown tiny, such as the bike's mirrors seen from behind the rider.
#pragma once

#include <map>

#include "engine/camera.hpp"

namespace velzar::render {

class TargetSchedule {
public:
    void beginFrame();

    /// A mesh shows that target, and spans this share of the view's height.
    void noteShown(const Texture& target, float shareOfView);

    /// Whether the camera has to draw in this frame.
    bool isDue(const Camera& camera);

private:
    std::map<const Texture*, float> shown_;  ///< The largest share of each.
    std::map<const Texture*, float> shownBefore_;
    int frame_ = -2;
    int turn_ = 0;
};

}  // namespace velzar::render
