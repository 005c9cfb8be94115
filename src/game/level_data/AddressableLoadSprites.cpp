/*
 * Collects a label's sprites one by one in a list while a single handle stands for the whole load;
 * Load releases the former handle before it starts, and destruction releases the last.
 */
#include "level_data/AddressableLoadSprites.h"

#include <utility>

#include "engine/core/Ref.h"

void AddressableLoadSprites::Load(std::function<void(bool)> callback) {
    engine::Addressables::ClearBundleCache();
    if (!assetLabelReference || !assetLabelReference->RuntimeKeyIsValid()) {
        if (callback) callback(false);
        return;
    }
    // A second load would otherwise keep the first handle and list the
    // sprites twice.
    Release();
    // Both callbacks hold a Ref and test it, since the load can finish after the component is
    // gone; then nothing is listed and the callback stays uncalled.
    engine::Ref<AddressableLoadSprites> self(this);
    asyncOperationHandleSprite = engine::Addressables::LoadAssetsAsync<engine::Sprite>(
        assetLabelReference->labelString, [self](const engine::Sprite& sprite) {
            if (self) self->ListSprite.push_back(sprite);
        });
    auto answer = [self, callback = std::move(callback)](const engine::AddressablesHandle& handle) {
        if (!self || !callback) return;
        callback(handle.Status() == engine::AsyncOperationStatus::Succeeded);
    };
    asyncOperationHandleSprite.Completed(std::move(answer));
}

void AddressableLoadSprites::Release() {
    if (asyncOperationHandleSprite.IsValid()) engine::Addressables::Release(asyncOperationHandleSprite);
    asyncOperationHandleSprite = {};
    ListSprite.clear();
}

void AddressableLoadSprites::OnDestroy() { Release(); }
