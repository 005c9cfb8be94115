/*
 * Fills a shop list by instantiating btnPrefab under the zone that matches an item's rarity.
 * OnInit first creates the cells and records their buttons in listButton, then checks the parents
 * of those buttons to decide which zones stay visible. The result is a copy of listButton, so
 * changing it leaves the component's own list alone.
 */
#include "shop/ShopScrollView.h"

#include <string>

#include "economy/ItemButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

std::vector<engine::Ref<ItemButton>> ShopScrollView::OnInit(
    CollectionPanel* collectionPanel, const std::vector<std::shared_ptr<Vornic::ItemObjectSO>>& listItemSO) {
    listButton.clear();
    for (const std::shared_ptr<Vornic::ItemObjectSO>& item : listItemSO) {
        if (!item) continue;
        engine::Transform* zone = nullptr;
        switch (item->rareType) {
        case RareType::Regular: zone = regularsZone.get(); break;
        case RareType::Reward: zone = rewardsZone.get(); break;
        case RareType::Premium: zone = preniumsZone.get(); break;
        }
        // This also catches a known rarity whose zone reference is empty, not only a rarity
        // outside the switch.
        if (!zone) {
            engine::Log::Error("ShopScrollView: no zone for item " + std::to_string(item->ID) + " of rarity " +
                               std::to_string(static_cast<int>(item->rareType)));
            continue;
        }
        engine::GameObject* cell = engine::Instantiate(btnPrefab, zone);
        if (!cell) continue;
        cell->SetActive(true);
        auto* button = cell->GetComponent<ItemButton>();
        // The cell already exists at this point, so it is destroyed rather than left in the zone
        // as an entry without a button.
        if (!button) {
            engine::Log::Error("ShopScrollView: the cell template carries no item button");
            engine::Object::Destroy(cell);
            continue;
        }
        listButton.emplace_back(button);
        // The zone may still be hidden from an earlier fill, so it is switched on before SetUp
        // runs on the cell.
        zone->gameObject()->SetActive(true);
        button->SetUp(collectionPanel, item);
    }
    // Visibility follows the real parents of the recorded buttons. With items Regular, Premium,
    // Regular, the regular and premium zones stay on and the reward zone is switched off.
    for (engine::Transform* zone : {regularsZone.get(), rewardsZone.get(), preniumsZone.get()}) {
        if (!zone) continue;
        bool filled = false;
        for (const engine::Ref<ItemButton>& button : listButton)
            if (button && button->gameObject()->transform()->parent() == zone) filled = true;
        zone->gameObject()->SetActive(filled);
    }
    return listButton;
}
