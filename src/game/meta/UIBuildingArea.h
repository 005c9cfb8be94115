#pragma once
// An area drawn as a room of decorations, one per quest of its chapter
// (`groupAnim`, indexed by quest id). A built decoration stands in the look
// of the option chosen for it; building one grows it in, then sends fly
// stars from its spawn points to the building screen's build button. Options
// are previewed on the decoration's place before the player confirms one.
// The finale and the view replay the built decorations one after another.
//
// Every delayed step is a tween tagged with the area, so disabling the area
// cancels them.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/BuildingQuestSO.h"
#include "meta/DataBuilding.h"
#include "meta/UIBuildingAreaBase.h"

class UIBuildingArea : public UIBuildingAreaBase {
    COMPONENT(, UIBuildingArea)
public:
    // One decoration: its object and the look of each of its options.
    struct BuildingAnim {
        engine::Ref<engine::Image> decoration;
        std::vector<glm::vec4> optionColors;
    };
    struct GroupBuildingAnim {
        std::vector<BuildingAnim> anim;
        std::vector<engine::Ref<engine::RectTransform>> positionSpawnFx;
    };

    // Seconds a decoration takes to grow in.
    static constexpr float kAppearSeconds = 0.6f;
    // Seconds a fly star takes to reach the build button.
    static constexpr float kFlySeconds = 0.6f;
    // Seconds between two decorations of the replay.
    static constexpr float kPreviewStep = 0.25f;
    // Seconds a fly star stays after it landed.
    static constexpr float kStarLinger = 2.0f;

    // Whether the area shows a special chapter; which chapter it shows.
    bool specialArea = false;
    std::int32_t chapterId = 0;
    std::vector<GroupBuildingAnim> groupAnim;
    engine::Ref<engine::GameObject> fx_UnlockChapter;
    float timeShowFx = 2.0f;
    float timeShowFxComplete = 3.0f;

    // Run-time.
    engine::Ref<UIBuilding> uiBuilding;
    bool isSpecial = false;
    std::vector<engine::Ref<engine::GameObject>> listFxFly;

    void Initialize(UIBuilding* uiBuilding, bool isSpecial) override;
    void UnlockNewChapter() override;
    void BuildObject(std::int32_t id, std::int32_t option, std::function<void()> onDone) override;
    void BuildComplete(std::function<void()> onDone) override;
    void ViewComplete(std::function<void()> onDone) override;
    void SetViewObject(std::int32_t idQuest) override;
    void ViewOption(std::int32_t idQuest, std::int32_t idOption) override;
    void CancelViewOption(std::int32_t idQuest) override;

    // The template of a chapter's area.
    static engine::Prefab Template(const DB_ChapterQuest& chapter, bool special);

protected:
    void OnDisable() override;

private:
    // The decoration of a quest id, or null (one log line) when the area
    // has none.
    GroupBuildingAnim* Group(std::int32_t id);
    // Shows the decoration standing in the option's look.
    void Show(GroupBuildingAnim& group, std::int32_t option);
    void HideAll();
    // The built list the area shows: the chapter the screen plays, or for
    // a view the record of this area's chapter.
    std::vector<DataChapter::ObjectUnlock> BuiltList(bool forView) const;
    void Replay(const std::vector<DataChapter::ObjectUnlock>& built, float after, std::function<void()> onDone);
    void FlyStars(GroupBuildingAnim& group);
};
