/*
 * Ties a coloured model to one hole: Initialize subscribes to the hole's placement event, SetColor
 * stores the id that OnMatchColor later compares with the knot's first rope, and Dispose ends the
 * subscription.
 */
#include "board/building/ModelPoint.h"

#include <memory>

#include "board/building/PinPoint.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/render/Material.h"

namespace Vornic {

void ModelPoint::Initialize(PinPoint* hole) {
    // Must run before pinPoint changes, because Dispose unsubscribes through the old hole. A null
    // hole just leaves the model detached.
    Dispose();
    pinPoint = hole;
    if (!hole) return;
    engine::Ref<ModelPoint> self(this);
    placed_ = hole->OnKnotPlaced.Subscribe([self](KnotBase* knot) {
        if (ModelPoint* model = self.get()) model->OnMatchColor(knot);
    });
}

void ModelPoint::SetColor(int colorId, const glm::vec4& color) {
    id = colorId;
    if (engine::MeshRenderer* renderer = meshRenderer.get()) {
        // A material of its own, so other models keep their colour.
        auto own = renderer->materials.empty() ? std::make_shared<engine::Material>()
                                               : std::make_shared<engine::Material>(*renderer->materials.front());
        own->SetColor("_Color", color);
        if (renderer->materials.empty()) renderer->materials.push_back(own);
        else renderer->materials.front() = own;
    }
    for (const auto& effect : childrenColor)
        if (effect) effect->startColor = color;
}

void ModelPoint::OnMatchColor(KnotBase* knot) {
    if (!knot || !waveFX) return;
    const auto& ropes = knot->Ropes();
    // Only the first rope counts: with id 3, a knot whose ropes carry 5 and 3 plays nothing.
    if (!ropes.empty() && ropes.front() && ropes.front()->ColorIndex() == id) waveFX->Play();
}

void ModelPoint::Dispose() {
    if (placed_ != engine::kNoEventToken)
        if (PinPoint* hole = pinPoint.get()) hole->OnKnotPlaced.Unsubscribe(placed_);
    // Cleared even when the hole is already gone, so a second Dispose does nothing.
    placed_ = engine::kNoEventToken;
}

} // namespace Vornic
