#pragma once
// Announces a special chapter that has just become active, with the time
// left in its window.
//
// Main thread only.

#include <cstdint>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/BuildingQuestSO.h"
#include "ui/PopupUI.h"

class UIBuildingNewEvent : public PopupUI {
    COMPONENT(, UIBuildingNewEvent)
public:
    const BuildingQuestSO* buildingQuest = nullptr;
    engine::Ref<engine::Text> txtChapter;
    engine::Ref<engine::Text> txtDes;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Image> imgChapter;
    engine::Ref<engine::Button> btnContinue;
    std::int64_t startTimeEvent = 0;
    std::int64_t endTimeEvent = 0;

    void Setup(std::int32_t chapterID, std::int64_t startTime, std::int64_t endTime);
    void ClickGo();

    static engine::Prefab Template();

protected:
    void Start() override;
    void Update() override;
};
