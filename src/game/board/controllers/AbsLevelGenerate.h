#pragma once
// The base of a controller's board builder, which turns a level file into
// the holes, ropes, knots and mechanic objects of the board.

#include <functional>

#include "board/controllers/ILevelControllerComponent.h"
#include "engine/core/Component.h"
#include "engine/event/Event.h"

// Messages of the level file (level_data/DB_Level.proto).
class DB_Level;

namespace engine {
class Prefab;
class Transform;
} // namespace engine

namespace Vornic {

class AbsLevelGenerate : public engine::Component, public ILevelControllerComponent {
    COMPONENT(Vornic, AbsLevelGenerate)
public:
    // Right after the holes exist and the controller's hole list is set,
    // before locks and removals are applied.
    static inline engine::Event<> OnGenerateMapDone;
    // Right after the last rope is created, before the keys are placed.
    static inline engine::Event<> OnGenerateRopeDone;

    void Setup() override {}
    // Starts building the board of levelData and returns at once; onDone is
    // called exactly once when the build has ended.
    virtual void GenerateLevel(const DB_Level& levelData, std::function<void()> onDone) = 0;
    // Creates the level's holes; width and height are the board's size in
    // board units (0 when no layout takes the map id).
    virtual void GenerateMap(const DB_Level& levelData, const engine::Prefab* pinPoint, int& width, int& height) = 0;

protected:
    AbsLevelGenerate() = default;
};

} // namespace Vornic
