/*
 * While the application plays, each frame reads x afresh, so whatever moves the object along x
 * makes it follow the curve.
 */
#include "world/test_curves.hpp"

#include "engine/application.hpp"
#include "engine/scene_object.hpp"

namespace velzar {

void TestCurves::onFrame() {
    if (!curve || !application().isPlaying) return;
    const Vec3 position = object().localPosition();
    object().setLocalPosition({position.x, curve->evaluate(position.x), position.z});
}

}  // namespace velzar
