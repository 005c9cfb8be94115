#include "tools/levelgen/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/RemoteCatalogue.h"
#include "level_data/DB_Level.pb.h"
#include "level_data/DataLevelExtractor.h"
#include "level_data/LevelFile.h"
#include "level_data/LevelRemoteManager.h"
#include "tools/levelgen/HoleLayout.h"
#include "tools/levelgen/LevelRules.h"
#include "mechanics/board_mechanics/DataGeometryKnotSO.h"

namespace {

using json = nlohmann::json;

// Rope colours drawn for random boards: ids 0 .. kColourCount - 1 of the board's colour table.
constexpr int kColourCount = 8;
// Shortest span of a rope drawn at random (board units): neighbouring holes
// of the smallest ring lie 0.69 apart, of grids 1.0.
constexpr float kMinSpan = 0.9f;
// A rope drawn at random keeps this far from every other knot, and two ropes
// never run side by side closer than this (board units).
constexpr float kClearance = 0.3f;
// Length a drawn rope keeps below the stretched length (board units).
constexpr float kDrawnSlack = 0.2f;
// Tries per rope and boards tried per level when drawing at random.
constexpr int kCandidatesPerRope = 60;
constexpr int kBoardAttempts = 400;
// Segments whose directions' cross product is below this count as parallel.
constexpr float kParallel = 1e-4f;
// Two ropes whose directions differ by less than this sine (about 6 degrees)
// run side by side; drawn at random they keep twice the clearance apart.
constexpr float kSideBySideSine = 0.1f;

struct RopeSpec {
    int from = 0;
    int to = 0;
    int color = 0;
    std::vector<glm::vec2> via;
    // The strand names a colour of its own (written on its path).
    bool ownColor = false;
};

// A rope of several strands: strands meet at the holes they share, and each
// group of two or three holes in a row or column is one multi-hole knot.
struct CompoundSpec {
    int color = 0;
    std::vector<RopeSpec> strands;
    std::vector<std::vector<int>> groups;
    // A buddy rope: its strands run to the knot they share, where the character sits.
    bool buddy = false;
};

// A geometry rope: shaped knots, each on the holes under its selection
// points, and the sub-ropes between their attachment points.
struct GeometryKnotSpec {
    int shape = 0;
    std::vector<int> holes;
    glm::vec2 centre{0.0f};
};
struct GeometrySpec {
    int color = 0;
    std::vector<GeometryKnotSpec> knots;
    std::vector<RopeSpec> strands;
};

// The compound and geometry ropes' strands, one after another, as ropes of their own.
std::vector<RopeSpec> StrandsOf(const std::vector<CompoundSpec>& compounds, const std::vector<GeometrySpec>& geometry) {
    std::vector<RopeSpec> strands;
    for (const CompoundSpec& c : compounds) strands.insert(strands.end(), c.strands.begin(), c.strands.end());
    for (const GeometrySpec& g : geometry) strands.insert(strands.end(), g.strands.begin(), g.strands.end());
    return strands;
}

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + t * ab);
}

// A hole of the layout by its index, which was checked against the layout
// where the rope was read or drawn.
const glm::vec2& HoleAt(const HoleLayout& layout, int hole) { return layout.holes[static_cast<std::size_t>(hole)]; }

// The points of the rope's route on the board: its two holes and the via points between.
std::vector<glm::vec2> Route(const RopeSpec& rope, const HoleLayout& layout) {
    std::vector<glm::vec2> route{HoleAt(layout, rope.from)};
    route.insert(route.end(), rope.via.begin(), rope.via.end());
    route.push_back(HoleAt(layout, rope.to));
    return route;
}

// Where two routes cross: the distance of each crossing along both routes.
struct Crossing {
    float alongA, alongB;
};

std::vector<Crossing> Crossings(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b) {
    std::vector<Crossing> found;
    float startA = 0.0f;
    for (std::size_t i = 1; i < a.size(); ++i) {
        const glm::vec2 p = a[i - 1], r = a[i] - a[i - 1];
        float startB = 0.0f;
        for (std::size_t j = 1; j < b.size(); ++j) {
            const glm::vec2 q = b[j - 1], s = b[j] - b[j - 1];
            const float denom = Cross(r, s);
            if (std::abs(denom) > kParallel) {
                const float t = Cross(q - p, s) / denom;
                const float u = Cross(q - p, r) / denom;
                if (t > 0.0f && t < 1.0f && u > 0.0f && u < 1.0f)
                    found.push_back({startA + t * glm::length(r), startB + u * glm::length(s)});
            }
            startB += glm::length(s);
        }
        startA += glm::length(r);
    }
    return found;
}

// Crossing ropes of one level are told apart by colour: every single rope
// that shares its colour with an earlier rope it crosses takes the first colour of
// the table (counting on from its own) that no rope it crosses shows. The
// compound and geometry ropes keep theirs; a rope whose crossings already
// show every colour keeps its own. `routes` holds the compound and geometry
// strands' routes in order, then the single ropes'.
void SeparateCrossingColours(const std::vector<CompoundSpec>& compounds, const std::vector<GeometrySpec>& geometry,
                             std::vector<RopeSpec>& ropes, const std::vector<std::vector<glm::vec2>>& routes) {
    // Each rope on the board: the colour it shows and its routes.
    struct Coloured {
        int* color;
        std::size_t firstRoute, routeCount;
    };
    std::vector<Coloured> board;
    std::vector<int> fixedColours;
    fixedColours.reserve(compounds.size() + geometry.size());
    std::size_t route = 0;
    for (const CompoundSpec& c : compounds) {
        fixedColours.push_back(c.color);
        board.push_back({&fixedColours.back(), route, c.strands.size()});
        route += c.strands.size();
    }
    for (const GeometrySpec& g : geometry) {
        fixedColours.push_back(g.color);
        board.push_back({&fixedColours.back(), route, g.strands.size()});
        route += g.strands.size();
    }
    const std::size_t firstSingle = board.size();
    for (RopeSpec& rope : ropes) board.push_back({&rope.color, route++, 1});
    auto cross = [&](const Coloured& a, const Coloured& b) {
        for (std::size_t i = 0; i < a.routeCount; ++i)
            for (std::size_t j = 0; j < b.routeCount; ++j)
                if (!Crossings(routes[a.firstRoute + i], routes[b.firstRoute + j]).empty()) return true;
        return false;
    };
    for (std::size_t i = firstSingle; i < board.size(); ++i) {
        // The colours of the ropes it crosses; it moves only for one before it.
        std::set<int> crossed;
        bool clash = false;
        for (std::size_t j = 0; j < board.size(); ++j) {
            if (j == i || !cross(board[i], board[j])) continue;
            crossed.insert(*board[j].color);
            clash = clash || (j < i && *board[j].color == *board[i].color);
        }
        const int own = *board[i].color;
        if (!clash) continue;
        for (int step = 1; step < kColourCount; ++step) {
            const int candidate = (own + step) % kColourCount;
            if (!crossed.count(candidate)) {
                *board[i].color = candidate;
                break;
            }
        }
    }
}


