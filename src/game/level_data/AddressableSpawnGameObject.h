#pragma once
// Builds one object template of the addressable assets under a holder on
// request (a knot model, a skin preview) and gives it back again. Callers
// that ask while the instance is being built share that one build; an
// instance that arrives after the spawner was destroyed or released is
// released at once.
//
// Main thread only.

#include <memory>
#include <optional>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/loop/Task.h"

class AddressableSpawnGameObject : public engine::Component {
    COMPONENT(, AddressableSpawnGameObject)
public:
    std::optional<engine::AssetReference> _prefab;
    engine::Ref<engine::Transform> _holder;
    // The spawned object, or none.
    engine::Ref<engine::GameObject> CurrentInstance;
    bool IsSpawning = false;
    bool isDestroyed = false;

    // The instance: at once when it exists, else when the (shared) build
    // ends; none when the template is missing or the build failed.
    engine::Task<engine::GameObject*> SpawnAsync();
    // Gives the instance back; a build still running is given up, and its
    // waiters receive none.
    void Release();

protected:
    void OnDestroy() override;

private:
    // One build, shared by every caller that waits for it.
    struct SpawnState {
        bool done = false;
        engine::Ref<engine::GameObject> result;
        engine::AddressablesHandle handle;
    };
    std::shared_ptr<SpawnState> StartSpawn();
    static engine::Task<engine::GameObject*> AwaitSpawn(std::shared_ptr<SpawnState> state);

    std::shared_ptr<SpawnState> _spawnTask;
    // The handle that built CurrentInstance.
    engine::AddressablesHandle instanceHandle_;
};
