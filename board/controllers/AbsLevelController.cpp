/*
 * Finds holes by scanning the list in order, and keeps the rope sequence free of duplicates.
 */
#include "board/controllers/AbsLevelController.h"

#include <algorithm>
#include <cmath>

namespace Vornic {

PinPoint* AbsLevelController::GetPoint(const glm::vec3& position) const {
    const glm::vec3 origin = RootPosition ? RootPosition->position() : glm::vec3(0.0f);
    for (const engine::Ref<PinPoint>& ref : listPoint) {
        PinPoint* hole = ref.get();
        if (!hole) continue;
        // With the origin at x 10, a hole at world x 12.1 has local x 2.1 and matches a query for
        // 2.0.
        const glm::vec3 local = hole->position() - origin;
        if (std::abs(local.x - position.x) <= kPointTolerance && std::abs(local.z - position.z) <= kPointTolerance)
            return hole;
    }
    return nullptr;
}

void AbsLevelController::AddRopeSequence(int index) {
    if (std::find(listRopeSequence.begin(), listRopeSequence.end(), index) == listRopeSequence.end())
        listRopeSequence.push_back(index);
}

} // namespace Vornic
