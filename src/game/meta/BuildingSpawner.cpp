/*
 * Sets up home building for a scene: PlaceInScene registers the templates, creates one object with
 * the spawner and the manager on it, and links the two. The spawner's lists are filled from the
 * chapter tables, and GetAssetReference later indexes them by chapter id.
 */
#include "meta/BuildingSpawner.h"

#include <string>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "meta/BuildingChapters.h"
#include "meta/BuildingManager.h"
#include "meta/UIBuilding.h"
#include "meta/UIBuildingArea.h"
#include "meta/UIBuildingAreaComplete.h"
#include "meta/UIBuildingNewChapter.h"
#include "meta/UIBuildingNewEvent.h"
#include "meta/UIBuildingQuestPopup.h"

const engine::AssetReference* BuildingSpawner::GetAssetReference(std::int32_t chapterId, int chapterKind) const {
    const std::vector<engine::AssetReference>& list = chapterKind != 0 ? referencechaptersSpecial : referencechapters;
    // The negative test comes first because the cast would turn -1 into a huge index. With two
    // chapters, ids 0 and 1 pass and 2 is refused.
    if (chapterId < 0 || static_cast<std::size_t>(chapterId) >= list.size()) {
        engine::Log::Warning("BuildingSpawner: no area for " + std::string(chapterKind != 0 ? "special " : "") +
                             "chapter " + std::to_string(chapterId));
        return nullptr;
    }
    // Points into the list, so it does not survive a change to that list.
    return &list[static_cast<std::size_t>(chapterId)];
}

void BuildingSpawner::RegisterTemplates() {
    auto add = [](engine::Prefab prefab) {
        // Names already registered are skipped, so placing the manager again keeps the existing
        // templates.
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
    };
    for (const DB_ChapterQuest& row : BuildingChapters::Normal().data) add(UIBuildingArea::Template(row, false));
    for (const DB_ChapterQuest& row : BuildingChapters::Special().data) add(UIBuildingArea::Template(row, true));
    add(UIBuilding::Template());
    add(UIBuildingQuestPopup::Template());
    add(UIBuildingNewChapter::Template());
    add(UIBuildingAreaComplete::Template());
    add(UIBuildingNewEvent::Template());
}

std::vector<const char*> BuildingSpawner::PopupNames() {
    return {"UIBuilding", "UIBuildingQuestPopup", "UIBuildingNewChapter", "UIBuildingAreaComplete", "UIBuildingNewEvent"};
}

BuildingManager* BuildingSpawner::PlaceInScene() {
    RegisterTemplates();
    engine::GameObject* root = engine::GameObject::Create("BuildingManager");
    auto* spawner = root->AddComponent<BuildingSpawner>();
    // Appended in table order, so each position equals the chapter id, as GetAssetReference needs;
    // row 1 gives "BuildingChapter/Chapter_1".
    for (const DB_ChapterQuest& row : BuildingChapters::Normal().data)
        spawner->referencechapters.emplace_back("BuildingChapter/Chapter_" + std::to_string(row.id));
    for (const DB_ChapterQuest& row : BuildingChapters::Special().data)
        spawner->referencechaptersSpecial.emplace_back("BuildingChapter/Chapter_special_" + std::to_string(row.id));
    auto* manager = root->AddComponent<BuildingManager>();
    manager->BuildingSpawner = engine::Ref<BuildingSpawner>(spawner);
    return manager;
}
