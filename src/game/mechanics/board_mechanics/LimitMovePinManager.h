#pragma once
// The limit-move regions of a level: groups of holes that fence the knots
// starting in them. A fenced knot may only be dragged inside its group's
// area (the point it follows is clamped into the area, and a drag that
// leaves the area sends it back to where the drag began); a knot of no
// group cannot be dropped with all its attachment points over fenced cells.
// Each group is outlined by tile pieces on its holes.
//
// The board builder hands it the level's groups once the holes exist; it
// sets itself up when the ropes are done. The holes are laid out on a grid
// in the XZ plane: the column from world X, the row from world Z.

#include <cstddef>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "board/building/BoardTemplates.h"
#include "board/building/PinPoint.h"
#include "core/RectRegion.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

// Messages of the level file (level_data/DB_Level.proto).
class DB_LimitMove;

namespace Vornic {
class AbsLevelController;
class KnotBase;
} // namespace Vornic

namespace engine {
class Transform;
}

class LimitMovePinManager : public Singleton<LimitMovePinManager> {
    COMPONENT(, LimitMovePinManager)
public:
    using Group = std::vector<engine::Ref<Vornic::PinPoint>>;

    // The classic level controller whose hole list the regions index.
    engine::Ref<Vornic::AbsLevelController> levelController;
    // The level's groups in file order; each holds its holes in the order
    // the group lists them.
    std::vector<Group> pinPointsMoveList;
    // The hole at the grid's smallest column and row (none when that cell is empty).
    engine::Ref<Vornic::PinPoint> pinOrigin;
    // World distance between neighbouring grid cells: the hole spacing.
    float cellSize = Vornic::BoardTemplates::kHoleSpacing;
    bool showDebugLog = true;
    // Inset of a fenced box on each side, so a knot stays clear of the fence.
    float areaMarginX = 0.3f;
    float areaMarginZ = 0.12f;
    bool enableAreaShrink = true;
    // The board is flipped (an odd number of flip-board uses this level).
    bool isSuffled = false;
    // Each fenced knot with the index of the group it started in.
    std::vector<std::pair<engine::Ref<Vornic::KnotBase>, std::size_t>> knotToLimitRegion;
    // The level has at least one group.
    bool isActive = false;
    // Every active hole's grid position as first computed for the level.
    std::vector<std::pair<engine::Ref<Vornic::PinPoint>, glm::ivec2>> originalGridPositions;

    // The manager of the loaded scene, or none; never makes one.
    static LimitMovePinManager* Current() { return _instance.get(); }

    // One group per entry of the level's regions, made of the listed holes
    // of the hole list. An index outside the hole list is logged and left out.
    void SetListPinPointsMove(const DB_LimitMove& data, const std::vector<engine::Ref<Vornic::PinPoint>>& listPins);

    // Every point lies over a hole of some group (true for no points).
    bool IsPositionInAnyLimitRegion(const std::vector<engine::Transform*>& listAtt);
    bool IsPositionInAnyLimitRegion(const glm::vec3& worldPos);
    // The point a dragged fenced knot is to follow: the finger's point kept
    // inside the knot's group, or the drag's start when the finger left it.
    glm::vec3 ClampWorldPosWithRestrictions(const glm::vec3& worldPos, Vornic::KnotBase* currentKnot,
                                            const glm::vec3& originalPos);
    // The knot's current group holds the hole.
    bool IsPinInKnotCurrentRegion(const Vornic::PinPoint* pin, const Vornic::KnotBase* knot) const;
    bool IsKnotInLimitRegion(const Vornic::KnotBase* knot) const;
    bool IsPinInAnyLimitRegion(const Vornic::PinPoint* pin) const;

    // Boxes of consecutive columns per row of a group, rows in order of first appearance.
    static std::vector<RectRegion> BuildAllowedRegionsFromPins(const Group& pins);
    glm::vec3 ClampWorldPosToAllowedRegions(const std::vector<RectRegion>& regions, const glm::vec3& worldPos);
    glm::ivec2 GetGridPos(const glm::vec3& worldPos);
    glm::vec3 GridToWorldPos(const glm::ivec2& grid) const;
    // The first group holding any hole the knot holds now; none: nullptr.
    const Group* GetCurrentKnotLimitRegion(const Vornic::KnotBase* knot) const;
    bool IsKnotCurrentlyInAnyLimitRegion(const Vornic::KnotBase* knot) const;

    // Builder events: a new map empties the groups; the ropes done set the level up.
    void Clear();
    void OnLoadLevelComplete();
    // The flip board: with true the grid's columns are mirrored.
    void OnSuffleBooster(bool flag);
    void LogTest() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    void HideAll();
    // Logs a region whose holes share a grid cell (a malformed level).
    void ReportRepeatedCells() const;
    const std::vector<engine::Ref<Vornic::PinPoint>>& Holes() const;
    void AssignGridPos_Step(const std::vector<engine::Ref<Vornic::PinPoint>>& pins, float cellStep);
    void MatchKnotAndPinMove();
    void BuildKnotLimitRegionMapping();
    void AutoTileHighlight(const Group& pinPoints);
    void RefreshGridPosAfterShuffle();
    void Debug(const std::string& line) const;

    engine::EventToken mapDoneToken_ = engine::kNoEventToken;
    engine::EventToken ropeDoneToken_ = engine::kNoEventToken;
    engine::EventToken shuffleToken_ = engine::kNoEventToken;
};