float RouteLength(const std::vector<glm::vec2>& route) {
    float length = 0.0f;
    for (std::size_t i = 1; i < route.size(); ++i) length += glm::distance(route[i - 1], route[i]);
    return length;
}

// The rope's height above the board at a distance along its route: up from
// the hole over the ramp, level in the middle, down to the other hole.
float HeightAt(float along, float length, float top) {
    const float ramp = std::min(LevelGenerator::kRampLength, length * 0.5f);
    if (ramp <= 0.0f) return 0.0f;
    return top * std::min({1.0f, along / ramp, (length - along) / ramp});
}

float TopOf(int layer) { return LevelGenerator::kRestHeight + LevelGenerator::kLayerHeight * static_cast<float>(layer); }

// The path's points: the route sampled every particle spacing, at the rope's heights.
DB_ParticleWrapper PathOf(const std::vector<glm::vec2>& route, float top) {
    DB_ParticleWrapper path;
    const float length = RouteLength(route);
    float start = 0.0f;
    auto add = [&](glm::vec2 p, float along) {
        DB_Vector3float* v = path.add_particles()->mutable_position();
        v->set_x(p.x);
        v->set_y(HeightAt(along, length, top));
        v->set_z(p.y);
    };
    add(route.front(), 0.0f);
    for (std::size_t i = 1; i < route.size(); ++i) {
        const float piece = glm::distance(route[i - 1], route[i]);
        const int steps = std::max(1, static_cast<int>(std::ceil(piece / LevelGenerator::kParticleSpacing - 1e-4f)));
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            add(route[i - 1] + t * (route[i] - route[i - 1]), start + t * piece);
        }
        start += piece;
    }
    // The end points sit exactly on their holes.
    path.mutable_particles(0)->mutable_position()->set_y(0.0f);
    path.mutable_particles(path.particles_size() - 1)->mutable_position()->set_y(0.0f);
    return path;
}

// Layer of each rope: one above the highest earlier rope it crosses, 0 when it crosses none.
std::vector<int> Layers(const std::vector<std::vector<glm::vec2>>& routes) {
    std::vector<int> layers(routes.size(), 0);
    for (std::size_t j = 0; j < routes.size(); ++j)
        for (std::size_t i = 0; i < j; ++i)
            if (!Crossings(routes[j], routes[i]).empty()) layers[j] = std::max(layers[j], layers[i] + 1);
    return layers;
}

// A draw from the seeded generator in [0, n): the engine's raw 32-bit
// output, so the same seed gives the same board with every standard library.
int Draw(std::mt19937& rng, int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); }

// Whether the candidate rope may join the board, and how many ropes it crosses.
std::optional<int> Fits(const RopeSpec& rope, const std::vector<RopeSpec>& placed,
                        const std::vector<std::vector<glm::vec2>>& routes, const std::vector<int>& layers,
                        const HoleLayout& layout) {
    const glm::vec2 a = HoleAt(layout, rope.from), b = HoleAt(layout, rope.to);
    const float span = glm::distance(a, b);
    if (span < kMinSpan || span > layout.ropeRadius) return std::nullopt;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (int hole : {placed[i].from, placed[i].to})
            if (DistanceToSegment(HoleAt(layout, hole), a, b) < kClearance) return std::nullopt;
        if (DistanceToSegment(a, routes[i].front(), routes[i].back()) < kClearance ||
            DistanceToSegment(b, routes[i].front(), routes[i].back()) < kClearance)
            return std::nullopt;
    }
    const std::vector<glm::vec2> route{a, b};
    int crossings = 0;
    int layer = 0;
    for (std::size_t i = 0; i < routes.size(); ++i) {
        const glm::vec2 r = b - a, s = routes[i].back() - routes[i].front();
        const glm::vec2 start = routes[i].front(), end = routes[i].back();
        const bool sideBySide = std::abs(Cross(r, s)) <= kSideBySideSine * glm::length(r) * glm::length(s);
        if (sideBySide && std::min({DistanceToSegment(a, start, end), DistanceToSegment(b, start, end),
                                    DistanceToSegment(start, a, b), DistanceToSegment(end, a, b)}) < 2.0f * kClearance)
            return std::nullopt;
        const std::vector<Crossing> found = Crossings(route, routes[i]);
        const float other = RouteLength(routes[i]);
        for (const Crossing& c : found) {
            if (c.alongA < LevelGenerator::kRampLength || span - c.alongA < LevelGenerator::kRampLength ||
                c.alongB < LevelGenerator::kRampLength || other - c.alongB < LevelGenerator::kRampLength)
                return std::nullopt;
        }
        if (!found.empty()) {
            ++crossings;
            layer = std::max(layer, layers[i] + 1);
        }
    }
    // Drawn ropes keep some slack below the stretched length, so that a
    // fresh board never shows a rope at its limit.
    const DB_ParticleWrapper path = PathOf(route, TopOf(layer));
    if (LevelRules::RopeLength(path) >= HoleLayout::kMaxRopeLength - kDrawnSlack) return std::nullopt;
    return crossings;
}

