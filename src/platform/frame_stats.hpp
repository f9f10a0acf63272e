// What drawing a frame took.
#pragma once

namespace velzar {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace velzar
