#pragma once
// The popup of a finished chapter: it presents the next chapter of the story
// and unlocks it, or says that more chapters are coming when the chapter in
// play is the last one (or beyond the table).
//
// Main thread only.

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/BuildingQuestSO.h"
#include "ui/PopupUI.h"

class UIBuildingNewChapter : public PopupUI {
    COMPONENT(, UIBuildingNewChapter)
public:
    engine::Ref<engine::Button> btnUnlock;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtChapterName;
    engine::Ref<engine::GameObject> objNewChapter;
    engine::Ref<engine::GameObject> objComingSoon;
    engine::Ref<engine::Image> imgChapter;
    engine::Ref<engine::Text> txt_des;
    engine::Ref<engine::Text> txt_commingSoon;
    engine::Ref<engine::Text> txtTitle;
    const BuildingQuestSO* buildingQuest = nullptr;
    // Runs once after an unlock has closed the popup.
    std::function<void()> OnUnlockNewChapter;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void Hide() override;
    void OnUnlockChapter();
    void OnOnClickClose();
    void Setup(std::function<void()> callback) { OnUnlockNewChapter = std::move(callback); }

    static engine::Prefab Template();

protected:
    void OnDisable() override;
};