// Draws the level's single ropes around the ropes already on the board
// (`fixed`, whose holes and routes the drawn ropes keep clear of).
bool DrawRopes(const json& level, const HoleLayout& layout, int seed, const std::vector<RopeSpec>& fixed,
               const std::set<int>& reserved, std::vector<RopeSpec>& ropes, std::string& error) {
    const int count = level.value("ropeCount", 0);
    const int wanted = level.value("crossings", 0);
    const int holes = static_cast<int>(layout.holes.size());
    std::set<int> fixedHoles = reserved;
    std::vector<std::vector<glm::vec2>> fixedRoutes;
    for (const RopeSpec& rope : fixed) {
        fixedHoles.insert({rope.from, rope.to});
        fixedRoutes.push_back(Route(rope, layout));
    }
    const std::vector<int> fixedLayers = Layers(fixedRoutes);
    if (count < 1 || 2 * count + static_cast<int>(fixedHoles.size()) > holes) {
        error = "ropeCount " + std::to_string(count) + " does not fit " + std::to_string(holes) + " holes";
        return false;
    }
    std::mt19937 rng(static_cast<std::uint32_t>(seed));
    const int colourBase = Draw(rng, kColourCount);
    for (int attempt = 0; attempt < kBoardAttempts; ++attempt) {
        std::vector<RopeSpec> placed = fixed;
        std::vector<std::vector<glm::vec2>> routes = fixedRoutes;
        std::vector<int> layers = fixedLayers;
        std::set<int> used = fixedHoles;
        int crossings = 0;
        for (int k = 0; k < count; ++k) {
            std::optional<RopeSpec> best;
            int bestScore = -1000;
            int bestCrossings = 0;
            for (int c = 0; c < kCandidatesPerRope; ++c) {
                RopeSpec rope{Draw(rng, holes), Draw(rng, holes), (colourBase + k) % kColourCount, {}, false};
                if (rope.from == rope.to || used.count(rope.from) || used.count(rope.to)) continue;
                const std::optional<int> crossed = Fits(rope, placed, routes, layers, layout);
                if (!crossed) continue;
                // Crossings are spread over the board: a rope takes as many
                // as are still wanted per rope to come, and no more.
                const int need = (wanted - crossings + (count - k) - 1) / (count - k);
                const int score = *crossed <= need ? *crossed : need - (*crossed - need);
                if (score > bestScore) {
                    best = rope;
                    bestScore = score;
                    bestCrossings = *crossed;
                }
            }
            if (!best) break;
            const std::vector<glm::vec2> route = Route(*best, layout);
            int layer = 0;
            for (std::size_t i = 0; i < routes.size(); ++i)
                if (!Crossings(route, routes[i]).empty()) layer = std::max(layer, layers[i] + 1);
            placed.push_back(*best);
            routes.push_back(route);
            layers.push_back(layer);
            used.insert(best->from);
            used.insert(best->to);
            crossings += bestCrossings;
        }
        if (placed.size() == fixed.size() + static_cast<std::size_t>(count) && crossings >= wanted) {
            ropes.assign(placed.begin() + static_cast<std::ptrdiff_t>(fixed.size()), placed.end());
            return true;
        }
    }
    error = "could not place " + std::to_string(count) + " ropes with " + std::to_string(wanted) +
            " crossings on map " + std::to_string(layout.mapId) + " (seed " + std::to_string(seed) +
            "); ask for fewer ropes or crossings, or a larger map";
    return false;
}

// One rope or strand of the description; `where` names it in the error.
bool ReadRope(const json& entry, const HoleLayout& layout, int color, const std::string& where, RopeSpec& rope,
              std::string& error) {
    const int holes = static_cast<int>(layout.holes.size());
    rope = RopeSpec{entry.value("from", -1), entry.value("to", -1), entry.value("color", color), {}, entry.contains("color")};
    for (int hole : {rope.from, rope.to}) {
        if (hole < 0 || hole >= holes) {
            error = where + ": hole " + std::to_string(hole) + " out of range 0.." + std::to_string(holes - 1) +
                    " of map " + std::to_string(layout.mapId);
            return false;
        }
    }
    if (rope.from == rope.to) {
        error = where + ": both ends on hole " + std::to_string(rope.from);
        return false;
    }
    for (const json& point : entry.value("via", json::array())) {
        if (!point.is_array() || point.size() != 2) {
            error = where + ": a via point is not [x, z]";
            return false;
        }
        rope.via.emplace_back(point[0].get<float>(), point[1].get<float>());
    }
    return true;
}

bool ReadRopes(const json& list, const HoleLayout& layout, std::vector<RopeSpec>& ropes, std::string& error) {
    for (std::size_t r = 0; r < list.size(); ++r) {
        RopeSpec rope;
        if (!ReadRope(list[r], layout, list[r].value("color", 0), "rope " + std::to_string(r), rope, error))
            return false;
        ropes.push_back(rope);
    }
    return true;
}

// A buddy rope's strands turned to end on the knot they share (the hole
// of two strands or more), which the game seats the character on.
bool OrientBuddy(CompoundSpec& buddy, const std::string& where, std::string& error) {
    if (!buddy.groups.empty()) {
        error = where + ": a buddy rope has no multi-hole knots";
        return false;
    }
    std::map<int, int> ends;
    for (const RopeSpec& strand : buddy.strands) {
        ++ends[strand.from];
        ++ends[strand.to];
    }
    bool shared = false;
    for (RopeSpec& strand : buddy.strands) {
        if (ends[strand.to] < 2 && ends[strand.from] >= 2) {
            std::swap(strand.from, strand.to);
            std::reverse(strand.via.begin(), strand.via.end());
        }
        shared = shared || ends[strand.to] >= 2;
    }
    if (!shared) {
        error = where + ": a buddy rope needs a knot shared by two strands";
        return false;
    }
    return true;
}

// The compound ropes: {"color": id, "strands": [rope, ...], "groups": [[hole, ...], ...]}.
// Two strands or more; a group holds two or three holes that are strand ends of the rope.
bool ReadCompounds(const json& list, const HoleLayout& layout, std::vector<CompoundSpec>& compounds,
                   std::string& error) {
    for (std::size_t c = 0; c < list.size(); ++c) {
        const json& entry = list[c];
        const std::string where = "compound rope " + std::to_string(c);
        CompoundSpec compound;
        compound.color = entry.value("color", 0);
        compound.buddy = entry.value("buddy", false);
        const json strands = entry.value("strands", json::array());
        if (strands.size() < 2) {
            error = where + ": " + std::to_string(strands.size()) + " strands, two or more are needed";
            return false;
        }
        std::set<int> ends;
        for (std::size_t s = 0; s < strands.size(); ++s) {
            RopeSpec strand;
            if (!ReadRope(strands[s], layout, compound.color, where + " strand " + std::to_string(s), strand, error))
                return false;
            ends.insert({strand.from, strand.to});
            compound.strands.push_back(strand);
        }
        for (const json& group : entry.value("groups", json::array())) {
            std::vector<int> holes = group.get<std::vector<int>>();
            if (holes.size() < 2 || holes.size() > 3) {
                error = where + ": a knot group of " + std::to_string(holes.size()) + " holes, two or three are needed";
                return false;
            }
            for (int hole : holes) {
                if (!ends.count(hole)) {
                    error = where + ": knot group hole " + std::to_string(hole) + " ends no strand of the rope";
                    return false;
                }
            }
            compound.groups.push_back(std::move(holes));
        }
        if (compound.buddy && !OrientBuddy(compound, where, error)) return false;
        compounds.push_back(std::move(compound));
    }
    return true;
}

