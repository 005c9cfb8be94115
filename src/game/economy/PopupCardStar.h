#pragma once
// The star shop: the player's stars and the chest rows bought with them.

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class ChestStarRow;

class PopupCardStar : public PopupUI {
    COMPONENT(, PopupCardStar)
public:
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtStar;
    std::vector<engine::Ref<ChestStarRow>> chestRows;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void OnClickClose() override;
    // Writes the stars.
    void SetNumStar();

    static engine::Prefab Template();
};
