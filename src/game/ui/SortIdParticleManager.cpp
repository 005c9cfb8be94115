/*
 * Looks up a transform's sorting order among the listed roots; when roots nest, the first listed
 * wins, not the nearest.
 */
#include "ui/SortIdParticleManager.h"

int SortIdParticleManager::GetSortingOrder(const engine::Transform* child) const {
    if (!child) return 0;
    for (const auto& root : roots)
        if (root && child->IsChildOf(root->transform())) return root->sortingOrder();
    return 0;
}
