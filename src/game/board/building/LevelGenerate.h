#pragma once
// The board builder of a level controller: turns one level file into the
// board. It lays out the holes, locks and hides the ones the level names,
// hands the grass and limit-move data to their managers, places the columns
// and clamps, frames the board camera, fixes the play area, creates the
// ropes (at most RopesPerFrame per frame) and gives the keys to their ropes
// and clamps. The build runs over several frames and ends with one call of
// its completion action.
//
// Level files can come from downloaded bundles, so every index the level
// carries (locked and hidden holes, key ropes, grass seeds, knot pin groups)
// is checked against the list it names; an index outside it is skipped with
// one log line. A column that stands on no hole is placed and hides nothing.
// Before anything is built the level is held to LevelLimits: what lies off
// the board is skipped, and a level past the limits is refused with one
// line; then no board is built and the completion action is called at once.

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "board/building/BoardTemplates.h"
#include "board/building/FactoryGenerateMap.h"
#include "board/building/IGenerateMap.h"
#include "board/controllers/AbsLevelController.h"
#include "board/controllers/AbsLevelGenerate.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/AssetReference.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/core/Ref.h"
#include "engine/render/Shader.h"
#include "engine/loop/CancellationToken.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Task.h"

// Messages of the level file (level_data/DB_Level.proto).
class DB_Level;

namespace engine {
class Material;
}

namespace Vornic {

class LevelGenerate : public AbsLevelGenerate {
    COMPONENT(Vornic, LevelGenerate)
public:
    // Ropes created before the build waits for the end of the frame.
    static constexpr int RopesPerFrame = 8;
    // How far (board units, on X and on Z) a column may stand from its hole.
    static constexpr float kColumnHoleTolerance = AbsLevelController::kPointTolerance;
    // Room the colour cache is made with (colour ids of one level).
    static constexpr std::size_t kColorCacheRoom = 16;
    // Framing box height and play-area height and margin (board units).
    static constexpr float kFrameHalfHeight = 0.5f;
    static constexpr float kPlayAreaHalfHeight = 5.0f;
    static constexpr float kPlayAreaMargin = 0.5f;

    // The one property block every rope colours its renderer through;
    // created by the first build and kept for the process.
    static inline std::unique_ptr<engine::MaterialPropertyBlock> MaterialBlock;
    // The shader property of the rope colour, "_BaseColor".
    static inline const int colorID = engine::Shader::PropertyToID("_BaseColor");

    // Templates of the board's objects (keys of registered templates). A
    // rope kind without a template of its own, or whose template fails to
    // load, is built from the single-rope template.
    engine::AssetReference AssetReferenceKey{std::string(BoardTemplates::kKey)};
    engine::AssetReference AssetReferenceColumn{std::string(BoardTemplates::kColumn)};
    engine::AssetReference AssetReferenceClamp{std::string(BoardTemplates::kClamp)};
    engine::AssetReference AssetReferenceRope{std::string(BoardTemplates::kRope)};
    engine::AssetReference AssetReferenceMultiRope{std::string(BoardTemplates::kMultiRope)};
    engine::AssetReference AssetReferenceBuddyRope{std::string(BoardTemplates::kBuddyRope)};
    engine::AssetReference AssetReferenceMultiKnotRope{std::string(BoardTemplates::kMultiKnotRope)};
    engine::AssetReference AssetReferenceRopeGeometry{std::string(BoardTemplates::kRopeGeometry)};

    engine::Ref<AbsLevelController> levelController;
    std::unique_ptr<FactoryGenerateMap> fac_generateMap;
    // The hole layout of the current level; none until the first build.
    IGenerateMap* iGenerateMap = nullptr;

    void Initialized(AbsLevelController* controller) override;
    void Clear() override;
    void Dispose() override;
    void GenerateLevel(const DB_Level& levelData, std::function<void()> onDone) override;
    void GenerateMap(const DB_Level& levelData, const engine::Prefab* pinPoint, int& width, int& height) override;

    // The build itself; it stops without calling onDone once the token is cancelled.
    engine::Routine GenerateLevel2Async(DB_Level levelData, std::function<void()> onDone,
                                        engine::CancellationToken token);
    // The rope phase: false when the token was cancelled.
    engine::Task<bool> SpawnRopeAsync(const DB_Level& levelData, const engine::Material* ropeMaterial,
                                      engine::CancellationToken token);

protected:
    // What a mode's builder changes of the classic build:
    // after the holes are laid out (the controller's hole list is set);
    virtual void OnHolesLaidOut(const DB_Level& /*levelData*/) {}
    // ropes created before the build waits for the end of the frame;
    virtual int RopesPerFrameOfMode() const { return RopesPerFrame; }
    // whether a rope kind of the level file is built (a skipped one is logged);
    virtual bool BuildsRopeType(int /*ropeType*/) const { return true; }
    // the colour a rope of that kind is given (palette: its colour id's);
    virtual glm::vec4 RopeColorOf(int /*ropeType*/, const glm::vec4& palette) const { return palette; }
    // the material tried when the equipped skin's fails to load (none: the
    // board is built without ropes), and the warning's text before the key.
    virtual engine::AssetReference FallbackRopeMaterial() const { return {}; }
    virtual const char* MaterialFailedText() const { return "Load rope material failed: "; }

private:
    // Chooses the layout that serves the map id and lets it create the holes.
    void generateMap(const DB_Level& levelData, const engine::Prefab* pinPoint, int& width, int& height);
    // Waits until every started load of the list has finished; false when
    // the token was cancelled meanwhile.
    static engine::Task<bool> WaitLoads(std::vector<engine::AddressablesHandle> handles,
                                        engine::CancellationToken token);
};

} // namespace Vornic
