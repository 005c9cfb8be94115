#pragma once
// A shop list of item cells in three zones by rarity (premium, reward,
// regular); each zone shows only while it holds a cell.

#include <memory>
#include <vector>

#include "core/ItemObjectSO.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CollectionPanel;
class ItemButton;

class ShopScrollView : public engine::Component {
    COMPONENT(, ShopScrollView)
public:
    engine::Prefab btnPrefab;
    engine::Ref<engine::Transform> preniumsZone;
    engine::Ref<engine::Transform> rewardsZone;
    engine::Ref<engine::Transform> regularsZone;
    std::vector<engine::Ref<ItemButton>> listButton;

    // Builds one cell per item, in order, under its rarity's zone; an item
    // of an unknown rarity is logged and gets no cell.
    std::vector<engine::Ref<ItemButton>> OnInit(CollectionPanel* collectionPanel,
                                                const std::vector<std::shared_ptr<Vornic::ItemObjectSO>>& listItemSO);
};
