#pragma once
// Loads every sprite of an addressable label into a list, and gives them
// back again.
//
// Main thread only.

#include <functional>
#include <optional>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/assets/AssetLabelReference.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"

class AddressableLoadSprites : public engine::Component {
    COMPONENT(, AddressableLoadSprites)
public:
    std::optional<engine::AssetLabelReference> assetLabelReference;
    engine::AddressablesHandle asyncOperationHandleSprite;
    // The sprites loaded so far, in the label's order.
    std::vector<engine::Sprite> ListSprite;

    // Clears the device's downloaded-bundle cache and loads the label's
    // sprites; callback(true) once all have loaded, callback(false) when the
    // label is missing or the load failed. A load of its own replaces an
    // earlier one.
    void Load(std::function<void(bool)> callback);
    void Release();

protected:
    void OnDestroy() override;
};
