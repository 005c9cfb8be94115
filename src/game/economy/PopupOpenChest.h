#pragma once
// The chest-opening popup: a chest appears and idles; tapping open plays
// its opening, and at the opening's effect event the reward entries fan out
// of the chest, straight up and spread over at most 150 degrees.

#include <string>
#include <vector>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "ui/PopupUI.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class SkeletonGraphic;
class TrackEntry;
struct SkeletonEvent;
} // namespace engine

class ResVisualFxUI;

class PopupOpenChest : public PopupUI {
    COMPONENT(, PopupOpenChest)
public:
    // Entries leave this far apart and reach their place in this time.
    static constexpr float kEntryInterval = 0.15f;
    static constexpr float kEntryMoveTime = 0.5f;
    // The fan never spreads wider than this (degrees).
    static constexpr float kMaxSpread = 150.0f;
    static constexpr float kStraightUp = 90.0f;

    engine::Ref<engine::SkeletonGraphic> skeleton;
    std::string idle = "idle";
    std::string idleOpen = "idle_open";
    std::string open = "open";
    std::string appear = "appear";
    std::string eventPlayFx = "play_fx";
    std::string clip_open = "SFX_Open_Chest";
    engine::Ref<engine::GameObject> fxOpen;
    engine::Ref<engine::Button> buttonOpen;
    engine::Ref<engine::RectTransform> posSpawnRes;
    std::vector<engine::Ref<ResVisualFxUI>> listResVisual;
    engine::Prefab resPrefab;
    // Degrees between two entries, and their distance from the chest.
    float angle = 30.0f;
    float radius = 420.0f;
    std::vector<DataResource> testDataResource;

    // One hidden entry per line at the chest, then the chest appears.
    void Setup(const std::vector<DataResource>& lines);
    void Test();
    void OnClickOpen();
    void ChestOpen();
    void ChestAppear();
    void HandleEvent(engine::TrackEntry* entry, const engine::SkeletonEvent& event);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayThenLoop(const std::string& once, const std::string& looped);
    engine::EventToken eventToken_ = engine::kNoEventToken;
};
