/*
 * Colours a knot's spawned visual part and swaps the materials of its renderers. A colour request
 * is stored before anything else, then goes straight to the present instance or to a coroutine
 * that spawns one and tints it with whatever colour is stored by then.
 */
#include "board/knots/ModelKnot.h"

#include "board/knots/ModelKnotContainer.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Vornic {

void ModelKnot::ChangeColor(const glm::vec4& newColor) {
    color = newColor;
    AddressableSpawnGameObject* spawn = spawner.get();
    if (!spawn) return;
    if (spawn->CurrentInstance) {
        Tint(spawn->CurrentInstance.get());
        return;
    }
    // SpawnThenTint reads color only after its wait, so a request made meanwhile needs no second
    // coroutine.
    if (spawn->IsSpawning) return;
    if (isActiveAndEnabled()) StartCoroutine(SpawnThenTint());
}

engine::Routine ModelKnot::SpawnThenTint() {
    engine::Ref<AddressableSpawnGameObject> spawn = spawner;
    if (!spawn) co_return;
    auto task = spawn->SpawnAsync();
    engine::GameObject* instance = co_await task;
    // The spawner may have released the instance while the build ran.
    if (instance && spawn && spawn->CurrentInstance.get() == instance) Tint(instance);
}

void ModelKnot::Tint(engine::GameObject* instance) const {
    if (!instance) return;
    if (auto* container = instance->GetComponentInChildren<ModelKnotContainer>(true)) container->ChangeColor(color);
}

void ModelKnot::ChangeMaterial(const std::shared_ptr<engine::Material>& mat) {
    if (!mat) return;
    for (engine::MeshRenderer* renderer : gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        for (std::shared_ptr<engine::Material>& slot : renderer->materials) {
            // The outline is read before the slot is overwritten. An empty slot counts as not
            // outlined and gets width 0.
            const bool outlined = slot && slot->GetFloat(kUseOutline) > 0.0f;
            auto copy = std::make_shared<engine::Material>(*mat);
            copy->SetInt(kOutlineWidth, outlined ? slot->GetInt(kOutlineWidth) : 0);
            slot = std::move(copy);
        }
    }
}

void ModelKnot::OnDestroy() {
    if (spawner) spawner->Release();
}

} // namespace Vornic
