#pragma once
// The game scene, put together in code the way the scene editor would: the
// hole pool with its hole template, the data manager with the skin
// catalogues, the board camera, and the classic level controller with its
// five parts. The app, the automatic player and the end-to-end tests all
// start from it.

#include "engine/core/LayerMask.h"

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Vornic {
class CameraManager;
class LevelController;
class LevelGenerate;
class LevelHandleFreeRope;
class LevelHandleSelect;
class PoolManager;
} // namespace Vornic

class DataManager;

class GameScene {
public:
    GameScene() = delete;

    // The physics layers of the hole colliders and of the knot pick colliders.
    static int PinLayer() { return engine::LayerMask::NameToLayer("Pin"); }
    static int KnotLayer() { return engine::LayerMask::NameToLayer("Knot"); }
    // Hole and knot pick radii (board units; holes are one unit apart).
    static constexpr float kHoleRadius = 0.3f;
    static constexpr float kKnotRadius = 0.35f;
    // Height of the board camera above the board.
    static constexpr float kCameraHeight = 20.0f;

    struct Board {
        engine::GameObject* root = nullptr;
        DataManager* data = nullptr;
        Vornic::PoolManager* pools = nullptr;
        Vornic::CameraManager* cameras = nullptr;
        engine::Camera* camera = nullptr;
        Vornic::LevelController* controller = nullptr;
        Vornic::LevelGenerate* builder = nullptr;
        Vornic::LevelHandleSelect* input = nullptr;
        Vornic::LevelHandleFreeRope* freeRope = nullptr;
    };

    // Builds the board half of the game scene and initialises the classic
    // controller. Needs the preferences open (the data manager reads them).
    static Board BuildBoard();

    // The rope colour palette by colour id.
    static void FillRopePalette(Vornic::LevelController& controller);
};
