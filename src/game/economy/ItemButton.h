#pragma once
// One skin cell of the skins shop tab: the skin's picture on a plain or a
// special background, its price button while it is not owned (tapping it
// buys the skin and selects the cell), its lock, its selection frame and its
// equipped mark. Tapping the cell selects it and shows the skin in the
// tab's detail area.

#include <array>
#include <map>
#include <memory>

#include "core/ItemObjectSO.h"
#include "core/ItemType.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CollectionPanel;

class ItemButton : public engine::Component {
    COMPONENT(, ItemButton)
public:
    std::shared_ptr<Vornic::ItemObjectSO> itemObject;
    engine::Ref<engine::Image> imgBG;
    engine::Ref<engine::Image> itemImg;
    engine::Ref<engine::Text> txtPriceGold;
    engine::Ref<engine::Text> txtPriceIAP;
    // The four price buttons, by payment kind (gold, ad, store, limited).
    std::array<engine::Ref<engine::GameObject>, 4> objPrice;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> selectObj;
    engine::Ref<engine::GameObject> usingObj;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> fxBlink;
    engine::Ref<engine::Animator> animator;
    // The cell backgrounds: 0 plain, 1 special.
    std::array<engine::Sprite, 2> bgSprites;
    engine::Ref<CollectionPanel> collectionPanel;
    // The price button of the item's payment.
    int idx = 0;
    // Raised when the cell is tapped, before it selects itself.
    engine::Event<ItemButton*> OnSelectItem;

    // The selected cell of each kind, one across all cells.
    static inline std::map<ItemType, engine::Ref<ItemButton>> btnSelected;

    // Shows the item: its picture, its cell background and price by
    // payment, its price button and lock while it is not owned.
    void SetUp(CollectionPanel* panel, std::shared_ptr<Vornic::ItemObjectSO> item);
    // Shows the price button and the lock while the item is not owned.
    void Refresh();
    // The cell was tapped: the tab deselects the list's other cells, then
    // this one is selected.
    void OnClick();
    // Selects the cell: the kind's earlier selection is dropped and the
    // item is shown in the tab's detail area.
    void OnSelect();
    void OnDeSelect();
    bool CompareID(int id) const { return itemObject && itemObject->ID == id; }
    void ActiveUsingObj(bool active);

private:
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
};