// The geometry ropes: {"color": id, "knots": [{"shape": id, "holes": [hole, ...]}, ...],
// "strands": [rope, ...]}. Each knot's selection points lie over its holes,
// each strand end over an attachment point of a knot.
bool ReadGeometry(const json& list, const HoleLayout& layout, std::vector<GeometrySpec>& ropes, std::string& error) {
    const std::vector<DataGeometryKnotSO::Shape>& shapes = LevelRules::Shapes();
    for (std::size_t g = 0; g < list.size(); ++g) {
        const json& entry = list[g];
        const std::string where = "geometry rope " + std::to_string(g);
        GeometrySpec rope;
        rope.color = entry.value("color", 0);
        for (const json& k : entry.value("knots", json::array())) {
            GeometryKnotSpec knot;
            knot.shape = k.value("shape", 0);
            knot.holes = k.value("holes", std::vector<int>{});
            const auto shape = std::find_if(shapes.begin(), shapes.end(),
                                            [&](const DataGeometryKnotSO::Shape& s) { return s.id == knot.shape; });
            if (shape == shapes.end() || knot.holes.size() != shape->selections.size()) {
                error = where + ": a knot of shape " + std::to_string(knot.shape) + " on " +
                        std::to_string(knot.holes.size()) + " holes has no such shape";
                return false;
            }
            for (int hole : knot.holes) {
                if (hole < 0 || hole >= static_cast<int>(layout.holes.size())) {
                    error = where + ": knot hole " + std::to_string(hole) + " out of range";
                    return false;
                }
                knot.centre += HoleAt(layout, hole) / static_cast<float>(knot.holes.size());
            }
            for (const glm::vec2& offset : shape->selections) {
                const int hole = layout.FindHole(knot.centre.x + offset.x, knot.centre.y + offset.y, LevelRules::kHoleTolerance);
                if (std::find(knot.holes.begin(), knot.holes.end(), hole) == knot.holes.end()) {
                    error = where + ": the holes of a knot of shape " + std::to_string(knot.shape) + " do not make its shape";
                    return false;
                }
            }
            rope.knots.push_back(std::move(knot));
        }
        const json strands = entry.value("strands", json::array());
        for (std::size_t s = 0; s < strands.size(); ++s) {
            RopeSpec strand;
            if (!ReadRope(strands[s], layout, rope.color, where + " strand " + std::to_string(s), strand, error))
                return false;
            rope.strands.push_back(strand);
        }
        if (rope.knots.empty() || rope.strands.empty()) {
            error = where + ": it needs knots and strands";
            return false;
        }
        ropes.push_back(std::move(rope));
    }
    return true;
}

std::string TablesRow(const json& level, int number) {
    std::ostringstream row;
    row << number << ',' << level.value("time", 0) << ',' << level.value("difficulty", 0) << ',';
    const json period = level.value("period", json::array());
    for (std::size_t i = 0; i < period.size(); ++i) row << (i ? "|" : "") << period[i].get<int>();
    row << '\n';
    return row.str();
}

constexpr const char* kConfigHeader = "Level,TimeLimit,Difficulty,PeriodTime\n";
constexpr const char* kOrderHeader = "Level,LevelUse,LevelType,BunbleUse\n";
// The folder code of the level-challenge files.
constexpr int kChallengeType = 3;
constexpr const char* kChallengeHeader = "Level,LevelUse,GiftIndex,SkinUse,PeriodTime\n";
std::string FileName(int file) { return "Level " + std::to_string(file) + ".bytes"; }

constexpr const char* kStageHeader = "Level,Difficulty,TimeTotal,LevelUse,LevelType,Personalize\n";

std::string JoinList(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? "|" : "") + std::to_string(values[i]);
    return text;
}

// The stage table: levels played as several boards under one countdown,
// each board a level file the description writes.
bool AddStageTable(const json& stages, LevelGenerator::Files& files, std::string& error) {
    std::map<int, std::string> rows;
    for (const json& entry : stages) {
        const int number = entry.value("level", 0);
        const std::string what = "stage level " + std::to_string(number);
        const auto use = entry.value("levelUse", std::vector<int>{});
        const auto type = entry.value("levelType", std::vector<int>{});
        const auto personalize = entry.value("personalize", std::vector<int>{});
        if (rows.count(number)) {
            error = what + " given twice";
            return false;
        }
        if (use.empty() || type.size() != use.size() || personalize.size() != use.size()) {
            error = what + ": \"levelUse\", \"levelType\" and \"personalize\" must name the same number of "
                           "boards, at least one";
            return false;
        }
        for (std::size_t i = 0; i < use.size(); ++i) {
            const std::string own = DataLevelExtractor::GetLevelTypeName(type[i]) + "/" + FileName(use[i]);
            if (!files.count(own) && !files.count("LevelDefault/" + FileName(use[i]))) {
                error = what + ": board " + std::to_string(i) + " names level file " + own +
                        ", which the description does not write";
                return false;
            }
        }
        rows[number] = std::to_string(number) + "," + std::to_string(entry.value("difficulty", 0)) + "," +
                       std::to_string(entry.value("time", 0)) + "," + JoinList(use) + "," + JoinList(type) + "," +
                       JoinList(personalize) + "\n";
    }
    if (rows.empty()) return true;
    std::string table = kStageHeader;
    for (const auto& [number, row] : rows) table += row;
    files["ConfigLevelStage.csv"] = table;
    return true;
}

std::string LevelBytes(const DB_Level& level) {
    const std::vector<std::uint8_t> bytes = LevelFile::Encode(level);
    return {bytes.begin(), bytes.end()};
}


