#pragma once
// The popup that shows a booster given to the player: its name and picture,
// and a claim button that closes it.

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "ui/PopupUI.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class UIGiftBoosterPopup : public PopupUI {
    COMPONENT(, UIGiftBoosterPopup)
public:
    engine::Ref<engine::Text> textDesc;
    engine::Ref<engine::Text> textBooster;
    engine::Ref<engine::Image> imgBooster;
    // One picture per booster number.
    std::vector<engine::Sprite> listSprite;
    engine::Ref<engine::Button> btnClaim;

    void Initialize(UIManager* manager) override;
    // Shows the booster of that number (an unknown number shows nothing new).
    void SetBoosterGift(int booster);

    static engine::Prefab Template();
    static void RegisterTemplate();
};
