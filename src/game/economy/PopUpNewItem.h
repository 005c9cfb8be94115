#pragma once
// The popup that announces a newly owned item (a skin, a background, an
// avatar): its picture under the header "NEW <KIND> UNLOCKED". Continue
// closes it; use equips the item first.

#include <memory>
#include <string>

#include "core/ItemObjectSO.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

namespace engine {
class ParticleSystem;
}
class CollectionPanel;

class PopUpNewItem : public PopupUI {
    COMPONENT(, PopUpNewItem)
public:
    engine::Ref<engine::Button> btnUse;
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Image> imgItem;
    // The frame around the picture, shown for backgrounds.
    engine::Ref<engine::GameObject> frame;
    engine::Ref<engine::ParticleSystem> fxSparkle;
    engine::Ref<engine::Text> txtHeader;
    std::shared_ptr<Vornic::ItemObjectSO> itemObject;
    engine::Ref<CollectionPanel> collectionPanel;

    // "NEW " + the item kind in capitals + " UNLOCKED".
    static std::string Header(const Vornic::ItemObjectSO& item);

    void Initialize(UIManager* manager) override;
    // Plays the sparkle.
    void Show(std::function<void()> onClose) override;
    // Shows the item's picture and header.
    PopUpNewItem* SetInformation(const std::shared_ptr<Vornic::ItemObjectSO>& item);
    PopUpNewItem* SetTitle(const std::string& text);
    // Closes the popup.
    void OnContinue();
    // Equips the shown item, then closes the popup.
    void OnUse();

    // The popup's template: registered under the popup's class name.
    static engine::Prefab Template();
};
