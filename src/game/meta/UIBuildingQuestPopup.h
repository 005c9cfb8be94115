#pragma once
// The quest popup of the building screen: the quests of the current group
// of the chapter in play, each with its cost in hammers and a build button,
// the chapter's progress and the chest of the chapter gift. A build pays
// the quest (at once when it has no options), flies hammer icons from the
// counter to the quest and hands over to the building screen, which plays
// the decoration and reopens the popup; the reopened popup ticks the built
// quest off and moves on. The last quest brings the chest, which fans the
// gift out; the claim sends it to the building screen.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/BuildingQuestContainer.h"
#include "meta/BuildingQuestSO.h"
#include "ui/PopupUI.h"

class UIBuilding;

class UIBuildingQuestPopup : public PopupUI {
    COMPONENT(, UIBuildingQuestPopup)
public:
    static constexpr float kFanCap = 150.0f;
    static constexpr float kMaxIconGap = 0.08f;
    static constexpr float kIconFlySeconds = 0.4f;
    static constexpr float kAfterIcons = 0.1f;

    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::RectTransform> questHolder;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::GameObject> objBlock;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::RectTransform> fxFly;
    engine::Ref<engine::RectTransform> chest;
    engine::Ref<engine::RectTransform> targetJum;
    std::vector<engine::Ref<engine::RectTransform>> giftEntries;
    float angle = 40.0f;
    float radius = 260.0f;

    std::vector<engine::Ref<BuildingQuestContainer>> listQuest;
    std::int32_t currentGroupQuest = -1;
    const DB_ChapterQuest* chapterQuest = nullptr;
    std::vector<const DB_BuildingQuest*> listBuildingQuest;
    engine::Ref<::UIBuilding> uiBuilding;
    int cacheHammerAmount = 0;
    bool isSpecial = false;

    void SetUp(::UIBuilding* screen, bool special);
    BuildingQuestContainer* questContainerTut() const;
    void Show(std::function<void()> onClose) override;
    void Hide() override;
    void OnClaimGift();
    void OnClickBuild(BuildingQuestContainer* item);

    // Seconds between two flying icons for a cost of n.
    static float IconGap(int n);
    // The angles (degrees) the gift entries land at.
    static std::vector<float> FanAngles(int n, float angle);

    static engine::Prefab Template();

protected:
    void Start() override;
    void OnDisable() override;

private:
    std::vector<DataChapter::ObjectUnlock> Built() const;
    void Fill(const std::vector<const DB_BuildingQuest*>& quests);
    void Build(BuildingQuestContainer* item);
    void VisualFly(BuildingQuestContainer* item, std::function<void()> onDone);
    void VisualClaimGift();
    void ShowProgress(int shown, int total);
};
