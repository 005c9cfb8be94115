/*
 * Checks a built level message against the board's rules and returns one readable sentence per
 * problem, so an empty list means that no check failed. The hole layout is looked up first,
 * because hole indices and the rope reach come from it, and a map without a layout ends the check
 * at once. The ropes come next and record which holes their knots occupy; locks are tested against
 * those holes, and grass against both knots and locks, so that order has to stay. The fault
 * helpers return nothing when all is well or a phrase otherwise, and the checker adds the rope,
 * pin or group it belongs to. Shaped knots are measured with a shape table that is read once and
 * shared.
 */
#include "tools/levelgen/LevelRules.h"

#include "board/building/GenMapSquare.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <fstream>
#include <iostream>
#include <set>

#include <nlohmann/json.hpp>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "level_data/DB_Level.pb.h"
#include "tools/levelgen/HoleLayout.h"

namespace {

glm::vec3 Vec(const DB_Vector3float& v) { return {v.x(), v.y(), v.z()}; }

// Rope numbers in messages count from zero, matching the index in the level's rope list.
std::string Where(int rope) { return "rope " + std::to_string(rope) + ": "; }

bool Near(float a, float b, float reach) { return std::abs(a - b) <= reach; }

// Whether a pin of the rope lies at the point on X and Z (the reach the game
// matches strand ends to pins with).
bool HasPinAt(const DB_Rope& rope, const DB_Vector3float& p) {
    // Each axis is tested on its own, so the reach is a square around the point rather than a
    // circle, and height plays no part.
    for (const DB_Pin& pin : rope.pinsdata())
        if (Near(pin.position().x(), p.x(), LevelRules::kStrandEndReach) &&
            Near(pin.position().z(), p.z(), LevelRules::kStrandEndReach))
            return true;
    return false;
}

// What is wrong with a multi-hole knot's pin group: two or three pins of the
// rope on neighbouring holes of one row or one column.
std::optional<std::string> GroupFault(const DB_Rope& rope, const GroupPin& group, const HoleLayout& layout) {
    // Returning here keeps the list below from being empty or holding a single pin, for which the
    // row and column tests would say nothing.
    if (group.data_size() < 2 || group.data_size() > 3)
        return "holds " + std::to_string(group.data_size()) + " pins, two or three are needed";
    std::vector<glm::vec2> at;
    for (int pin : group.data()) {
        // The index comes from level data and has to be checked before pinsdata(pin) uses it,
        // since protobuf does not promise a range check there.
        if (pin < 0 || pin >= rope.pinsdata_size()) return "names pin " + std::to_string(pin) + " of none";
        // The board's Z goes into the vector's y, so every p.y below means Z.
        at.emplace_back(rope.pinsdata(pin).position().x(), rope.pinsdata(pin).position().z());
    }
    // A column shares X with the first pin and a row shares Z. Pins standing on the same point
    // satisfy both, and are refused later because the distance between them is not one hole
    // spacing.
    const bool column = std::all_of(at.begin(), at.end(), [&](glm::vec2 p) { return Near(p.x, at[0].x, LevelRules::kStrandEndReach); });
    const bool row = std::all_of(at.begin(), at.end(), [&](glm::vec2 p) { return Near(p.y, at[0].y, LevelRules::kStrandEndReach); });
    if (!column && !row) return std::string("lies in no single row or column");
    // Sorting along the line makes the order in which the group lists its pins irrelevant. With a
    // spacing of 1, a column given as Z 2, 0, 1 becomes 0, 1, 2 and passes, while 0, 1, 3 fails on
    // its last step of 2.
    std::sort(at.begin(), at.end(), [column](glm::vec2 a, glm::vec2 b) { return column ? a.y < b.y : a.x < b.x; });
    for (std::size_t i = 1; i < at.size(); ++i)
        if (!Near(glm::distance(at[i - 1], at[i]), LevelRules::kHoleSpacing, LevelRules::kHoleTolerance))
            return std::string("holds holes that are not neighbours");
    return std::nullopt;
}

// A point of a shape turned with its knot's pin (degrees about the board's up axis).
glm::vec2 Turned(const glm::vec2& offset, const DB_Pin& pin) {
    // A pin without a rotation counts as turned by 0 degrees. At 90 degrees the offset (1, 0)
    // becomes (0, -1): a point on the +X side of the knot moves to its -Z side.
    const float a = glm::radians(pin.has_rotation() ? pin.rotation().y() : 0.0f);
    return {offset.x * std::cos(a) + offset.y * std::sin(a), -offset.x * std::sin(a) + offset.y * std::cos(a)};
}

// The result points into the shared shape table, which lives until the program ends, so callers
// may keep it but not free it. It is null when no shape has the pin's id, and callers must test
// for that.
const DataGeometryKnotSO::Shape* ShapeOf(const DB_Pin& pin) {
    for (const DataGeometryKnotSO::Shape& shape : LevelRules::Shapes())
        if (shape.id == pin.mechanic().idgeometry()) return &shape;
    return nullptr;
}

// Whether a shaped knot of the rope offers an attachment point at the path end.
bool OnAttachment(const DB_Rope& rope, const DB_Vector3float& end) {
    for (const DB_Pin& pin : rope.pinsdata()) {
        const DataGeometryKnotSO::Shape* shape = ShapeOf(pin);
        if (!shape) continue;
        for (const glm::vec2& offset : shape->attRopes) {
            // The offset is turned first and then moved to the pin's place; turning after the move
            // would swing the point around the board's origin instead of around the knot.
            const glm::vec2 at = glm::vec2(pin.position().x(), pin.position().z()) + Turned(offset, pin);
            if (Near(at.x, end.x(), LevelRules::kHoleTolerance) && Near(at.y, end.z(), LevelRules::kHoleTolerance))
                return true;
        }
    }
    return false;
}

} // namespace

