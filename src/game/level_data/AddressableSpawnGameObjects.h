#pragma once
// Builds a set of object templates of the addressable assets, each under its
// own holder, all at once (the art of an event popup), and gives them back
// again. A second Spawn before Release does nothing.
//
// Main thread only.

#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/loop/CancellationToken.h"

class AddressableSpawnGameObjects : public engine::Component {
    COMPONENT(, AddressableSpawnGameObjects)
public:
    struct Group {
        engine::AssetReference ReferenceGameObject;
        engine::Ref<engine::Transform> holder;
        // The spawned object, or none.
        engine::Ref<engine::GameObject> CurrentObject;
        engine::AddressablesHandle asyncOperationHandleGameObject;
    };

    // True from a Spawn until a Release.
    bool checkAddressables = false;
    std::vector<Group> Groups;
    std::function<void()> onCompleted;
    // Of the running spawn; none before the first one and after a release.
    std::optional<engine::CancellationToken> cts;

    // Starts building every group; onDone runs once all have finished
    // (a group that failed stays empty). Returns at once.
    void Spawn(std::function<void()> onDone);
    // Gives every instance back, and gives up the builds still running
    // (their onDone does not run); a later Spawn builds again.
    void Release();

protected:
    void OnDestroy() override;
};
