#pragma once
// One skin cell of the skins shop tab: the skin's price button while it is
// not owned, its lock, its selection frame and its equipped mark. The cell
// shows its state and takes part in the tab's selection; it is not set up
// from an item and takes no purchase clicks.

#include <array>
#include <map>
#include <memory>

#include "core/ItemObjectSO.h"
#include "core/ItemType.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

class CollectionPanel;

class ItemButton : public engine::Component {
    COMPONENT(, ItemButton)
public:
    std::shared_ptr<Vornic::ItemObjectSO> itemObject;
    // The four price buttons, by payment kind (gold, ad, store, limited).
    std::array<engine::Ref<engine::GameObject>, 4> objPrice;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> selectObj;
    engine::Ref<engine::GameObject> usingObj;
    engine::Ref<engine::Animator> animator;
    engine::Ref<CollectionPanel> collectionPanel;
    // The price button of the item's payment.
    int idx = 0;

    // The selected cell of each kind, one across all cells.
    static inline std::map<ItemType, engine::Ref<ItemButton>> btnSelected;

    // Remembers the item and its panel, then shows the cell's price and lock.
    void SetUp(CollectionPanel* panel, std::shared_ptr<Vornic::ItemObjectSO> item);
    // Shows the price button and the lock while the item is not owned.
    void Refresh();
    // Selects the cell: the kind's earlier selection is dropped and the
    // item is shown in the tab's detail area.
    void OnSelect();
    void OnDeSelect();
    bool CompareID(int id) const { return itemObject && itemObject->ID == id; }
    void ActiveUsingObj(bool active);

private:
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
};
