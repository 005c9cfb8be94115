#pragma once
// The holes of a built-in board layout as the board lays them out (grids, one
// ring, two rings), in hole-index order, with the reach a rope end has on it.
// The level generator places pins and rope ends on these positions, so a pin
// always finds its hole.

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

struct HoleLayout {
    // How far a rope end may be from its other end on grids and two-ring
    // boards (board units): the rope reach the game sets at every level start.
    static constexpr float kDefaultRopeRadius = 3.2f;
    // The physical length (board units) at which a rope counts as stretched:
    // the value the game sets at every level start. Shipped ropes stay below it.
    static constexpr float kMaxRopeLength = 5.0f;

    int mapId = 0;
    // Hole positions on the board plane: x is X, y is Z (board units).
    std::vector<glm::vec2> holes;
    // The rope reach on this board (single rings scale it with their radius).
    float ropeRadius = kDefaultRopeRadius;

    // The layout of a built-in map id (grids 1 to 5 and 30, rings 6 to 16,
    // double rings 17 to 27) or of a map-stage board with a description in
    // the game's data; none for any other id.
    static std::optional<HoleLayout> Of(int mapId);
    // Every built-in map id, grids first, then single and double rings.
    static std::vector<int> AllMapIds();
    // Index of the first hole within `tolerance` on X and on Z of the point;
    // -1 when none.
    int FindHole(float x, float z, float tolerance) const;
};
