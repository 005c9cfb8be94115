/*
 * Keeps a knot's colour and starts its spawner on demand, releasing the spawner on destruction.
 */
#include "board/knots/ModelKnot.h"

namespace Vornic {

void ModelKnot::ChangeColor(const glm::vec4& newColor) {
    color = newColor;
    AddressableSpawnGameObject* spawn = spawner.get();
    if (!spawn || spawn->CurrentInstance || spawn->IsSpawning) return;
    if (isActiveAndEnabled()) StartCoroutine(SpawnThenTint());
}

engine::Routine ModelKnot::SpawnThenTint() {
    // The coroutine frame holds its own Ref, so a later change of the field does not affect this
    // run.
    engine::Ref<AddressableSpawnGameObject> spawn = spawner;
    if (!spawn) co_return;
    auto task = spawn->SpawnAsync();
    co_await task;
}

void ModelKnot::OnDestroy() {
    if (spawner) spawner->Release();
}

} // namespace Vornic
