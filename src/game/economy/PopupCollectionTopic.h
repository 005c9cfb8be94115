#pragma once
// The topic popup: the topic's card cells (owned ones lit), its progress
// and its prize with the prize button; a tapped card is shown enlarged over
// a dim panel until a tap on the panel returns it.

#include <vector>

#include "core/DataResource.h"
#include "economy/CollectionTopicData.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class CollectionCardUI;
class ResUI;

class PopupCollectionTopic : public PopupUI {
    COMPONENT(, PopupCollectionTopic)
public:
    static constexpr const char* kToastPrizeTaken = "This prize is rewarded";
    // The enlarged card's moves (seconds) and scales.
    static constexpr float kDimAlpha = 0.95f;
    static constexpr float kDimFadeTime = 0.2f;
    static constexpr float kGrowScale = 2.15f;
    static constexpr float kGrowTime = 0.3f;
    static constexpr float kSettleScale = 2.0f;
    static constexpr float kSettleTime = 0.1f;
    static constexpr float kMoveTime = 0.3f;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnPrize;
    engine::Prefab collectionCardUIPrefab;
    engine::Ref<engine::RectTransform> holderCollectionCard;
    engine::Ref<engine::Image> panelShowItem;
    engine::Ref<engine::Image> imgFillProcess;
    engine::Ref<engine::Text> txtProcess;
    engine::Ref<engine::Text> txtTopicName;
    engine::Ref<ResUI> resUi;
    engine::Ref<engine::GameObject> processObj;
    engine::Ref<engine::GameObject> tickObj;
    std::vector<engine::Ref<CollectionCardUI>> collectionCardUIs;
    CollectionTopicData collectionTopicData;
    DataResource dataResource;
    engine::Ref<CollectionCardUI> currentCollectionCard;
    bool tweenShow = false;
    bool tweenHide = false;

    void Initialize(UIManager* manager) override;
    // The topic's cells (their new marks cleared) and progress.
    void SetUp(CollectionTopic topic);
    void SetUp(const DataResource& prize);
    void ShowPanelItem(CollectionCardUI* cell);
    void HidePanelItem();
    void OnGetPrize();
    void CloseButton();

    static engine::Prefab Template();
};