const std::vector<DataGeometryKnotSO::Shape>& LevelRules::Shapes() {
    // The table is loaded on the first call and kept, so a failed load is not retried: the list
    // stays empty for the rest of the run, and every shaped knot is then reported as naming a
    // shape of none.
    static const std::vector<DataGeometryKnotSO::Shape> shapes = [] {
        std::ifstream in(LEVELGEN_SHAPE_TABLE_FILE, std::ios::binary);
        // With exceptions switched off, bad input gives a discarded value instead of a throw. A
        // file that cannot be opened ends the same way, so it is also reported as not valid JSON.
        const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
        std::string error = "not valid JSON";
        if (!table.is_discarded())
            if (auto read = DataGeometryKnotSO::ReadShapes(table, error)) return *read;
        std::cerr << "levelgen: the shape table " << LEVELGEN_SHAPE_TABLE_FILE << " is unreadable: " << error << "\n";
        return std::vector<DataGeometryKnotSO::Shape>{};
    }();
    return shapes;
}

float LevelRules::RopeLength(const DB_ParticleWrapper& path) {
    float length = path.particles_size() > 0 ? 2.0f * kEndLift : 0.0f;
    for (int i = 1; i < path.particles_size(); ++i)
        length += glm::distance(Vec(path.particles(i - 1).position()), Vec(path.particles(i).position()));
    return length;
}

