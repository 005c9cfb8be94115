#pragma once
// The picture of one building chapter, placed in the building screen or in
// the story views: it shows the decorations built so far, plays the build of
// a new one, previews decoration options and replays the whole chapter.

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

class UIBuilding;

class UIBuildingAreaBase : public engine::Component {
public:
    virtual void Initialize(UIBuilding* uiBuilding, bool isSpecial) = 0;
    virtual void UnlockNewChapter() = 0;
    virtual void BuildObject(std::int32_t id, std::int32_t option, std::function<void()> onDone) = 0;
    virtual void BuildComplete(std::function<void()> onDone) = 0;
    virtual void ViewComplete(std::function<void()> onDone) = 0;
    virtual void SetViewObject(std::int32_t idQuest) = 0;
    virtual void ViewOption(std::int32_t idQuest, std::int32_t idOption) = 0;
    virtual void CancelViewOption(std::int32_t idQuest) = 0;
};
