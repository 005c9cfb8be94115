#include "level_data/AddressableSpawnGameObject.h"

#include <utility>

#include "engine/loop/Routine.h"

engine::Task<engine::GameObject*> AddressableSpawnGameObject::SpawnAsync() {
    if (CurrentInstance) {
        auto ready = std::make_shared<SpawnState>();
        ready->done = true;
        ready->result = CurrentInstance;
        return AwaitSpawn(std::move(ready));
    }
    if (!IsSpawning) {
        IsSpawning = true;
        _spawnTask = StartSpawn();
    }
    return AwaitSpawn(_spawnTask);
}

std::shared_ptr<AddressableSpawnGameObject::SpawnState> AddressableSpawnGameObject::StartSpawn() {
    auto state = std::make_shared<SpawnState>();
    if (!_prefab || !_prefab->RuntimeKeyIsValid()) {
        state->done = true;
        IsSpawning = false;
        return state;
    }
    state->handle = engine::Addressables::InstantiateAsync(*_prefab, _holder.get());
    engine::Ref<AddressableSpawnGameObject> self(this);
    // The callback holds the state weakly: the state holds the handle, and a
    // load that never ends must not keep the two alive for each other.
    state->handle.Completed([self, weak = std::weak_ptr<SpawnState>(state)](const engine::AddressablesHandle& handle) {
        const std::shared_ptr<SpawnState> waiting = weak.lock();
        if (waiting) waiting->done = true;
        // The spawner is gone: nobody owns the new instance.
        if (!self || self->isDestroyed) {
            engine::Addressables::ReleaseInstance(handle);
            return;
        }
        self->IsSpawning = false;
        if (handle.Status() != engine::AsyncOperationStatus::Succeeded || !handle.Instance()) {
            engine::Addressables::ReleaseInstance(handle);
            return;
        }
        // An earlier instance destroyed by someone else still holds its handle.
        if (self->instanceHandle_.IsValid()) engine::Addressables::ReleaseInstance(self->instanceHandle_);
        self->instanceHandle_ = handle;
        self->CurrentInstance = handle.Instance();
        if (waiting) waiting->result = self->CurrentInstance;
    });
    return state;
}

engine::Task<engine::GameObject*> AddressableSpawnGameObject::AwaitSpawn(std::shared_ptr<SpawnState> state) {
    if (!state->done) {
        engine::WaitUntil finished([state] { return state->done; });
        co_await finished;
    }
    co_return state->result.get();
}

void AddressableSpawnGameObject::Release() {
    if (instanceHandle_.IsValid()) engine::Addressables::ReleaseInstance(instanceHandle_);
    instanceHandle_ = {};
    CurrentInstance = nullptr;
    // A build still running would otherwise deliver an instance nobody asked
    // for any more; it is given up here and builds nothing.
    if (_spawnTask && !_spawnTask->done) {
        if (_spawnTask->handle.IsValid()) engine::Addressables::ReleaseInstance(_spawnTask->handle);
        _spawnTask->done = true;
    }
    _spawnTask.reset();
    IsSpawning = false;
}

void AddressableSpawnGameObject::OnDestroy() {
    isDestroyed = true;
    if (instanceHandle_.IsValid()) engine::Addressables::ReleaseInstance(instanceHandle_);
    instanceHandle_ = {};
    CurrentInstance = nullptr;
}
