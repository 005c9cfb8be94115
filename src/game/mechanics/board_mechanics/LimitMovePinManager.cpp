/*
 * Keeps knots inside limit regions, which are groups of holes named by the level data. The
 * map-done event clears the old state and the rope-done event runs Init, so SetListPinPointsMove
 * has to fill the groups between the two. Init gives the holes grid cells, lights the region tiles
 * and hands knots their regions. World points are converted to cells relative to pinOrigin, so the
 * position queries and the clamping rely on that setup. A board flip mirrors the stored cells and
 * rebuilds the knots' regions from them.
 */
#include "mechanics/board_mechanics/LimitMovePinManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "board/controllers/AbsLevelController.h"
#include "board/controllers/AbsLevelGenerate.h"
#include "board/knots/KnotBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "level_data/DB_Level.pb.h"

using Vornic::KnotBase;
using Vornic::PinPoint;

namespace {

// A clamp within this distance of a box keeps the finger's point as it is.
constexpr float kInsideTolerance = 0.01f;

// Nearest integer, a half going to the even one.
int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

std::string Text(const glm::ivec2& v) { return engine::Format("({0}, {1})", v.x, v.y); }
std::string Text(const glm::vec2& v) { return engine::Format("({0:F2}, {1:F2})", v.x, v.y); }
std::string Text(const glm::vec3& v) { return engine::Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }

bool Holds(const LimitMovePinManager::Group& group, const PinPoint* pin) {
    // The null test comes first because a group may hold references whose hole is gone, and those
    // would compare equal to a null pin.
    return pin && std::any_of(group.begin(), group.end(), [pin](const auto& h) { return h.get() == pin; });
}

// A switched-off hole counts as absent: it gets no cell and cannot become the origin.
bool Usable(const PinPoint* hole) { return hole && hole->gameObject()->activeInHierarchy(); }

} // namespace

void LimitMovePinManager::Awake() {
    _instance = this;
    mapDoneToken_ = Vornic::AbsLevelGenerate::OnGenerateMapDone.Subscribe([this] { Clear(); });
    ropeDoneToken_ = Vornic::AbsLevelGenerate::OnGenerateRopeDone.Subscribe([this] { OnLoadLevelComplete(); });
    shuffleToken_ = Vornic::AbsLevelController::OnShuffle.Subscribe([this](bool flag) { OnSuffleBooster(flag); });
}

// The events are static and their handlers hold a raw this, so each subscription has to end with
// the manager.
void LimitMovePinManager::OnDestroy() {
    Vornic::AbsLevelGenerate::OnGenerateMapDone.Unsubscribe(mapDoneToken_);
    Vornic::AbsLevelGenerate::OnGenerateRopeDone.Unsubscribe(ropeDoneToken_);
    Vornic::AbsLevelController::OnShuffle.Unsubscribe(shuffleToken_);
}

void LimitMovePinManager::Debug(const std::string& line) const {
    // The caller has already built the text when the flag is tested here, which is why the heavier
    // logging blocks test showDebugLog themselves first.
    if (showDebugLog) engine::Log::Info(line);
}

const std::vector<engine::Ref<PinPoint>>& LimitMovePinManager::Holes() const {
    // A shared empty list lets the function return a reference even without a controller.
    static const std::vector<engine::Ref<PinPoint>> none;
    return levelController ? levelController->listPoint : none;
}

void LimitMovePinManager::SetListPinPointsMove(const DB_LimitMove& data,
                                               const std::vector<engine::Ref<PinPoint>>& listPins) {
    // A copy: the caller's list may change while the groups are built.
    const std::vector<engine::Ref<PinPoint>> pins = listPins;
    pinPointsMoveList.clear();
    for (int g = 0; g < data.listgroups_size(); ++g) {
        // The group is added before its indices are checked, so a region whose indices are all bad
        // still keeps its place and group numbers match the level data.
        Group& group = pinPointsMoveList.emplace_back();
        for (const int index : data.listgroups(g).listindexs()) {
            if (index < 0 || static_cast<std::size_t>(index) >= pins.size()) {
                engine::Log::Error(engine::Format(
                    "LimitMovePinManager: region {0} names hole {1} of {2}; left out", g, index, pins.size()));
                continue;
            }
            group.push_back(pins[static_cast<std::size_t>(index)]);
        }
    }
}

void LimitMovePinManager::Clear() {
    pinPointsMoveList.clear();
    // AssignGridPos_Step measures the board only while this list is empty, so leaving it filled
    // would carry one level's cells into the next.
    originalGridPositions.clear();
}

