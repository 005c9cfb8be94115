#pragma once
// The popup that introduces a board mechanic at the level it first appears
// on: the picture of that feature (ice knot, bomb knot, rolling door, grass,
// holder layer) and a continue button that closes it.
//
// Main thread only.

#include <vector>

#include "core/EFeature.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "ui/PopupUI.h"

namespace engine {
class Button;
}
class VisualNewItem;

class PopupUnlockNewItem : public PopupUI {
    COMPONENT(, PopupUnlockNewItem)
public:
    std::vector<engine::Ref<VisualNewItem>> visualNewItems;
    engine::Ref<engine::Button> btnContinue;

    void Initialize(UIManager* manager) override;
    // Shows the picture of the feature and hides every other one.
    void ShowFeature(EFeature feature);

    // The popup's template: registered under the popup's class name.
    static engine::Prefab Template();
};
