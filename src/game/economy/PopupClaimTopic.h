#pragma once
// The topic-complete popup: the completed topic's row and its prize, which
// is granted as the popup opens, with the tick and reward marks growing in.

#include "economy/CollectionTopicData.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/PopupUI.h"

namespace engine {
class ParticleSystem;
}
class ItemCollection;
class ResUI;

class PopupClaimTopic : public PopupUI {
    COMPONENT(, PopupClaimTopic)
public:
    engine::Ref<ItemCollection> itemCollection;
    engine::Ref<ResUI> resUI;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Image> imgFill;
    engine::Ref<engine::GameObject> objProcess;
    engine::Ref<engine::GameObject> objTick;
    engine::Ref<engine::GameObject> objReward;
    engine::Ref<engine::ParticleSystem> fxStarFw;
    CollectionTopicData collectionTopicData;

    void Initialize(UIManager* manager) override;
    // Shows the topic, marks its prize taken and grants it, then animates.
    void SetUp(CollectionTopic topic);
    void OnClickClose() override;

    static engine::Prefab Template();
};
