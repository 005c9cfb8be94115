#pragma once
// The door image of the in-level screen on a rolling-door level: the top
// door or the left door is shown while the level's door stages remain, and
// slides away when the last stage opens.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "mechanics/board_mechanics/ERollingDoor.h"

#include <glm/vec2.hpp>

// Messages of the level file (level_data/DB_Level.proto).
class DB_Map;

class RollingDoorUI : public engine::Component {
    COMPONENT(, RollingDoorUI)
public:
    // The door first draws back this far (canvas units) before it slides out.
    static constexpr float kPullBack = 100.0f;
    static constexpr float kPullBackSeconds = 0.25f;
    static constexpr float kSlideOutSeconds = 0.6f;

    engine::Ref<engine::RectTransform> _rectImgTop;
    engine::Ref<engine::RectTransform> _rectImgLeft;
    glm::vec2 posRectImgTopCache{0.0f};
    glm::vec2 posRectImgLeftCache{0.0f};
    ERollingDoor TypeRoll = ERollingDoor::NONE;

    // Shows the door of the level's map (none without a map or a door) and
    // answers whether the level has one.
    bool SetupVisual(const DB_Map* dataMap, ERollingDoor& typeRoll);
    // Slides the door of that type off the screen.
    void MoveRollingDoorUI(ERollingDoor typeRoll);
    // Both doors back where they stood at creation.
    void ResetPositions();

protected:
    void Awake() override;
    // Developer keys: A slides the left door away, B brings both doors back.
    void Update() override;
    void OnDisable() override;
};
