/*
 * Overrides a prototype's lanes and gives them back; only the first override saves them, so a
 * second one cannot overwrite the originals.
 */
#include "race/enemy_records.hpp"

namespace velzar {

void EnemyProperties::setupPosition(Vec3 newPosition, float xrand) {
    if (!backup) {
        backupPosition = position;
        backupXrand = positionXrand;
        backup = true;
    }
    position = newPosition;
    positionXrand = xrand;
}

bool EnemyProperties::restorePosition() {
    if (!backup) return false;
    position = backupPosition;
    positionXrand = backupXrand;
    return true;
}

}  // namespace velzar