// Adds one level of a section; the error names the level.
bool AddLevel(const json& entry, bool daily, const std::string& folder, const std::string& what,
              LevelGenerator::Files& files, std::string& error) {
    DB_Level level;
    if (!LevelGenerator::BuildLevel(entry, daily, level, error)) {
        error = what + ": " + error;
        return false;
    }
    const std::string path = folder + "/" + FileName(entry.value("file", 0));
    if (files.count(path)) {
        error = what + ": file " + path + " given twice";
        return false;
    }
    files[path] = LevelBytes(level);
    return true;
}

// Whether the description's bundle `label` holds level file `file`.
bool BundleHasFile(const json& description, const std::string& label, int file) {
    for (const json& bundle : description.value("bundles", json::array())) {
        if (bundle.value("label", std::string()) != label) continue;
        for (const json& level : bundle.value("levels", json::array()))
            if (level.value("file", 0) == file) return true;
    }
    return false;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::filesystem::rename(temp, path, ec);
    return !ec;
}

bool BuildCheckedLevel(const json& entry, bool daily, DB_Level& out, std::string& error);

} // namespace

bool LevelGenerator::BuildLevel(const json& entry, bool daily, DB_Level& out, std::string& error) {
    try {
        return BuildCheckedLevel(entry, daily, out, error);
    } catch (const json::exception& e) {
        error = std::string("malformed level: ") + e.what();
        return false;
    }
}

namespace {

// The pin a mechanic entry names, or null with the error set.
DB_Pin* MechanicPinOf(const json& item, const char* list, DB_Level& out, std::string& error) {
    const int rope = item.value("rope", -1);
    const int pin = item.value("pin", 0);
    if (rope < 0 || rope >= out.ropesdata_size()) {
        error = std::string(list) + " names rope " + std::to_string(rope) + " of " + std::to_string(out.ropesdata_size());
        return nullptr;
    }
    DB_Rope* owner = out.mutable_ropesdata(rope);
    if (pin < 0 || pin >= owner->pinsdata_size()) {
        error = std::string(list) + " names pin " + std::to_string(pin) + " of rope " + std::to_string(rope) +
                ", which has " + std::to_string(owner->pinsdata_size());
        return nullptr;
    }
    return owner->mutable_pinsdata(pin);
}

// Ice, locks and bombs on the knots the description names.
bool AddKnotMechanics(const json& entry, DB_Level& out, std::string& error) {
    for (const json& item : entry.value("ice", json::array())) {
        DB_Pin* pin = MechanicPinOf(item, "ice", out, error);
        if (!pin) return false;
        pin->mutable_mechanic()->set_isice(true);
        pin->mutable_mechanic()->set_icecount(item.value("count", 0));
    }
    // A locked knot stays on its hole until the hammer breaks its lock.
    for (const json& item : entry.value("lockedKnots", json::array())) {
        DB_Pin* pin = MechanicPinOf(item, "lockedKnots", out, error);
        if (!pin) return false;
        pin->set_islocked(true);
    }
    for (const json& item : entry.value("bombs", json::array())) {
        DB_Pin* pin = MechanicPinOf(item, "bombs", out, error);
        if (!pin) return false;
        pin->mutable_mechanic()->set_isboom(true);
        pin->mutable_mechanic()->set_timeboom(item.value("time", 0));
    }
    // A frozen rope lies pinned in its ice sleeve until that many other ropes have left.
    for (const json& item : entry.value("frozenRopes", json::array())) {
        const int rope = item.value("rope", -1);
        if (rope < 0 || rope >= out.ropesdata_size() || out.ropesdata(rope).listparticles_size() == 0) {
            error = "frozenRopes names rope " + std::to_string(rope) + " of " + std::to_string(out.ropesdata_size());
            return false;
        }
        out.mutable_ropesdata(rope)->mutable_listparticles(0)->set_icecount(item.value("count", 0));
    }
    return true;
}

// How far a clamp keeps from every other rope and from its rope's ends (board units):
// its blocking box, 0.9 by 0.3, must hold only the rope it lies on.
constexpr float kClampClearance = 0.6f;
// Beyond this distance from every other rope a clamp point is as good as any (board units).
constexpr float kClampEnough = 1.0f;

// Where the clamp over a rope lies: the point of its path farthest from the
// other ropes, in the path's middle half, turned across the rope.
bool PlaceClamp(const DB_Level& level, int held, DB_Clamp& clamp, std::string& error) {
    const DB_ParticleWrapper& path = level.ropesdata(held).listparticles(0);
    const int n = path.particles_size();
    // From the middle outwards: among points clear enough, the most central wins.
    std::vector<int> order;
    for (int i = n / 4; i <= (3 * n) / 4 && i < n; ++i) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [n](int a, int b) { return std::abs(2 * a - n) < std::abs(2 * b - n); });
    int best = -1;
    float bestClear = -1.0f;
    for (const int i : order) {
        const DB_Vector3float& at = path.particles(i).position();
        float clear = 1e9f;
        for (int r = 0; r < level.ropesdata_size(); ++r) {
            if (r == held) continue;
            for (const DB_ParticleWrapper& other : level.ropesdata(r).listparticles())
                for (const DB_Particle& q : other.particles())
                    clear = std::min(clear, std::hypot(q.position().x() - at.x(), q.position().z() - at.z()));
            for (const DB_Pin& pin : level.ropesdata(r).pinsdata())
                clear = std::min(clear, std::hypot(pin.position().x() - at.x(), pin.position().z() - at.z()));
        }
        clear = std::min(clear, kClampEnough);
        if (clear > bestClear) {
            bestClear = clear;
            best = i;
        }
    }
    if (best < 1 || best + 1 >= n || bestClear < kClampClearance) {
        error = "no place on rope " + std::to_string(held) + " for a clamp at least " +
                std::to_string(kClampClearance) + " from the other ropes";
        return false;
    }
    const DB_Vector3float& at = path.particles(best).position();
    const DB_Vector3float& before = path.particles(best - 1).position();
    const DB_Vector3float& after = path.particles(best + 1).position();
    *clamp.mutable_position() = at;
    clamp.mutable_rotation()->set_x(0.0f);
    clamp.mutable_rotation()->set_y(glm::degrees(std::atan2(after.x() - before.x(), after.z() - before.z())));
    clamp.mutable_rotation()->set_z(0.0f);
    return true;
}

