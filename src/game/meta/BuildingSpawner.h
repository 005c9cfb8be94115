#pragma once
// Turns a chapter id and kind (0 normal, else special) into the template of
// that chapter's area ("BuildingChapter/Chapter_{0}" and
// "BuildingChapter/Chapter_special_{0}"), and places the building manager
// with its spawner in the game scene.
//
// Main thread only.

#include <cstdint>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/core/Component.h"

class BuildingManager;

class BuildingSpawner : public engine::Component {
    COMPONENT(, BuildingSpawner)
public:
    std::vector<engine::AssetReference> referencechapters;
    std::vector<engine::AssetReference> referencechaptersSpecial;

    // The template of the chapter, or null (one log line) for an id beyond
    // the spawner's lists.
    const engine::AssetReference* GetAssetReference(std::int32_t chapterId, int chapterKind) const;

    // Registers the area templates and the building popups' templates.
    static void RegisterTemplates();
    // The names of the building popups for the UI manager's table.
    static std::vector<const char*> PopupNames();
    // The manager and its spawner, as the scene places them.
    static BuildingManager* PlaceInScene();
};
