#pragma once
// One topic row of the collection tab (also shown in the topic-complete
// popup): the topic's picture and name, its progress, its prize and its
// count of new cards; a tap opens the topic.

#include "economy/CollectionTopicData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemCollection : public engine::Component {
    COMPONENT(, ItemCollection)
public:
    engine::Ref<engine::Button> btnItem;
    engine::Ref<engine::Text> txtProcess;
    engine::Ref<engine::Text> txtItemName;
    engine::Ref<engine::Image> imageItem;
    engine::Ref<engine::Image> imagePrize;
    engine::Ref<engine::Image> imageFillProcess;
    engine::Ref<engine::Text> txtPrize;
    engine::Ref<engine::Text> txtNumNew;
    engine::Ref<engine::GameObject> imgNew;
    engine::Ref<engine::GameObject> doneObj;
    engine::Ref<engine::GameObject> processObj;
    CollectionTopicData collectionTopicData;

    engine::Button* ButtonItem() const { return btnItem.get(); }

    // Shows the topic and makes the row's button open it.
    void Intialize(const CollectionTopicData& topic);
    void CheckProcess();
    // The topic's cards marked new, shown on the badge.
    int CountNewCard();
    // Opens the topic popup; its closing recounts the new cards.
    void ClickOpenCardCollection();
    // Shows the topic prize in the gift popup (nothing granted).
    void OnGetPrize();

    // The prize text: "x{0}" for a booster, else the amount with separators.
    static std::string PrizeText(const DataResource& prize);
};