// Keys with their clamps, "keys": [ {"rope": index, "holds": index}, ... ]:
// key k hangs on rope `rope` and opens clamp k, which lies over rope `holds`.
// A rolling door, "door": {"type": 1 (rows) or 2 (columns), "stages": n}.
bool AddKeysAndDoor(const json& entry, DB_Level& out, std::string& error) {
    for (const json& item : entry.value("keys", json::array())) {
        const int rope = item.value("rope", -1);
        const int held = item.value("holds", -1);
        for (int index : {rope, held})
            if (index < 0 || index >= out.ropesdata_size()) {
                error = "keys name rope " + std::to_string(index) + " of " + std::to_string(out.ropesdata_size());
                return false;
            }
        if (rope == held) {
            error = "a key's clamp holds its own rope " + std::to_string(rope);
            return false;
        }
        const DB_Rope& holdRope = out.ropesdata(held);
        if (holdRope.ropetype() != 0 || holdRope.listparticles_size() != 1) {
            error = "a clamp holds rope " + std::to_string(held) + ", which is not a single rope";
            return false;
        }
        if (!PlaceClamp(out, held, *out.add_clampsdata(), error)) return false;
        out.add_keysdata()->set_ropeindex(rope);
    }
    // Fenced areas, "limitMove": [[hole, ...], ...]: a knot starting in a group stays in it.
    for (const json& group : entry.value("limitMove", json::array())) {
        GroupIndexLimitMove* fenced = out.mutable_limitmovedata()->add_listgroups();
        for (int hole : group.get<std::vector<int>>()) fenced->add_listindexs(hole);
    }
    if (entry.contains("door")) {
        const json& door = entry["door"];
        out.mutable_mapdata()->set_typescroll(door.value("type", 0));
        out.mutable_mapdata()->set_numberopen(door.value("stages", 0));
    }
    return true;
}

bool BuildCheckedLevel(const json& entry, bool daily, DB_Level& out, std::string& error) {
    if (!entry.is_object()) {
        error = "a level is not an object";
        return false;
    }
    const int mapId = entry.value("map", 0);
    const std::optional<HoleLayout> layout = HoleLayout::Of(mapId);
    if (!layout) {
        error = "map " + std::to_string(mapId) + " names no built-in layout";
        return false;
    }
    if (entry.value("time", 0) <= 0) {
        error = "time limit must be positive";
        return false;
    }
    std::vector<CompoundSpec> compounds;
    if (entry.contains("compound") && !ReadCompounds(entry["compound"], *layout, compounds, error)) return false;
    std::vector<GeometrySpec> geometry;
    if (entry.contains("geometry") && !ReadGeometry(entry["geometry"], *layout, geometry, error)) return false;
    const std::vector<RopeSpec> strands = StrandsOf(compounds, geometry);
    std::set<int> shapeHoles;
    for (const GeometrySpec& g : geometry)
        for (const GeometryKnotSpec& knot : g.knots) shapeHoles.insert(knot.holes.begin(), knot.holes.end());
    std::vector<RopeSpec> ropes;
    if (entry.contains("ropes")) {
        if (!ReadRopes(entry["ropes"], *layout, ropes, error)) return false;
    } else if (!DrawRopes(entry, *layout, entry.value("seed", 0), strands, shapeHoles, ropes, error)) {
        return false;
    }

    // The compound ropes come first in the file, their strands in order,
    // then the single ropes; later ropes lie over earlier ones they cross.
    std::vector<std::vector<glm::vec2>> routes;
    for (const RopeSpec& strand : strands) routes.push_back(Route(strand, *layout));
    for (const RopeSpec& rope : ropes) routes.push_back(Route(rope, *layout));
    const std::vector<int> layers = Layers(routes);
    SeparateCrossingColours(compounds, geometry, ropes, routes);
    auto pathOf = [&](std::size_t route) { return PathOf(routes[route], TopOf(layers[route])); };

    out.Clear();
    out.set_mapid(mapId);
    std::set<int> knotHoles;
    auto addPin = [&](DB_Rope* rope, int hole) {
        DB_Vector3float* p = rope->add_pinsdata()->mutable_position();
        const glm::vec2& at = HoleAt(*layout, hole);
        p->set_x(at.x);
        p->set_y(0.0f);
        p->set_z(at.y);
        knotHoles.insert(hole);
    };
    std::size_t route = 0;
    for (const CompoundSpec& compound : compounds) {
        DB_Rope* rope = out.add_ropesdata();
        rope->set_colorid(compound.color);
        // Knots on two or three holes make a multi-knot rope; a buddy rope is type 1.
        rope->set_ropetype(compound.buddy ? 1 : compound.groups.empty() ? 0 : 2);
        std::vector<int> pins;  // hole of each pin, in the order the strands reach them
        auto pinHole = [&](int hole) {
            if (std::find(pins.begin(), pins.end(), hole) != pins.end()) return;
            pins.push_back(hole);
            addPin(rope, hole);
        };
        for (const RopeSpec& strand : compound.strands) {
            DB_ParticleWrapper* path = rope->add_listparticles();
            *path = pathOf(route++);
            // A buddy strand shows its own colour.
            if (compound.buddy || strand.ownColor) path->set_colorid(strand.color);
            // A buddy strand's free end comes before the shared knot in pin order.
            if (compound.buddy) pinHole(strand.from);
            else for (int hole : {strand.from, strand.to}) pinHole(hole);
        }
        if (compound.buddy)
            for (const RopeSpec& strand : compound.strands) pinHole(strand.to);
        for (const std::vector<int>& group : compound.groups) {
            GroupPin* pinGroup = rope->add_grouppindata();
            for (int hole : group)
                pinGroup->add_data(static_cast<int>(std::find(pins.begin(), pins.end(), hole) - pins.begin()));
        }
    }
    for (const GeometrySpec& figure : geometry) {
        DB_Rope* rope = out.add_ropesdata();
        rope->set_colorid(figure.color);
        rope->set_ropetype(3);
        for (std::size_t s = 0; s < figure.strands.size(); ++s) *rope->add_listparticles() = pathOf(route++);
        // One pin per shaped knot, at the middle of its holes, naming its shape.
        for (const GeometryKnotSpec& knot : figure.knots) {
            DB_Pin* pin = rope->add_pinsdata();
            pin->mutable_position()->set_x(knot.centre.x);
            pin->mutable_position()->set_y(0.0f);
            pin->mutable_position()->set_z(knot.centre.y);
            pin->mutable_mechanic()->set_idgeometry(knot.shape);
            knotHoles.insert(knot.holes.begin(), knot.holes.end());
        }
    }
    for (const RopeSpec& wanted : ropes) {
        DB_Rope* rope = out.add_ropesdata();
        rope->set_colorid(wanted.color);
        *rope->add_listparticles() = pathOf(route++);
        for (int hole : {wanted.from, wanted.to}) addPin(rope, hole);
    }

    // Holes given by `list`, or `countKey` of them drawn (salted by `salt`)
    // from the holes that hold no knot and none of `taken`.
    auto holesOf = [&](const char* list, const char* countKey, std::uint32_t salt, const std::vector<int>& taken,
                       std::vector<int>& picked) {
        if (entry.contains(list)) {
            picked = entry[list].get<std::vector<int>>();
            return true;
        }
        const int count = entry.value(countKey, 0);
        if (count <= 0) return true;
        std::vector<int> free;
        for (int h = 0; h < static_cast<int>(layout->holes.size()); ++h)
            if (!knotHoles.count(h) && std::find(taken.begin(), taken.end(), h) == taken.end()) free.push_back(h);
        if (static_cast<int>(free.size()) < count) {
            error = std::string(countKey) + " " + std::to_string(count) + " exceeds the " +
                    std::to_string(free.size()) + " free holes";
            return false;
        }
        std::mt19937 rng(static_cast<std::uint32_t>(entry.value("seed", 0)) ^ salt);
        for (int k = 0; k < count; ++k) {
            const int pick = Draw(rng, static_cast<int>(free.size()));
            picked.push_back(free[static_cast<std::size_t>(pick)]);
            free.erase(free.begin() + pick);
        }
        std::sort(picked.begin(), picked.end());
        return true;
    };
    std::vector<int> locks;
    if (!holesOf("locks", "lockCount", 0x9E3779B9u, {}, locks)) return false;
    for (int hole : locks) out.add_indexlockdata(hole);
    // Grass seeds keep off the locks as well.
    std::vector<int> grass;
    if (!holesOf("grass", "grassCount", 0x6A09E667u, locks, grass)) return false;
    for (int hole : grass) out.mutable_grassdata()->add_listpostionindex(hole);

    if (!AddKnotMechanics(entry, out, error)) return false;
    if (!AddKeysAndDoor(entry, out, error)) return false;

    if (daily) {
        // The holes under the knots show their rope's colour; the others are uncoloured.
        std::vector<int> colours(layout->holes.size(), -1);
        for (const std::vector<RopeSpec>* list : {&strands, static_cast<const std::vector<RopeSpec>*>(&ropes)})
            for (const RopeSpec& rope : *list)
                colours[static_cast<std::size_t>(rope.from)] = colours[static_cast<std::size_t>(rope.to)] = rope.color;
        for (int c : colours) out.add_idcolorholder(c);
    }

    const std::vector<std::string> problems = LevelRules::Check(out, daily);
    if (!problems.empty()) {
        error = problems.front();
        for (std::size_t i = 1; i < problems.size(); ++i) error += "; " + problems[i];
        return false;
    }
    return true;
}

} // namespace

