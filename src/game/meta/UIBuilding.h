#pragma once
// The building screen: the area of the chapter in play (the current special
// chapter while one is played, else the current normal chapter), its
// progress block (name, built count, affordable quests), and the build
// button that opens the quest popup, or the new-chapter popup once the
// chapter is finished. A quest with decoration options slides in the
// options tab, where the player previews each option and confirms one,
// paying its price. The screen also carries the feature's locked look and
// the building tutorial's hand-over points.
//
// It is shown over the main menu (its back button returns there) by the
// home page's building button, with home building switched on.
//
// The next step of the build, new-chapter and completion flows goes to the
// hooks OnStartBuild, OnUnlockNewChapter and OnCompleteChapter when a
// subscriber is set, and runs at once otherwise.
//
// Main thread only.

#include <cstdint>
#include <functional>

#include "engine/assets/Addressables.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/BuildingQuestSO.h"
#include "meta/DataBuilding.h"
#include "meta/UIBuildingAreaBase.h"
#include "ui/PopupUI.h"

class UIBuilding;
class UIBuildingQuestPopup;

// One option row of the options tab.
class BuildingOptionContainer : public engine::Component {
    COMPONENT(, BuildingOptionContainer)
public:
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> objTick;

    void Initialize(class TabBuildingOptions* tab, const DB_BuildingQuest::Option* option);
};

class TabBuildingOptions : public engine::Component {
    COMPONENT(, TabBuildingOptions)
public:
    static constexpr const char* kPlacement = "select_option_building";

    std::vector<engine::Ref<BuildingOptionContainer>> listOption;
    engine::Ref<engine::Button> btnSelectOption;
    engine::Ref<engine::Button> btnCancelOption;
    engine::Ref<engine::Text> txtFree;
    engine::Ref<engine::Text> txtResource;
    engine::Ref<engine::Image> iconResource;
    engine::Ref<engine::GameObject> objResource;

    engine::Ref<::UIBuilding> UIBuilding;
    const DB_BuildingQuest::Option* selectOption = nullptr;
    engine::Ref<BuildingOptionContainer> curSelected;

    void Show(::UIBuilding* screen, const DB_BuildingQuest& quest);
    void Hide();
    void ClickViewOption(BuildingOptionContainer* row, const DB_BuildingQuest::Option* option);
    void OnClickBuildOption();
    void CancelOption();

protected:
    void Start() override;

private:
    void ShowPrice(const DB_BuildingQuest::Option& option);
    std::int32_t questId_ = 0;
    // Options of the quest shown (the table outlives the tab).
    const std::vector<DB_BuildingQuest::Option>* options_ = nullptr;
};

class UIBuilding : public PopupUI {
    COMPONENT(, UIBuilding)
public:
    // Seconds: the quest popup closes after a build; it reopens after the
    // area's build; the completion show starts after the gift.
    static constexpr float kHideQuestPopup = 0.4f;
    static constexpr float kReopenQuestPopup = 1.7f;
    static constexpr float kCompleteDelay = 1.0f;
    static constexpr float kTabSlide = 0.3f;
    static constexpr float kTabHiddenY = -500.0f;
    // The building tutorial's preference while the tutorial is still to show.
    static constexpr int kTutorialToShow = 1;

    engine::Ref<engine::Button> btnBuilding;
    engine::Ref<engine::Button> btnContinueChapter;
    engine::Ref<engine::Button> btn_LockedLevel;
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::GameObject> progressHolder;
    engine::Ref<engine::Text> txtChapter;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::GameObject> noti;
    engine::Ref<engine::Text> txtNoti;
    engine::Ref<engine::GameObject> newChapterHolder;
    engine::Ref<engine::GameObject> comingSoonHolder;
    engine::Ref<engine::Text> txt_UnlockMode;
    engine::Ref<engine::Text> txt_Area1;
    engine::Ref<engine::GameObject> partyS;
    engine::Ref<engine::RectTransform> holderArea;
    engine::Ref<engine::GameObject> objBlock;
    engine::Ref<::TabBuildingOptions> tabBuildingOptions;
    engine::Ref<engine::RectTransform> targetGift;
    engine::Ref<engine::RectTransform> posBtnBuilding;

    const BuildingQuestSO* buildingQuestSO = nullptr;
    const BuildingQuestSO* buildingQuestSpecialSO = nullptr;

    // Run-time.
    engine::Ref<UIBuildingAreaBase> buildingArea;
    engine::AddressablesHandle areaHandle;
    bool isSpecial = false;
    engine::Ref<UIBuildingQuestPopup> buildingQuestPopup;
    const DB_ChapterQuest* cacheChapterQuest = nullptr;
    const DB_BuildingQuest* cacheBuildingQuest = nullptr;
    std::int32_t StateShow = 0;

    // Hooks.
    std::function<void()> OnShowTutorial;
    std::function<void(std::function<void()>)> OnStartBuild;
    std::function<void()> OnFinishBuild;
    std::function<void(std::function<void()>)> OnUnlockNewChapter;
    std::function<void(std::function<void()>)> OnCompleteChapter;
    std::function<void()> OnCompleteChapterDone;
    std::function<void()> OnStartVisualClaimGiftChapter;

    UIBuildingAreaBase* BuildingArea() const { return buildingArea.get(); }

    using PopupUI::Initialize;
    void Initialize(std::function<void()> onDone);
    void SetupButton();
    bool CheckNoti();
    void BuildObject(const DB_ChapterQuest* chapter, const DB_BuildingQuest* quest, bool hasOptions);
    void OnClaimGiftDone();
    void OnSelectOptionView(std::int32_t optionId);
    void SetViewObject();
    void OnSelectOptionBuilding(std::int32_t optionId);
    void CancelBuilding();
    void ShowTabOption(const DB_BuildingQuest& quest);
    float PlayAnimationUnLock();
    void ActiveButton(std::function<void()> onDone);

    void Hide() override;
    void OnClickBuilding();
    void OnClickLocked();
    void OnClickContinue();

    // The table of the chapter in play and its row (null when the table has
    // no row for it: the screen then shows coming soon).
    const BuildingQuestSO* Table() const;
    const DB_ChapterQuest* ChapterRow();
    // The built list of the chapter in play.
    std::vector<DataChapter::ObjectUnlock> Built();
    std::int32_t ChapterId();

    static engine::Prefab Template();
    // The screen shown over the menu and set up for the chapter in play;
    // from the unlock level on, its build button takes the locked look's
    // place. Null when the screen's template is not loaded.
    static UIBuilding* Open();

protected:
    void Start() override;
    void OnDisable() override;

private:
    // A hook's next step, or the step itself when nothing listens.
    static void Next(const std::function<void(std::function<void()>)>& hook, std::function<void()> step);
    void BuildArea(std::int32_t questId, std::int32_t optionId);
    void OpenQuestPopup();
    void ProgressBlock(const DB_ChapterQuest& row);
    void ShowHolders(bool progress, bool newChapter, bool comingSoon);
};