namespace {

// What is wrong with the ice or bomb a pin carries: bombs only on knots of
// one hole of a plain rope and with at least a second on the clock; ice on
// no buddy or shaped knot, with no negative count (and at least one pull on
// a knot of several holes, which takes no ice otherwise).
// What is wrong with a rope's ice sleeve: only plain ropes freeze, for at least one pull.
std::optional<std::string> SleeveFault(const DB_Rope& rope) {
    for (const DB_ParticleWrapper& path : rope.listparticles()) {
        // Only 0 means unfrozen. A negative count passes this line on purpose of the test below,
        // so -2 on a plain rope is reported as frozen for -2 pulls.
        if (path.icecount() == 0) continue;
        if (rope.ropetype() != 0) return "is frozen on a rope of type " + std::to_string(rope.ropetype());
        if (path.icecount() < 1) return "is frozen for " + std::to_string(path.icecount()) + " pulls";
    }
    return std::nullopt;
}

// The bomb is judged before the ice and the first fault is returned, so a pin with both faults
// gives one message. A pin may carry both when each passes its own test.
std::optional<std::string> MechanicFault(const DB_Rope& rope, const DB_Pin& pin) {
    if (!pin.has_mechanic()) return std::nullopt;
    const MechanicPin& mechanic = pin.mechanic();
    if (mechanic.isboom()) {
        if (rope.ropetype() != 0) return "carries a bomb on a rope of type " + std::to_string(rope.ropetype());
        if (mechanic.timeboom() < 1) return "carries a bomb of " + std::to_string(mechanic.timeboom()) + " s";
    }
    if (mechanic.isice()) {
        if (rope.ropetype() == 1 || rope.ropetype() == 3)
            return "carries ice on a rope of type " + std::to_string(rope.ropetype());
        // Types 1 and 3 have already returned, so the lower limit depends only on whether the type
        // is 2: there a count of 0 is a fault, while other types accept 0 and refuse -1.
        if (mechanic.icecount() < (rope.ropetype() == 2 ? 1 : 0))
            return "carries ice of " + std::to_string(mechanic.icecount()) + " pulls";
    }
    return std::nullopt;
}

// A rolling door needs a grid with enough rows (doors at the top) or a row
// longer than its stage count (doors at the left).
std::optional<std::string> DoorFault(const DB_Level& level) {
    if (!level.has_mapdata()) return std::nullopt;
    const int type = level.mapdata().typescroll();
    const int stages = level.mapdata().numberopen();
    // There is no door only when both values are unset or negative. A half-given door goes on and
    // is reported: type 1 with 0 stages fails on its stages, type 0 with 3 stages on its type.
    if (type <= 0 && stages <= 0) return std::nullopt;
    if (type != 1 && type != 2) return "rolling door of type " + std::to_string(type);
    if (stages < 1) return "rolling door with " + std::to_string(stages) + " stages";
    for (const auto& map : Vornic::GenMapSquare{}.maps) {
        if (map[0] != level.mapid()) continue;
        // An entry holds the map id, then the columns, then the rows. The board must have more
        // lines than the door has stages: with 5 rows, 4 stages pass and 5 are refused.
        const int lines = type == 1 ? map[2] : map[1];
        if (stages >= lines)
            return "rolling door of " + std::to_string(stages) + " stages on a board of " + std::to_string(lines) +
                   (type == 1 ? " rows" : " columns");
        return std::nullopt;
    }
    // The loop ended without finding the id among the square grids, which can happen even for a
    // map that has a hole layout.
    return "rolling door on map " + std::to_string(level.mapid()) + ", which is not a grid";
}

} // namespace

