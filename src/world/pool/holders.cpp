/*
 * Parks released objects under the holders in turn.
 */
#include "world/pool/holders.hpp"

namespace velzar::GUtilsPool {

bool Holders::moveTo(SceneObject& toDisable) {
    const int count = static_cast<int>(disabledPools.size());
    if (count == 0) return false;
    for (int remainingTries = count; remainingTries >= 0; --remainingTries) {
        // The step comes before the look, so with three holders and 2 used last the search starts
        // at 0; empty entries are passed over.
        disabledPool = disabledPool >= 0 && disabledPool < count - 1 ? disabledPool + 1 : 0;
        if (SceneObject* holder = disabledPools[disabledPool].get()) {
            toDisable.setParent(holder);
            return true;
        }
    }
    return false;
}

}  // namespace velzar::GUtilsPool