bool LevelGenerator::Build(const json& description, Files& files, std::string& error) {
    files.clear();
    if (!description.is_object()) {
        error = "the description is not a JSON object";
        return false;
    }
    try {
        // Classic levels: the order table, one configuration table per type, the files.
        const json classic = description.value("classic", json::array());
        std::map<int, std::string> orderRows;
        std::map<int, std::map<int, std::string>> configRows;  // type -> file -> row
        for (const json& entry : classic) {
            const int number = entry.value("level", 0);
            const int type = entry.value("type", 0);
            const int file = entry.value("file", 0);
            const std::string what = "classic level " + std::to_string(number);
            if (orderRows.count(number)) {
                error = what + " given twice";
                return false;
            }
            const std::string bundle = entry.value("bundle", std::string());
            if (!bundle.empty() && !BundleHasFile(description, bundle, file)) {
                error = what + ": the bundle \"" + bundle + "\" has no file " + std::to_string(file);
                return false;
            }
            orderRows[number] = std::to_string(number) + "," + std::to_string(file) + "," + std::to_string(type) + "," +
                                bundle + "\n";
            configRows[type][file] = TablesRow(entry, file);
            if (!AddLevel(entry, false, DataLevelExtractor::GetLevelTypeName(type), what, files, error)) return false;
        }
        int expected = 1;
        for (const auto& [number, row] : orderRows) {
            if (number != expected++) {
                error = "classic levels must be numbered 1.." + std::to_string(orderRows.size()) + " without gaps (" +
                        std::to_string(number) + " found)";
                return false;
            }
        }
        if (!orderRows.empty()) {
            std::string order = kOrderHeader;
            for (const auto& [number, row] : orderRows) order += row;
            files["ConfigLevelOrder.csv"] = order;
        }
        for (const auto& [type, rows] : configRows) {
            std::string table = kConfigHeader;
            for (const auto& [file, row] : rows) table += row;
            files["Config/Config" + DataLevelExtractor::GetLevelTypeName(type) + ".csv"] = table;
        }

        // Tutorial levels: a level without "set" is in every tutorial set; one
        // with "set" only in that one.
        const json tutorial = description.value("tutorial", json::object());
        for (const std::string& set : tutorial.value("sets", std::vector<std::string>{})) {
            std::map<int, std::string> rows;
            for (const json& entry : tutorial.value("levels", json::array())) {
                if (entry.contains("set") && entry.value("set", std::string()) != set) continue;
                const int file = entry.value("file", 0);
                if (rows.count(file)) {
                    error = "tutorial level " + std::to_string(file) + " given twice in set " + set;
                    return false;
                }
                if (!AddLevel(entry, false, "LevelTutorial/" + set, "tutorial level " + std::to_string(file), files,
                              error))
                    return false;
                rows[file] = TablesRow(entry, file);
            }
            std::string table = kConfigHeader;
            for (const auto& [file, row] : rows) table += row;
            files["LevelTutorial/" + set + "/ConfigLevel.csv"] = table;
        }

        // Daily-challenge levels and their configuration.
        const json daily = description.value("daily", json::array());
        if (!daily.empty()) {
            std::map<int, std::string> rows;
            for (const json& entry : daily) {
                const int file = entry.value("file", 0);
                if (!AddLevel(entry, true, "LevelDailyChallenge", "daily level " + std::to_string(file), files, error))
                    return false;
                rows[file] = TablesRow(entry, file);
            }
            std::string table = kConfigHeader;
            for (const auto& [file, row] : rows) table += row;
            files["LevelDailyChallenge/ConfigLevelDailyChallenge.csv"] = table;
        }

        // Level challenges: the classic levels played as a harder board of
        // the challenge folder, with their gift and time thresholds.
        const json challenge = description.value("challenge", json::array());
        if (!challenge.empty()) {
            std::map<int, std::string> rows;
            for (const json& entry : challenge) {
                const int number = entry.value("level", 0);
                const std::string what = "challenge of level " + std::to_string(number);
                if (!orderRows.count(number)) {
                    error = what + ": no classic level " + std::to_string(number) + " to play it at";
                    return false;
                }
                if (rows.count(number)) {
                    error = what + " given twice";
                    return false;
                }
                if (!AddLevel(entry, false, DataLevelExtractor::GetLevelTypeName(kChallengeType), what, files, error))
                    return false;
                rows[number] = std::to_string(number) + "," + std::to_string(entry.value("file", 0)) + "," +
                               std::to_string(entry.value("gift", 0)) + "," + std::to_string(entry.value("skin", 0)) +
                               "," + JoinList(entry.value("period", std::vector<int>{})) + "\n";
            }
            std::string table = kChallengeHeader;
            for (const auto& [number, row] : rows) table += row;
            files[DataLevelExtractor::GetLevelTypeName(kChallengeType) + "/ConfigLevelChallenge.csv"] = table;
        }

        // The PvP race's boards: one file per board of a level-order row, in
        // the folder of its board ("State{0}"), with that board's
        // configuration table.
        const json pvp = description.value("pvp", json::array());
        if (!pvp.empty()) {
            std::map<int, std::map<int, std::string>> rows;
            for (const json& entry : pvp) {
                const int state = entry.value("state", -1);
                const int file = entry.value("file", 0);
                const std::string what = "PvP board " + std::to_string(state) + " of row " + std::to_string(file);
                if (state < 0 || state > 2) {
                    error = what + ": the board must be 0, 1 or 2";
                    return false;
                }
                if (rows[state].count(file)) {
                    error = what + " given twice";
                    return false;
                }
                if (!AddLevel(entry, false, "LevelPvP/State" + std::to_string(state), what, files, error)) return false;
                rows[state][file] = TablesRow(entry, file);
            }
            for (const auto& [state, board] : rows) {
                std::string table = kConfigHeader;
                for (const auto& [file, row] : board) table += row;
                files["LevelPvP/ConfigLevelPvP" + std::to_string(state) + ".csv"] = table;
            }
        }

        // Levels of several boards, on files written above.
        if (!AddStageTable(description.value("stages", json::array()), files, error)) return false;
    } catch (const json::exception& e) {
        error = std::string("malformed description: ") + e.what();
        return false;
    }
    return true;
}

