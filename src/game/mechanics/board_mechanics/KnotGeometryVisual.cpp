/*
 * Switches a knot shape between its locked and unlocked art, and paints its model and renderers in
 * a given colour.
 */
#include "mechanics/board_mechanics/KnotGeometryVisual.h"

#include "board/knots/ModelKnot.h"
#include "engine/render/Material.h"
#include "engine/render/ShownColor.h"

void KnotGeometryVisual::ChangeLockVisual(bool isLock) {
    for (auto& object : _objsLock)
        if (object) object->SetActive(isLock);
    for (auto& object : _objUnlock)
        if (object) object->SetActive(!isLock);
}

void KnotGeometryVisual::ChangeColor(const glm::vec4& color) {
    // Looked up on first use and then kept.
    if (!modelKnot) modelKnot = GetComponent<Vornic::ModelKnot>();
    Vornic::ModelKnot* model = modelKnot.get();
    if (!model) return;
    model->ChangeColor(color);
    for (auto& renderer : Renderers) {
        if (!renderer) continue;
        // Taken by reference, so the copy made below replaces the renderer's own entry; a plain
        // loop variable would leave the shared material in place.
        for (auto& material : renderer->materials) {
            if (!material) continue;
            // A material of its own, so other knots of the same shape keep their colour.
            material = std::make_shared<engine::Material>(*material);
            material->SetColor(engine::kColorProperty, color);
        }
    }
}
