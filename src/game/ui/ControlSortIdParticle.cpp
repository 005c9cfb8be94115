/*
 * Records the sorting order of each effect's renderer on Awake, then on each enabling adds the
 * root's order to it. Working from the recorded values keeps repeated enabling from adding up.
 */
#include "ui/ControlSortIdParticle.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "ui/SortIdParticleManager.h"

namespace {
engine::ParticleSystemRenderer* RendererOf(const engine::Ref<engine::ParticleSystem>& effect) {
    return effect ? effect->GetComponent<engine::ParticleSystemRenderer>() : nullptr;
}
} // namespace

void ControlSortIdParticle::Awake() {
    idxRoot = 0;
    defaultOrderInLayer.clear();
    for (const auto& effect : fx) {
        engine::ParticleSystemRenderer* renderer = RendererOf(effect);
        // A missing renderer still gets an entry, because OnEnable pairs the two lists by index.
        defaultOrderInLayer.push_back(renderer ? renderer->sortingOrder : 0);
    }
}

void ControlSortIdParticle::OnEnable() {
    if (fx.empty()) return;
    const int root = SortIdParticleManager::Instance()->GetSortingOrder(transform());
    if (root == idxRoot) return;
    idxRoot = root;
    // The second bound covers effects added to fx after Awake, which have no recorded order.
    for (std::size_t i = 0; i < fx.size() && i < defaultOrderInLayer.size(); ++i)
        if (engine::ParticleSystemRenderer* renderer = RendererOf(fx[i]))
            renderer->sortingOrder = root + defaultOrderInLayer[i];
}