std::vector<std::string> LevelRules::Check(const DB_Level& level, bool daily) {
    std::vector<std::string> problems;
    // Everything below dereferences this layout, so an unknown map must return before any other
    // check runs.
    const std::optional<HoleLayout> layout = HoleLayout::Of(level.mapid());
    if (!layout) {
        problems.push_back("map id " + std::to_string(level.mapid()) + " names no built-in layout");
        return problems;
    }
    const int holeCount = static_cast<int>(layout->holes.size());
    auto holeAt = [&](const DB_Vector3float& p) { return layout->FindHole(p.x(), p.z(), kHoleTolerance); };

    // One set serves the whole board, so knots of different ropes on the same hole are caught as
    // well as knots of one rope. The lock and grass checks read it afterwards.
    std::set<int> knotHoles;
    for (int r = 0; r < level.ropesdata_size(); ++r) {
        const DB_Rope& rope = level.ropesdata(r);
        if (rope.colorid() < 0) problems.push_back(Where(r) + "negative colour id " + std::to_string(rope.colorid()));
        if (rope.listparticles_size() == 0) problems.push_back(Where(r) + "has no path");
        if (const std::optional<std::string> fault = SleeveFault(rope)) problems.push_back(Where(r) + *fault);
        // Knots of type 3 are judged by the points of their shape instead of by the pin's own
        // position, both for the holes they cover and for the strands that end on them.
        const bool geometry = rope.ropetype() == 3;
        for (int p = 0; p < rope.pinsdata_size(); ++p) {
            const DB_Pin& pin = rope.pinsdata(p);
            if (!pin.has_position()) {
                problems.push_back(Where(r) + "pin " + std::to_string(p) + " has no position");
                // An unset position reads as (0, 0, 0), so going on would judge the pin as if it
                // stood at the origin.
                continue;
            }
            if (const std::optional<std::string> fault = MechanicFault(rope, pin))
                problems.push_back(Where(r) + "pin " + std::to_string(p) + " " + *fault);
            // A knot takes the ice or bomb of the nearest pin within reach: another knot of the rope that close would carry it too.
            if (pin.has_mechanic() && (pin.mechanic().isice() || pin.mechanic().isboom()))
                for (int q = 0; q < rope.pinsdata_size(); ++q)
                    if (q != p && rope.pinsdata(q).has_position() &&
                        std::hypot(rope.pinsdata(q).position().x() - pin.position().x(),
                                   rope.pinsdata(q).position().z() - pin.position().z()) < kMechanicReach)
                        problems.push_back(Where(r) + "pin " + std::to_string(p) + " carries ice or a bomb within " +
                                           std::to_string(kMechanicReach) + " of pin " + std::to_string(q));
            if (geometry) {
                // A shaped knot stands over the middle of its holes: each selection point over a hole of its own.
                const DataGeometryKnotSO::Shape* shape = ShapeOf(pin);
                if (!shape) {
                    problems.push_back(Where(r) + "pin " + std::to_string(p) + " names shape " +
                                       std::to_string(pin.mechanic().idgeometry()) + " of none");
                    continue;
                }
                // Inserting tests and reserves the hole in one step, so two selection points of
                // the same knot falling on one hole are reported too.
                for (const glm::vec2& offset : shape->selections) {
                    const glm::vec2 at = glm::vec2(pin.position().x(), pin.position().z()) + Turned(offset, pin);
                    const int hole = layout->FindHole(at.x, at.y, kHoleTolerance);
                    if (hole < 0)
                        problems.push_back(Where(r) + "pin " + std::to_string(p) + " has a selection point on no hole");
                    else if (!knotHoles.insert(hole).second)
                        problems.push_back(Where(r) + "pin " + std::to_string(p) + " shares hole " + std::to_string(hole) +
                                           " with another knot");
                }
                continue;
            }
            const int hole = holeAt(pin.position());
            if (hole < 0) {
                problems.push_back(Where(r) + "pin " + std::to_string(p) + " at (" + std::to_string(pin.position().x()) +
                                   ", " + std::to_string(pin.position().z()) + ") lies on no hole");
            } else if (!knotHoles.insert(hole).second) {
                problems.push_back(Where(r) + "pin " + std::to_string(p) + " shares hole " + std::to_string(hole) +
                                   " with another knot");
            }
        }
        for (int w = 0; w < rope.listparticles_size(); ++w) {
            const DB_ParticleWrapper& path = rope.listparticles(w);
            // The end points are read next, so shorter paths have to be left out before that.
            if (path.particles_size() < 2) {
                problems.push_back(Where(r) + "path " + std::to_string(w) + " has fewer than two points");
                continue;
            }
            const DB_Vector3float& first = path.particles(0).position();
            const DB_Vector3float& last = path.particles(path.particles_size() - 1).position();
            if (holeAt(first) < 0 || holeAt(last) < 0)
                problems.push_back(Where(r) + "path " + std::to_string(w) + " does not end over holes");
            // This is the straight distance between the path's ends, whatever way the rope takes.
            // Ends at (0, 0) and (3, 4) are 5 apart, which a reach of exactly 5 still allows.
            const float reach = std::hypot(first.x() - last.x(), first.z() - last.z());
            if (reach > layout->ropeRadius)
                problems.push_back(Where(r) + "knots " + std::to_string(reach) + " apart, beyond the rope reach " +
                                   std::to_string(layout->ropeRadius));
            // Unlike the reach, this follows every bend and climb and includes the end lift, so
            // knots close together can still fail here. A length equal to the maximum is refused.
            const float length = RopeLength(path);
            if (length >= HoleLayout::kMaxRopeLength)
                problems.push_back(Where(r) + "length " + std::to_string(length) + " not under " +
                                   std::to_string(HoleLayout::kMaxRopeLength));
            if (path.colorid() < 0) problems.push_back(Where(r) + "path with a negative colour id");
            // A strand of a rope of several strands ends on two of its rope's pins.
            if (geometry) {
                if (!OnAttachment(rope, first) || !OnAttachment(rope, last))
                    problems.push_back(Where(r) + "sub-rope " + std::to_string(w) +
                                       " does not end on attachment points of its knots");
            } else if ((rope.listparticles_size() > 1 || rope.ropetype() == 2) &&
                (!HasPinAt(rope, first) || !HasPinAt(rope, last)))
                problems.push_back(Where(r) + "strand " + std::to_string(w) + " does not end on two of its pins");
        }
        if (rope.ropetype() == 1) {
            // The character sits on a knot shared by two strands.
            bool shared = false;
            for (const DB_Pin& pin : rope.pinsdata()) {
                // The count restarts for each pin, since two strands must meet on the same knot.
                // With strands A to B and B to C, B counts 2 while A and C count 1, so the rope
                // passes.
                int strands = 0;
                for (const DB_ParticleWrapper& path : rope.listparticles()) {
                    // Such a path has already been reported above; skipping it keeps the end
                    // points below from being read where there are none.
                    if (path.particles_size() < 2) continue;
                    for (const DB_Particle* end : {&path.particles(0), &path.particles(path.particles_size() - 1)})
                        if (Near(end->position().x(), pin.position().x(), kStrandEndReach) &&
                            Near(end->position().z(), pin.position().z(), kStrandEndReach)) {
                            ++strands;
                            // A strand counts once per pin, so one that starts and ends on the
                            // same knot does not pass for two.
                            break;
                        }
                }
                shared = shared || strands >= 2;
            }
            if (!shared) problems.push_back(Where(r) + "buddy rope without a knot shared by two strands");
        }
        for (int g = 0; g < rope.grouppindata_size(); ++g) {
            if (const std::optional<std::string> fault = GroupFault(rope, rope.grouppindata(g), *layout))
                problems.push_back(Where(r) + "knot group " + std::to_string(g) + " " + *fault);
        }
    }

    // Each lock gets at most one message, for the first test it fails. Only accepted locks enter
    // the set, so grass on a hole with both a knot and a refused lock is reported for the knot.
    std::set<int> locks;
    for (int hole : level.indexlockdata()) {
        if (hole < 0 || hole >= holeCount)
            problems.push_back("lock on hole " + std::to_string(hole) + " out of range 0.." + std::to_string(holeCount - 1));
        else if (knotHoles.count(hole))
            problems.push_back("lock on hole " + std::to_string(hole) + " where a knot sits");
        else if (!locks.insert(hole).second)
            problems.push_back("lock on hole " + std::to_string(hole) + " given twice");
    }
    std::set<int> seeds;
    for (int hole : level.grassdata().listpostionindex()) {
        const std::string where = "grass seed on hole " + std::to_string(hole);
        if (hole < 0 || hole >= holeCount)
            problems.push_back(where + " out of range 0.." + std::to_string(holeCount - 1));
        else if (knotHoles.count(hole))
            problems.push_back(where + " where a knot sits");
        else if (locks.count(hole))
            problems.push_back(where + " that is locked");
        else if (!seeds.insert(hole).second)
            problems.push_back(where + " given twice");
    }
    for (int hole : level.indexremovedata())
        if (hole < 0 || hole >= holeCount) problems.push_back("removed hole " + std::to_string(hole) + " out of range");
    for (const DB_Key& key : level.keysdata())
        if (key.ropeindex() < 0 || key.ropeindex() >= level.ropesdata_size())
            problems.push_back("key on rope " + std::to_string(key.ropeindex()) + " that does not exist");
    // Clamp k belongs to key k, so keys may outnumber clamps but not the reverse: 2 keys with 1
    // clamp pass, 1 key with 2 clamps does not.
    if (level.clampsdata_size() > level.keysdata_size())
        problems.push_back(std::to_string(level.clampsdata_size()) + " clamps for " +
                           std::to_string(level.keysdata_size()) + " keys: a clamp without its key never opens");
    if (const std::optional<std::string> fault = DoorFault(level)) problems.push_back(*fault);
    for (int g = 0; g < level.limitmovedata().listgroups_size(); ++g) {
        // The set is new for each group, so a hole may belong to several groups but may appear
        // only once within one.
        std::set<int> fenced;
        const auto& group = level.limitmovedata().listgroups(g).listindexs();
        const std::string where = "limit-move group " + std::to_string(g);
        if (group.empty()) problems.push_back(where + " holds no hole");
        for (int hole : group) {
            if (hole < 0 || hole >= holeCount)
                problems.push_back(where + " names hole " + std::to_string(hole) + " out of range 0.." +
                                   std::to_string(holeCount - 1));
            else if (!fenced.insert(hole).second)
                problems.push_back(where + " names hole " + std::to_string(hole) + " twice");
        }
    }
    // Only daily levels need a colour for each hole: 29 colours on 30 holes fail, while 30 or more
    // pass.
    if (daily && level.idcolorholder_size() < holeCount)
        problems.push_back("daily level with " + std::to_string(level.idcolorholder_size()) + " hole colours for " +
                           std::to_string(holeCount) + " holes");
    return problems;
}
