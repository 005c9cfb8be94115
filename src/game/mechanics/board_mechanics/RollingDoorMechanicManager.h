#pragma once
// The rolling door of a classic level: the rows of smallest Z (door at the
// top) or the columns of smallest X (door at the left) are the door's
// stages, first stage first. Whenever the first stage holds no knot (after a
// knot is let go, or a rope has left), the board camera scrolls one unit over
// it, its holes fade, and the next stage is first; stages already empty open
// one after another. The door image leaves when the last stage opens.

#include <optional>
#include <vector>

#include "board/building/PinPoint.h"
#include "board/controllers/LevelController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweener.h"
#include "mechanics/board_mechanics/ERollingDoor.h"

// Messages of the level file (level_data/DB_Level.proto).
class DB_Map;
class UIIngameScreen;
namespace master {
class ObserverValue;
}
namespace Vornic {
class CameraManager;
}

class RollingDoorMechanicManager : public engine::Component {
    COMPONENT(, RollingDoorMechanicManager)
public:
    // Holes whose Z differs by less than this lie in one row (board units).
    static constexpr float kRowTolerance = 0.01f;
    // One stage's scroll of the camera (seconds, linear).
    static constexpr float kScrollSeconds = 0.25f;

    // The stages still to open, first stage first (one list for the game).
    static inline std::vector<std::vector<engine::Ref<Vornic::PinPoint>>> listRowsPinPoint;
    // The level's door (the map's scroll type as it is).
    ERollingDoor typeRolling = ERollingDoor::NONE;
    // The level has a door.
    bool isActiveEvent = false;
    // The listeners are attached; a camera scroll runs.
    bool hasRegisterEvent = false;
    bool isMoveRoll = false;
    // Stages opened in this level.
    int stageCurrent = 0;
    engine::EventToken subMoveKnot = engine::kNoEventToken;
    engine::Ref<Vornic::LevelController> levelController;
    engine::Ref<UIIngameScreen> uiInGameCache;
    engine::Ref<Vornic::CameraManager> cameraManagerCache;
    engine::Tweener tweenMoveCamera;

    // Prepares the level's door once the board is built: no door unless the
    // map has a scroll type and a stage count of at least 1.
    void SetupData(const DB_Map* dataMap, Vornic::LevelController* controller);
    // Opens the first stage when it holds no knot.
    void CheckMoveRollingDoor();
    // Scrolls the camera one stage on, and the play area with it at once.
    void MoveCamera(engine::Camera* camera, ERollingDoor typeMove);
    void SetBounds(Vornic::LevelController* controller, ERollingDoor typeMove);
    void OnKnotPutDown(const master::ObserverValue& value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRopePullBack();
    engine::EventToken ropePullToken_ = engine::kNoEventToken;
    // The camera's coordinate on the scroll axis as the board's fit left it,
    // taken when the first stage opens (nothing moves the camera before).
    std::optional<float> fittedCoordinate_;

    void SetListVisual(Vornic::LevelController* controller, int numberOpen);
};
