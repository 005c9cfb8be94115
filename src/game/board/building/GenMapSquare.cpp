/*
 * Lays a rectangular grid of holes and, when the level asks for a rolling door, adds further rows
 * or columns of them. GenerateMap finds the size by map id, fills the grid, then passes its
 * running index to one of the two rolling-door methods so that numbering carries on. Extra holes
 * that land on grid holes are switched off before the lists are joined. OriginOf gives all three
 * placing loops the same centring.
 */
#include "board/building/GenMapSquare.h"

#include <glm/geometric.hpp>

#include "board/building/GenMapHoles.h"
#include "board/building/PinPoint.h"
#include "level_data/DB_Level.pb.h"

namespace Vornic {

namespace {

// Shift of an alternate row towards +X, in board units.
constexpr float kAlternateShift = 0.5f;
// An extra rolling-door hole this close to a grid hole is hidden (board units).
constexpr float kOverlapDistance = 0.1f;

// The scroll types that add holes; another positive value leaves just the grid.
enum ScrollType { kScrollRows = 1, kScrollColumns = 2 };

struct GridOrigin {
    int hw, hh;
    float ox, oz;
};

GridOrigin OriginOf(int w, int h) {
    // An odd count has a hole on the centre line, an even one straddles it: 5 columns run from -2
    // to 2, while 4 columns have hw 2 and ox 0.5 and run from -1.5 to 1.5.
    return {w / 2, h / 2, w % 2 == 0 ? 0.5f : 0.0f, h % 2 == 0 ? 0.5f : 0.0f};
}

void Append(std::vector<engine::Ref<PinPoint>>& holes, PinPoint* hole) {
    if (hole) holes.emplace_back(hole);
}

} // namespace

bool GenMapSquare::CanGenerate(int mapId) {
    for (const auto& map : maps)
        if (map[0] == mapId) return true;
    return false;
}

std::vector<engine::Ref<PinPoint>> GenMapSquare::GenerateMap(const DB_Level& levelData, const engine::Prefab&,
                                                             engine::Transform* holder, int& width, int& height) {
    // If no entry has the level's map id, both stay -1: the loops place nothing and -1 is reported
    // as width and height.
    int w = -1;
    int h = -1;
    for (const auto& map : maps) {
        if (map[0] == levelData.mapid()) {
            w = map[1];
            h = map[2];
            break;
        }
    }
    // The reported size is that of the grid alone; rolling-door holes are not counted in it.
    width = w;
    height = h;

    const bool isAlternate = levelData.has_mapdata() && levelData.mapdata().isalternateholder();
    const GridOrigin o = OriginOf(w, h);
    std::vector<engine::Ref<PinPoint>> holes;
    int index = 0;
    for (int r = 0; r < h; ++r) {
        const float s = (r % 2 == 0 && isAlternate) ? kAlternateShift : 0.0f;
        for (int j = 0; j < w; ++j) {
            // The index moves on even when no hole is returned, so later holes keep their numbers.
            PinPoint* hole = TakeHole(holder, index++);
            if (!hole) continue;
            hole->transform()->set_localPosition(
                glm::vec3(static_cast<float>(j - o.hw) + o.ox + s, 0.0f, static_cast<float>(r - o.hh) + o.oz));
            Append(holes, hole);
        }
    }

    if (!levelData.has_mapdata() || levelData.mapdata().typescroll() <= 0) return holes;
    const int numberOpen = levelData.mapdata().numberopen();
    std::vector<engine::Ref<PinPoint>> extra;
    switch (levelData.mapdata().typescroll()) {
    // The index is passed by reference: after a 4 by 6 grid, which uses 0 to 23, the extra holes
    // start at 24.
    case kScrollRows: extra = GenRowHolderRollingDoor(numberOpen, w, h, holder, index, isAlternate); break;
    case kScrollColumns: extra = GenColHolderRollingDoor(numberOpen, w, h, holder, index, isAlternate); break;
    default: return holes;
    }

    // An extra hole over a grid hole would stack two holes: it is hidden and
    // holds no knot, but is kept, so the hole indexes after it stay those of
    // the level file.
    const std::size_t gridCount = holes.size();
    // Testing before decrementing lets the unsigned counter stop at zero and copes with an empty
    // list.
    for (std::size_t e = extra.size(); e-- > 0;) {
        PinPoint* hole = extra[e].get();
        if (!hole) continue;
        for (std::size_t g = 0; g < gridCount; ++g) {
            PinPoint* grid = holes[g].get();
            // With the holder at the world origin, this happens for an odd number of rows: with 7,
            // the last grid row lies at Z 3 and so does the first extra row. With 6, they lie at
            // 2.5 and 3.5 and nothing is hidden.
            if (grid && glm::distance(hole->position(), grid->position()) <= kOverlapDistance) {
                hole->gameObject()->SetActive(false);
                hole->PlaceKnot(nullptr);
                break;
            }
        }
    }
    holes.insert(holes.end(), extra.begin(), extra.end());
    return holes;
}

std::vector<engine::Ref<PinPoint>> GenMapSquare::GenRowHolderRollingDoor(int numberOpen, int w, int h,
                                                                         engine::Transform* holder, int& index,
                                                                         bool isAlternate) {
    const GridOrigin o = OriginOf(w, h);
    std::vector<engine::Ref<PinPoint>> holes;
    for (int e = 0; e < numberOpen; ++e) {
        // Alternation restarts at the first extra row. After an even number of rows this continues
        // the pattern, since the last grid row is unshifted; after an odd number it matches the
        // shifted row it falls on.
        const float s = (e % 2 == 0 && isAlternate) ? kAlternateShift : 0.0f;
        for (int j = 0; j < w; ++j) {
            PinPoint* hole = TakeHole(holder, index++);
            if (!hole) continue;
            hole->transform()->set_position(
                glm::vec3(static_cast<float>(j - o.hw) + o.ox + s, 0.0f, static_cast<float>(o.hh + e) + o.oz));
            Append(holes, hole);
        }
    }
    return holes;
}

std::vector<engine::Ref<PinPoint>> GenMapSquare::GenColHolderRollingDoor(int numberOpen, int w, int h,
                                                                         engine::Transform* holder, int& index,
                                                                         bool isAlternate) {
    const GridOrigin o = OriginOf(w, h);
    std::vector<engine::Ref<PinPoint>> holes;
    for (int r = 0; r < h; ++r) {
        const float s = (r % 2 == 0 && isAlternate) ? kAlternateShift : 0.0f;
        // Columns continue to the right of the grid: with 5 columns, whose last is at X 2, the
        // first extra one is at 3. Numbering runs along each row's extra holes before going to the
        // next row.
        for (int j = w; j < w + numberOpen; ++j) {
            PinPoint* hole = TakeHole(holder, index++);
            if (!hole) continue;
            hole->transform()->set_position(
                glm::vec3(static_cast<float>(j - o.hw) + o.ox + s, 0.0f, static_cast<float>(r - o.hh) + o.oz));
            Append(holes, hole);
        }
    }
    return holes;
}

} // namespace Vornic
