#pragma once
// The rules every shipped level keeps, checked on the finished level message:
// a known layout; every pin and every path end over a hole (within the 0.2
// the board allows); the two knots of a rope within the layout's rope reach;
// every path shorter than the stretched-rope length; hole and rope indexes in
// range; no two knots and no lock on one hole; no negative colour; every
// strand of a rope of several strands ending on two of its pins; every
// multi-hole knot on two or three neighbouring holes of one row or column;
// a buddy rope with a knot shared by two strands; each shaped knot of a
// geometry rope naming a shape of the shape table, its selection points
// over holes of its own, and every sub-rope end on an attachment point; a
// bomb only on a plain rope's knot with at least one second, ice on no buddy
// or shaped knot and never a negative count, neither within reach of
// another pin of its rope; grass seeds on holes in range, free of knots and
// locks, each once; a key for every clamp; a rolling door only on a grid
// with more rows (top door) or columns (left door) than its stages; each
// limit-move group naming holes in range, each once.

#include <string>
#include <vector>

#include "board/building/BoardTemplates.h"
#include "mechanics/board_mechanics/DataGeometryKnotSO.h"

// Messages of the level file (level_data/DB_Level.proto).
class DB_Level;
class DB_ParticleWrapper;

class LevelRules {
public:
    LevelRules() = delete;

    // How far a pin or a path end may lie from its hole on X and on Z (board units).
    static constexpr float kHoleTolerance = 0.2f;
    // Height of the lift point the game adds above each path end when it
    // builds the rope (board units); it counts in the rope's physical length.
    static constexpr float kEndLift = 0.2f;
    // How far a strand end may lie from its pin on X and on Z (board units):
    // the reach the game matches strand ends to pins with.
    static constexpr float kStrandEndReach = 0.1f;
    // How near a knot a pin's ice or bomb reaches (board units), with a
    // margin for rounding: the game gives a knot the mechanic of the nearest
    // pin closer than one unit.
    static constexpr float kMechanicReach = 1.001f;
    // Distance between neighbouring holes of a grid (board units).
    static constexpr float kHoleSpacing = Vornic::BoardTemplates::kHoleSpacing;

    // The physical length of the rope built from the path: its points in
    // order plus the lift at each end.
    static float RopeLength(const DB_ParticleWrapper& path);

    // The shapes of the shape table the game reads (read once from its file);
    // empty, with one line on the error stream, when the file is unreadable.
    static const std::vector<DataGeometryKnotSO::Shape>& Shapes();

    // Every broken rule, one readable line each; empty when the level is
    // sound. `daily` also asks for one hole colour per hole.
    static std::vector<std::string> Check(const DB_Level& level, bool daily);
};