void LimitMovePinManager::OnLoadLevelComplete() { Init(); }

// The order matters: cells come first, because the tiles, the repeat check and the knots' regions
// all read GridPos. The flip flag is reset before that, so a new level starts unmirrored.
void LimitMovePinManager::Init() {
    isSuffled = false;
    // Covers the whole board, since the tiling later touches only holes that belong to a group.
    HideAll();
    AssignGridPos_Step(Holes(), cellSize);
    ReportRepeatedCells();
    MatchKnotAndPinMove();
    BuildKnotLimitRegionMapping();
    isActive = !pinPointsMoveList.empty();
}

void LimitMovePinManager::ReportRepeatedCells() const {
    for (std::size_t g = 0; g < pinPointsMoveList.size(); ++g) {
        const Group& group = pinPointsMoveList[g];
        // The first pair of holes of the region on one cell: one line is enough to find the fault.
        // Only holes of the board's grid have a cell of their own.
        auto placed = [this](const PinPoint* hole) {
            return Usable(hole) && std::any_of(originalGridPositions.begin(), originalGridPositions.end(),
                                               [hole](const auto& entry) { return entry.first.get() == hole; });
        };
        auto repeated = [&group, &placed]() -> std::pair<const PinPoint*, const PinPoint*> {
            // Each hole is compared with those before it, so cells A, B, A report the first and
            // the third hole.
            for (std::size_t i = 0; i < group.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (placed(group[i].get()) && placed(group[j].get()) && group[j]->GridPos == group[i]->GridPos)
                        return {group[j].get(), group[i].get()};
            return {nullptr, nullptr};
        };
        const auto [first, second] = repeated();
        if (!first) continue;
        engine::Log::Error(engine::Format(
            "LimitMovePinManager: region {0} has holes {1} and {2} on the same cell {3}; the level is malformed", g,
            first->gameObject()->name(), second->gameObject()->name(), Text(second->GridPos)));
    }
}

void LimitMovePinManager::HideAll() {
    for (const auto& hole : Holes())
        if (hole) hole->HideAllHighlights();
}

void LimitMovePinManager::AssignGridPos_Step(const std::vector<engine::Ref<PinPoint>>& pins, float cellStep) {
    if (pins.empty()) return;
    float minX = std::numeric_limits<float>::max();
    float minZ = std::numeric_limits<float>::max();
    // Switched-off holes still count towards the corner here, though they get no cell below. With
    // one of them at x = 0 and active holes one and two steps to the right, the active columns are
    // 1 and 2.
    for (const auto& hole : pins) {
        if (!hole) continue;
        minX = std::min(minX, hole->position().x);
        minZ = std::min(minZ, hole->position().z);
    }
    Debug(engine::Format("[AssignGrid] Origin: {0}, cellStep: {1}, shuffled: {2}", Text(glm::vec2(minX, minZ)),
                         cellStep, isSuffled));

    // Grid positions are computed once per level and only mirrored afterwards.
    if (originalGridPositions.empty()) {
        for (const auto& hole : pins) {
            if (!Usable(hole.get())) continue;
            const glm::vec3 p = hole->position();
            // Rounding absorbs small offsets in placement: a hole 2.4 steps from the corner lands
            // in column 2. An exact half goes to the even column, so 2.5 also gives 2, while 3.5
            // gives 4.
            originalGridPositions.emplace_back(
                hole, glm::ivec2(RoundHalfEven((p.x - minX) / cellStep), RoundHalfEven((p.z - minZ) / cellStep)));
        }
        Debug("[AssignGrid] Saved original grid positions");
    }

    // The lowest and highest stored columns define the axis the flip mirrors about.
    int lo = std::numeric_limits<int>::max();
    int hi = std::numeric_limits<int>::min();
    for (const auto& [hole, grid] : originalGridPositions) {
        lo = std::min(lo, grid.x);
        hi = std::max(hi, grid.x);
    }
    glm::ivec2 origin{std::numeric_limits<int>::max()};
    for (const auto& [hole, grid] : originalGridPositions) {
        // Columns 0 to 4 send column 1 to 4 - 1 = 3; rows stay. The mirror starts from the stored
        // cell, not the hole's current one, so running this twice in the same state changes
        // nothing and a second flip restores the first layout.
        const glm::ivec2 g = isSuffled ? glm::ivec2(lo + hi - grid.x, grid.y) : grid;
        if (hole) {
            hole->GridPos = g;
            Debug(engine::Format("[AssignGrid] Pin {0}: GridPos={1}, World={2}", hole->gameObject()->name(), Text(g),
                                 Text(hole->position())));
        }
        // The minimum is taken for each axis on its own: cells (0, 1) and (1, 0) give (0, 0).
        origin = glm::min(origin, g);
    }

    // Chosen anew each time, because after a flip a different hole holds the lowest column. An
    // active hole must stand on exactly that corner cell; otherwise the origin stays null,
    // GetGridPos answers (0, 0) and clamping leaves points unchanged.
    pinOrigin = nullptr;
    for (const auto& hole : pins) {
        if (Usable(hole.get()) && hole->GridPos == origin) {
            pinOrigin = hole;
            break;
        }
    }
    if (pinOrigin)
        Debug("[AssignGrid] Pin Origin: " + std::string(pinOrigin->gameObject()->name()) +
              ", GridPos: " + Text(pinOrigin->GridPos));
    else
        Debug("[AssignGrid] Pin Origin: NULL, GridPos: NULL");
}

void LimitMovePinManager::MatchKnotAndPinMove() {
    for (const Group& group : pinPointsMoveList) {
        AutoTileHighlight(group);
        for (const auto& hole : group) {
            // A region's empty holes are lit by the tiling above but have no knot to set up.
            if (!Usable(hole.get()) || !hole->knot) continue;
            KnotBase* knot = hole->knot.get();
            // The knot gets its group before it builds its regions, and the holes' cells must be
            // assigned by then.
            knot->movePinPoints = group;
            knot->BuildAllowedRegions();
            Debug(engine::Format("[MatchKnot] Knot {0} assigned to limit region with {1} pins",
                                 knot->gameObject()->name(), group.size()));
            if (!showDebugLog) continue;
            if (pinOrigin) {
                Debug("[Init] pinOrigin position: " + Text(pinOrigin->position()));
                Debug("[Init] pinOrigin GridPos: " + Text(pinOrigin->GridPos));
            }
            for (const RectRegion& box : knot->allowedRegions)
                Debug(engine::Format("[Init] allowedRegion: min={0}, max={1}", Text(box.min), Text(box.max)));
            for (const auto& pin : group)
                if (pin) Debug(engine::Format("[Init] Pin: GridPos={0}, worldPos={1}", Text(pin->GridPos), Text(pin->position())));
        }
    }
}

void LimitMovePinManager::BuildKnotLimitRegionMapping() {
    // Rebuilt from nothing, so entries from before a flip or an earlier level do not linger.
    knotToLimitRegion.clear();
    for (std::size_t g = 0; g < pinPointsMoveList.size(); ++g) {
        for (const auto& hole : pinPointsMoveList[g]) {
            if (!hole || !hole->knot) continue;
            KnotBase* knot = hole->knot.get();
            // Set before the repeat check, as a knot over several holes comes by here once for
            // each of them.
            knot->isLimit = true;
            // A knot on holes of two groups belongs to the first.
            if (IsKnotInLimitRegion(knot)) continue;
            // The region is kept as an index into pinPointsMoveList, so it holds only until the
            // groups are refilled; Init then maps again.
            knotToLimitRegion.emplace_back(knot, g);
            Debug(engine::Format("[BuildMapping] Knot {0} belongs to limit region with {1} pins",
                                 knot->gameObject()->name(), pinPointsMoveList[g].size()));
        }
    }
    Debug(engine::Format("[BuildMapping] Mapped {0} knots to limit regions", knotToLimitRegion.size()));
}

void LimitMovePinManager::AutoTileHighlight(const Group& pinPoints) {
    // Neighbours are looked up in the same group only, so two regions that touch each keep their
    // own border.
    auto present = [&pinPoints](const glm::ivec2& cell) {
        return std::any_of(pinPoints.begin(), pinPoints.end(), [&cell](const auto& h) { return h && h->GridPos == cell; });
    };
    for (const auto& ref : pinPoints) {
        PinPoint* hole = ref.get();
        if (!hole) continue;
        hole->HideAllHighlights();
        if (!hole->CheckHighlightNull()) continue;
        const glm::ivec2 g = hole->GridPos;
        // Up is one row higher, which is towards larger world z.
        const bool up = present(g + glm::ivec2(0, 1));
        const bool down = present(g + glm::ivec2(0, -1));
        const bool left = present(g + glm::ivec2(-1, 0));
        const bool right = present(g + glm::ivec2(1, 0));
        engine::GameObject* piece = nullptr;
        // The order of the tests matters. All four neighbours come first, then straight runs and
        // three-neighbour edges, and corners last, since a corner tests just two sides. A hole
        // with neighbours below, left and right takes onlyTop; were corners tested earlier it
        // would match topLeft. In a 2 by 2 block the hole with neighbours above and to the right
        // takes botLeft, as does a hole with no neighbours.
        if (up && down && left && right) piece = hole->center;
        else if (up && down && !left && !right) piece = hole->ver;
        else if (left && right && !up && !down) piece = hole->hor;
        else if (down && left && right) piece = hole->onlyTop;
        else if (up && left && right) piece = hole->onlyBot;
        else if (up && down && right) piece = hole->onlyLeft;
        else if (up && down && left) piece = hole->onlyRight;
        else if (up && !down && !left && !right) piece = hole->doubleCornerBottom;
        else if (down && !up && !left && !right) piece = hole->doubleCornerTop;
        else if (right && !up && !down && !left) piece = hole->doubleCornerLeft;
        else if (left && !up && !down && !right) piece = hole->doubleCornerRight;
        else if (up && right) piece = hole->botLeft;
        else if (up && left) piece = hole->botRight;
        else if (down && right) piece = hole->topLeft;
        else if (down && left) piece = hole->topRight;
        else piece = hole->botLeft;
        if (piece) piece->SetActive(true);
    }
}

glm::ivec2 LimitMovePinManager::GetGridPos(const glm::vec3& worldPos) {
    if (!pinOrigin) return glm::ivec2(0);
    const glm::vec3 o = pinOrigin->position();
    // Measured from the origin hole and shifted by its cell: a point 1.4 cells to the right of an
    // origin in column 0 reads as column 1. Height plays no part.
    const glm::ivec2 grid(RoundHalfEven((worldPos.x - o.x) / cellSize) + pinOrigin->GridPos.x,
                          RoundHalfEven((worldPos.z - o.z) / cellSize) + pinOrigin->GridPos.y);
    Debug(engine::Format("[Convert] worldPos: {0} => gridPos: {1} (shuffled: {2})", Text(worldPos), Text(grid), isSuffled));
    return grid;
}

glm::vec3 LimitMovePinManager::GridToWorldPos(const glm::ivec2& grid) const {
    if (!pinOrigin) {
        engine::Log::Error("PinOrigin is null!");
        return glm::vec3(0.0f);
    }
    const glm::ivec2 o = pinOrigin->GridPos;
    // Gives the centre of the cell at the origin hole's height, with the grid's y running along
    // world z. Cells without a hole work too.
    return pinOrigin->position() +
           glm::vec3(cellSize * static_cast<float>(grid.x - o.x), 0.0f, cellSize * static_cast<float>(grid.y - o.y));
}

bool LimitMovePinManager::IsPositionInAnyLimitRegion(const glm::vec3& worldPos) {
    const glm::ivec2 g = GetGridPos(worldPos);
    // Compared by magnitude: a point left of column 0 reads as column 1.
    const glm::ivec2 cell(std::abs(g.x), std::abs(g.y));
    for (const Group& group : pinPointsMoveList)
        for (const auto& hole : group)
            if (hole && hole->GridPos == cell) return true;
    return false;
}

// True when every point lies on a region cell, though not necessarily of the same region. Null
// points are skipped, so an empty list also gives true.
bool LimitMovePinManager::IsPositionInAnyLimitRegion(const std::vector<engine::Transform*>& listAtt) {
    for (engine::Transform* point : listAtt)
        if (point && !IsPositionInAnyLimitRegion(point->position())) return false;
    return true;
}

// Goes by the holes the knot holds now, not by the mapping built at load. The first group that
// contains one of them wins. The pointer leads into pinPointsMoveList, so it must not be kept once
// the groups are refilled.
const LimitMovePinManager::Group* LimitMovePinManager::GetCurrentKnotLimitRegion(const KnotBase* knot) const {
    if (!knot || knot->ListPinPoint.empty()) return nullptr;
    for (const Group& group : pinPointsMoveList)
        for (const auto& hole : knot->ListPinPoint)
            if (Holds(group, hole.get())) return &group;
    return nullptr;
}

bool LimitMovePinManager::IsKnotCurrentlyInAnyLimitRegion(const KnotBase* knot) const {
    return GetCurrentKnotLimitRegion(knot) != nullptr;
}

bool LimitMovePinManager::IsPinInKnotCurrentRegion(const PinPoint* pin, const KnotBase* knot) const {
    const Group* group = GetCurrentKnotLimitRegion(knot);
    return group && Holds(*group, pin);
}

// Answers from the mapping as last built, so it stays true for a knot that has since moved off its
// region's holes.
bool LimitMovePinManager::IsKnotInLimitRegion(const KnotBase* knot) const {
    return std::any_of(knotToLimitRegion.begin(), knotToLimitRegion.end(),
                       [knot](const auto& entry) { return entry.first.get() == knot; });
}

bool LimitMovePinManager::IsPinInAnyLimitRegion(const PinPoint* pin) const {
    return std::any_of(pinPointsMoveList.begin(), pinPointsMoveList.end(),
                       [pin](const Group& group) { return Holds(group, pin); });
}

// Uses the holes' current cells, so the regions come out mirrored after a flip.
std::vector<RectRegion> LimitMovePinManager::BuildAllowedRegionsFromPins(const Group& pins) {
    std::vector<glm::ivec2> cells;
    for (const auto& hole : pins)
        if (hole) cells.push_back(hole->GridPos);
    return RectRegion::RowRuns(cells);
}

glm::vec3 LimitMovePinManager::ClampWorldPosWithRestrictions(const glm::vec3& worldPos, KnotBase* currentKnot,
                                                             const glm::vec3& originalPos) {
    if (!currentKnot) return worldPos;
    const bool inside = IsKnotCurrentlyInAnyLimitRegion(currentKnot);
    const Group* group = GetCurrentKnotLimitRegion(currentKnot);
    const bool fenced = IsPositionInAnyLimitRegion(worldPos);
    // A knot that belongs to a region and is pulled off every region cell goes back to where it
    // was, rather than to the nearest edge.
    if (!fenced && inside) {
        Debug(engine::Format("[SnapBack] Knot {0} kéo ra ngoài vùng limit, snap về vị trí cũ: {1}",
                             currentKnot->gameObject()->name(), Text(originalPos)));
        return originalPos;
    }
    // A knot outside the regions moves freely, even across one. Only a knot of a region, over some
    // region cell, goes on to be clamped to its own group.
    if (!group || !fenced) return worldPos;
    return ClampWorldPosToAllowedRegions(BuildAllowedRegionsFromPins(*group), worldPos);
}

// Clamps the point to each box and keeps the nearest result, unless some box already contains the
// point, which then comes back unchanged.
glm::vec3 LimitMovePinManager::ClampWorldPosToAllowedRegions(const std::vector<RectRegion>& regions,
                                                             const glm::vec3& worldPos) {
    if (regions.empty() || !pinOrigin) {
        engine::Log::Warning("No regions or pinOrigin is null, returning original position");
        return worldPos;
    }
    Debug(engine::Format("[Clamp] pinOrigin: {0}", Text(pinOrigin->position())));
    Debug(engine::Format("[Clamp] cellSize: {0}", cellSize));
    Debug(engine::Format("[Clamp] worldPos before clamp: {0}", Text(worldPos)));

    const float h = cellSize;
    const float mx = enableAreaShrink ? areaMarginX : 0.0f;
    const float mz = enableAreaShrink ? areaMarginZ : 0.0f;
    float best = std::numeric_limits<float>::max();
    glm::vec2 candidate(worldPos.x, worldPos.z);
    for (const RectRegion& box : regions) {
        const glm::vec3 c = GridToWorldPos(box.min);
        // The maximum is exclusive: the size is the plain difference, so a box one cell wide has a
        // maximum one above its minimum.
        const float dx = static_cast<float>(box.max.x - box.min.x);
        const float dz = static_cast<float>(box.max.y - box.min.y);
        // One axis of the box, inset by the margin unless that leaves
        // nothing, in which case the whole cells are used.
        auto fit = [h](float start, float cells, float margin, float& lo, float& hi, const char* warning) {
            // The start is the first cell's centre, so the edge lies half a cell before it. With h
            // = 1, start 0, 3 cells and margin 0.1 the range is -0.4 to 2.4. One cell with margin
            // 0.5 would shrink to 0 to 0, so the full -0.5 to 0.5 is used instead. That also keeps
            // lo below hi, which std::clamp needs.
            lo = start - h / 2 + margin;
            hi = start + h * cells - h / 2 - margin;
            if (hi > lo) return margin;
            engine::Log::Warning(engine::Format(warning, lo, hi));
            lo = start - h / 2;
            hi = start + h * cells - h / 2;
            return 0.0f;
        };
        float xMin = 0.0f, xMax = 0.0f, zMin = 0.0f, zMax = 0.0f;
        // The axes are fitted separately, so a narrow box can lose its margin on x and still keep
        // it on z.
        const float shrinkX = fit(c.x, dx, mx, xMin, xMax, "Region X quá nhỏ sau khi thu nhỏ: xMin={0}, xMax={1}");
        const float shrinkZ = fit(c.z, dz, mz, zMin, zMax, "Region Z quá nhỏ sau khi thu nhỏ: zMin={0}, zMax={1}");
        const glm::vec2 clamped(std::clamp(worldPos.x, xMin, xMax), std::clamp(worldPos.z, zMin, zMax));
        const glm::vec2 d = clamped - glm::vec2(worldPos.x, worldPos.z);
        // The squared distance is enough to compare boxes; the root is taken only for the log line
        // at the end.
        const float dist = d.x * d.x + d.y * d.y;
        if (showDebugLog) {
            Debug(engine::Format("[Clamp] region.min={0}, region.max={1}", Text(box.min), Text(box.max)));
            Debug(engine::Format("[Clamp] regionMinWorld={0}, regionMaxWorld={1}", Text(c),
                                 Text(GridToWorldPos(box.max))));
            Debug(engine::Format("[Clamp] shrinkX={0}, shrinkZ={1}", shrinkX, shrinkZ));
            Debug(engine::Format("[Clamp] clampBounds: xMin={0}, xMax={1}, zMin={2}, zMax={3}", xMin, xMax, zMin, zMax));
            Debug(engine::Format("[Clamp] candidate={0}, distSqr={1}", Text(clamped), dist));
        }
        // A point up to 0.01 past an edge counts as inside and is not moved. Returning here also
        // overrides a candidate from an earlier box, so a point in the second box is not pulled to
        // the first.
        if (worldPos.x >= xMin - kInsideTolerance && worldPos.x <= xMax + kInsideTolerance &&
            worldPos.z >= zMin - kInsideTolerance && worldPos.z <= zMax + kInsideTolerance) {
            Debug(engine::Format("[Clamp] worldPos already within region, returning original: {0}", Text(worldPos)));
            return worldPos;
        }
        // The earlier box wins a tie.
        if (dist < best) {
            best = dist;
            candidate = clamped;
        }
    }
    // The candidate is a flat point whose y holds world z; the height of the input is kept.
    const glm::vec3 result(candidate.x, worldPos.y, candidate.y);
    Debug(engine::Format("[Clamp] final clampPos: {0}, distance: {1}", Text(result), std::sqrt(best)));
    return result;
}

// Each true event toggles the mirror, so two flips bring back the original cells.
void LimitMovePinManager::OnSuffleBooster(bool flag) {
    if (!flag) return;
    for (const auto& hole : Holes())
        if (hole) hole->SetPinPoinFlipBooster(true);
    isSuffled = !isSuffled;
    RefreshGridPosAfterShuffle();
}

void LimitMovePinManager::RefreshGridPosAfterShuffle() {
    Debug("[RefreshGridPos] Updating GridPos after shuffle...");
    // The cells must be mirrored before the loop below, or the knots would rebuild their regions
    // from the old layout.
    AssignGridPos_Step(Holes(), cellSize);
    for (const Group& group : pinPointsMoveList) {
        for (const auto& hole : group) {
            if (!Usable(hole.get()) || !hole->knot) continue;
            KnotBase* knot = hole->knot.get();
            // The same hand-over as at load, but without tiling, so highlights stay as they were.
            knot->movePinPoints = group;
            knot->BuildAllowedRegions();
            Debug(engine::Format("[MatchKnot] Knot {0} assigned to limit region with {1} pins",
                                 knot->gameObject()->name(), group.size()));
        }
    }
    // Mapped again from the knots now on the region's holes, which may differ from those at load.
    BuildKnotLimitRegionMapping();
    Debug("[RefreshGridPos] GridPos refresh completed");
}

// Writes whether or not showDebugLog is set.
void LimitMovePinManager::LogTest() const {
    for (const Group& group : pinPointsMoveList)
        for (const auto& hole : group)
            if (hole)
                engine::Log::Info(engine::Format("Pin: {0}, GridPos: {1}, WorldPos: {2}", hole->gameObject()->name(),
                                                 Text(hole->GridPos), Text(hole->position())));
}