bool LevelGenerator::BuildBundles(const json& description, Files& files, std::string& error) {
    files.clear();
    if (!description.is_object()) {
        error = "the description is not a JSON object";
        return false;
    }
    try {
        nlohmann::ordered_json labels = nlohmann::ordered_json::object();
        for (const json& bundle : description.value("bundles", json::array())) {
            const std::string label = bundle.value("label", std::string());
            if (!engine::RemoteCatalogue::IsPlainName(label)) {
                error = "a bundle's label \"" + label + "\" is not a plain name";
                return false;
            }
            if (labels.contains(label)) {
                error = "the bundle \"" + label + "\" is given twice";
                return false;
            }
            Files own;
            std::map<int, std::string> rows;
            for (const json& entry : bundle.value("levels", json::array())) {
                const int file = entry.value("file", 0);
                if (!AddLevel(entry, false, label, "level " + std::to_string(file) + " of bundle " + label, own, error))
                    return false;
                rows[file] = TablesRow(entry, file);
            }
            if (rows.empty()) {
                error = "the bundle \"" + label + "\" has no level";
                return false;
            }
            std::string table = kConfigHeader;
            for (const auto& [file, row] : rows) table += row;
            own[label + "/" + LevelRemoteManager::kConfigAssetName + ".csv"] = table;
            nlohmann::ordered_json list = nlohmann::ordered_json::array();
            for (const auto& [path, bytes] : own) {
                list.push_back({{"name", path.substr(label.size() + 1)}, {"size", bytes.size()}});
                files[path] = bytes;
            }
            labels[label] = {{"files", list}};
        }
        if (labels.empty()) return true;
        nlohmann::ordered_json catalogue = {{"labels", labels}};
        files[engine::RemoteCatalogue::kCatalogueName] = catalogue.dump(2) + "\n";
    } catch (const json::exception& e) {
        error = std::string("malformed description: ") + e.what();
        return false;
    }
    return true;
}

bool LevelGenerator::GenerateBundles(const json& description, const std::filesystem::path& out, std::string& error) {
    Files files;
    if (!BuildBundles(description, files, error)) return false;
    for (const auto& [relative, bytes] : files) {
        if (!WriteFile(out / relative, bytes)) {
            error = "cannot write " + (out / relative).string();
            return false;
        }
    }
    return true;
}

bool LevelGenerator::Generate(const json& description, const std::filesystem::path& out, std::string& error) {
    Files files;
    if (!Build(description, files, error)) return false;
    for (const auto& [relative, bytes] : files) {
        if (!WriteFile(out / relative, bytes)) {
            error = "cannot write " + (out / relative).string();
            return false;
        }
    }
    return true;
}

bool LevelGenerator::GenerateFromFile(const std::filesystem::path& description, const std::filesystem::path& out,
                                      std::string& error, const std::filesystem::path& bundles) {
    std::ifstream in(description, std::ios::binary);
    if (!in) {
        error = "cannot read " + description.string();
        return false;
    }
    const json parsed = json::parse(in, nullptr, false);
    if (parsed.is_discarded()) {
        error = description.string() + " is not valid JSON";
        return false;
    }
    return Generate(parsed, out, error) && (bundles.empty() || GenerateBundles(parsed, bundles, error));
}
