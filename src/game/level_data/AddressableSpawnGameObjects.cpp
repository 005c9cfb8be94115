/*
 * Starts one asynchronous instantiation per group and counts the completions down to a single
 * onCompleted call. Each callback carries the token of its own Spawn, so Release, which cancels
 * that token, keeps late results out of the groups. checkAddressables bars a second Spawn until
 * Release clears it.
 */
#include "level_data/AddressableSpawnGameObjects.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/Log.h"

void AddressableSpawnGameObjects::Spawn(std::function<void()> onDone) {
    if (checkAddressables) return;
    checkAddressables = true;
    onCompleted = std::move(onDone);
    cts = engine::CancellationToken();
    const engine::CancellationToken token = *cts;
    engine::Ref<AddressableSpawnGameObjects> self(this);
    auto allDone = [self, token] {
        if (!self || token.IsCancellationRequested()) return;
        if (self->onCompleted) self->onCompleted();
        engine::Log::Info("Groups spawned Complete");
    };
    if (Groups.empty()) {
        allDone();
        return;
    }
    // Shared by the callbacks. Failed builds lower it too, so with three groups the third
    // completion calls allDone, in whatever order they end.
    auto remaining = std::make_shared<std::size_t>(Groups.size());
    for (std::size_t i = 0; i < Groups.size(); ++i) {
        Group& group = Groups[i];
        group.asyncOperationHandleGameObject =
            engine::Addressables::InstantiateAsync(group.ReferenceGameObject, group.holder.get());
        group.asyncOperationHandleGameObject.Completed(
            [self, token, i, remaining, allDone](const engine::AddressablesHandle& handle) {
                // Groups is public and may have shrunk since the spawn began, hence the test of i.
                const bool kept = self && !token.IsCancellationRequested() && i < self->Groups.size() &&
                                  handle.Status() == engine::AsyncOperationStatus::Succeeded;
                if (kept) {
                    self->Groups[i].CurrentObject = handle.Instance();
                } else {
                    engine::Addressables::ReleaseInstance(handle);
                }
                if (--*remaining == 0) allDone();
            });
    }
}

void AddressableSpawnGameObjects::Release() {
    // Cancelled before the handles are released, so a completion arriving from here on is not
    // stored.
    if (cts) cts->Cancel();
    cts.reset();
    // Spawned instances and builds still running alike: a running build
    // given back here builds nothing.
    for (Group& group : Groups) {
        if (group.asyncOperationHandleGameObject.IsValid())
            engine::Addressables::ReleaseInstance(group.asyncOperationHandleGameObject);
        group.asyncOperationHandleGameObject = {};
        group.CurrentObject = nullptr;
    }
    checkAddressables = false;
}

void AddressableSpawnGameObjects::OnDestroy() { Release(); }
