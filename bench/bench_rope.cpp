// One 1/60 s frame of a rope board: N ropes of 60 particles lying across
// each other on the ground, ends pinned to knots with sphere colliders,
// rope-rope contacts on. The same board is built with Bullet's soft-body
// ropes (same particle counts, substeps, gravity, ground and knot spheres)
// and measured in the same run. Bullet's ropes have no faces, so they do
// not collide with each other: the peer board does less work than ours.
//
// Two ways to add ropes: BM_RopeBoard/N packs all N onto the same 5 by 5
// area, so the board gets denser (the contacts per rope grow with N);
// BM_RopeBoardTiled/N lays N/5 copies of the 5-rope board side by side, so
// the density stays that of 5 ropes and only the size grows. The first
// shows what crowding costs, the second how the frame scales with ropes.
// BM_RopeBoardStacked/64 lays the largest board a level may have (64 ropes)
// as one rope copied onto itself: every particle lies on 63 others, the
// worst a level file can ask of the solver.
//
// Counters: particles; solver_bytes (what our solver holds for the board)
// and bytes_per_particle; allocs_per_frame (heap allocations while stepping,
// counted by the global operator new of this program); pair_builds and
// pair_updates (share of steps that rebuilt the list of particles near each
// other from scratch, and that binned some particles again) and
// rebinned_per_step; near_pairs and contact_pairs (particle pairs kept near
// each other, and those of them pushed apart, after the last step); per_rope (time per rope per frame); on the resting
// boards contacts (particle pairs reported touching) and per_contact (time
// per reported contact per frame).
//
// bench_rope --digest prints, for every board of ours, a digest of the
// particles' positions and the contact reports after the board has settled
// and stepped 300 frames more (the dragging boards dragged meanwhile): two
// builds that print the same lines step those boards to the same bits.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <BulletSoftBody/btDefaultSoftBodySolver.h>
#include <BulletSoftBody/btSoftBodyHelpers.h>
#include <BulletSoftBody/btSoftBodyRigidBodyCollisionConfiguration.h>
#include <BulletSoftBody/btSoftRigidDynamicsWorld.h>
#include <btBulletDynamicsCommon.h>

#include "CountedAllocations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rope/ParticleAttachment.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopePathBlueprint.h"
#include "engine/rope/RopeSolver.h"
#include "engine/rope/RopeTuning.h"

namespace {

using namespace engine;

// The board: ropes of 60 particles, radius 0.05 (spacing 0.1, length 5.9),
// half along X on the ground and half along Z lying over them, spread over
// a 5 by 5 area; knots are spheres of radius 0.15 at the rope ends.
constexpr int kParticlesPerRope = 60;
constexpr float kRadius = 0.05f;
constexpr float kKnotRadius = 0.15f;
constexpr float kBoardWidth = 5.0f;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 120;
constexpr float kMass = 0.1f;

// Distance between the copies of the 5-rope board of the tiled rows (units):
// the ropes' length and their knots, with a gap.
constexpr float kTilePitch = 7.0f;
constexpr int kRopesPerTile = 5;

struct RopeLine {
    glm::vec3 from, to;
};

std::vector<RopeLine> BoardLines(int ropes) {
    std::vector<RopeLine> lines;
    const int alongX = (ropes + 1) / 2, alongZ = ropes / 2;
    const float half = 0.5f * kRadius * 2.0f * (kParticlesPerRope - 1);
    for (int i = 0; i < alongX; ++i) {
        float z = -0.5f * kBoardWidth + kBoardWidth * (static_cast<float>(i) + 0.5f) / static_cast<float>(alongX);
        lines.push_back({{-half, kRadius, z}, {half, kRadius, z}});
    }
    for (int i = 0; i < alongZ; ++i) {
        float x = -0.5f * kBoardWidth + kBoardWidth * (static_cast<float>(i) + 0.5f) / static_cast<float>(alongZ);
        lines.push_back({{x, 3.0f * kRadius, -half}, {x, 3.0f * kRadius, half}});
    }
    return lines;
}

// N/5 copies of the 5-rope board in a row along X.
std::vector<RopeLine> TiledLines(int ropes) {
    std::vector<RopeLine> lines;
    const int tiles = ropes / kRopesPerTile;
    for (int t = 0; t < tiles; ++t) {
        const glm::vec3 offset(kTilePitch * (static_cast<float>(t) - 0.5f * static_cast<float>(tiles - 1)), 0.0f, 0.0f);
        for (const RopeLine& line : BoardLines(kRopesPerTile)) lines.push_back({line.from + offset, line.to + offset});
    }
    return lines;
}

// The same line `ropes` times over: every rope on top of the first.
std::vector<RopeLine> StackedLines(int ropes) {
    return std::vector<RopeLine>(static_cast<std::size_t>(ropes), BoardLines(1).front());
}

struct OurBoard {
    Engine engine;
    RopeSolver* solver = nullptr;
    std::vector<Transform*> knots;

    explicit OurBoard(const std::vector<RopeLine>& lines) {
        const std::uint32_t body = CollisionFilter::Make(0x7FFF, 0);
        const std::uint32_t ends = CollisionFilter::Make(0x0001, 1);
        GameObject* solverObject = GameObject::Create("Solver");
        solver = solverObject->AddComponent<RopeSolver>();
        auto* ground = GameObject::Create("Ground")->AddComponent<PlaneCollider>();
        ground->filter = CollisionFilter::Make(0xFFFF, 0);
        int n = 0;
        for (const RopeLine& line : lines) {
            GameObject* rope = GameObject::Create("Rope" + std::to_string(n++), solverObject->transform());
            auto* actor = rope->AddComponent<RopeActor>();
            RopePathBlueprint bp;
            bp.thickness = kRadius;
            bp.pooledParticles = 0;
            // As on the board, the few particles next to each knot carry the
            // end filter (they pass through knots); the body starts beyond
            // the knot's sphere.
            const glm::vec3 step = (line.to - line.from) / float(kParticlesPerRope - 1);
            const glm::vec3 points[6] = {line.from,          line.from + step * 2.0f, line.from + step * 3.0f,
                                         line.to - step * 3.0f, line.to - step * 2.0f, line.to};
            for (int k = 0; k < 6; ++k) {
                RopeControlPoint cp;
                cp.position = points[k];
                cp.mass = kMass;
                cp.filter = (k == 2 || k == 3) ? body : ends;
                cp.name = "point_" + std::to_string(k);
                bp.AddControlPoint(cp);
            }
            bp.Generate();
            for (int k : {0, 5}) {
                GameObject* knot = GameObject::Create("Knot", solverObject->transform());
                knots.push_back(knot->transform());
                knot->transform()->set_position(points[k]);
                auto* sphere = knot->AddComponent<SphereCollider>();
                sphere->radius = kKnotRadius;
                sphere->filter = CollisionFilter::FromBits(0xFFF9, 0x0008);
                auto* pin = rope->AddComponent<ParticleAttachment>();
                pin->set_target(knot->transform());
                pin->set_particleGroup(k);
            }
            actor->SetBlueprint(bp);
        }
        for (int i = 0; i < kSettleFrames; ++i) solver->Step(kFrame);
    }
};

struct PairCounts {
    int builds, updates;
    long long rebinned;
};

PairCounts CountsOf(const RopeSolver& solver) {
    return {solver.pairListBuilds(), solver.pairListUpdates(), solver.rebinnedParticles()};
}

void Report(benchmark::State& state, const OurBoard& board, long allocations, PairCounts before) {
    const double particles = double(board.solver->simplices().size());
    const double bytes = double(board.solver->AllocatedBytes());
    state.counters["particles"] = particles;
    state.counters["solver_bytes"] = bytes;
    state.counters["bytes_per_particle"] = particles > 0.0 ? bytes / particles : 0.0;
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
    const PairCounts after = CountsOf(*board.solver);
    const double frames = double(state.iterations());
    state.counters["pair_builds"] = double(after.builds - before.builds) / frames;
    state.counters["pair_updates"] = double(after.updates - before.updates) / frames;
    state.counters["rebinned_per_step"] = double(after.rebinned - before.rebinned) / frames;
    state.counters["near_pairs"] = double(board.solver->nearPairCount());
    state.counters["contact_pairs"] = double(board.solver->contactPairCount());
    // Seconds per rope per frame.
    state.counters["per_rope"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                                 benchmark::Counter::kInvert);
}

void RunResting(benchmark::State& state, OurBoard& board) {
    long allocations = bench::Allocations();
    const PairCounts builds = CountsOf(*board.solver);
    for (auto _ : state) {
        board.solver->Step(kFrame);
        benchmark::DoNotOptimize(board.solver->positions()[0]);
    }
    Report(state, board, bench::Allocations() - allocations, builds);
    const double contacts = double(board.solver->particleContacts().size());
    state.counters["contacts"] = contacts;
    // Seconds per reported contact per frame.
    state.counters["per_contact"] =
        benchmark::Counter(contacts, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RopeBoard(benchmark::State& state) {
    OurBoard board(BoardLines(static_cast<int>(state.range(0))));
    RunResting(state, board);
}

void BM_RopeBoardStacked(benchmark::State& state) {
    OurBoard board(StackedLines(static_cast<int>(state.range(0))));
    RunResting(state, board);
}

void BM_RopeBoardTiled(benchmark::State& state) {
    OurBoard board(TiledLines(static_cast<int>(state.range(0))));
    RunResting(state, board);
}

// Moves the first knots of the first `ropes` ropes round their circle and
// steps the board, a frame at a time.
struct Drag {
    OurBoard& board;
    int ropes;
    std::vector<glm::vec3> homes;
    int frame = 0;

    Drag(OurBoard& b, int draggedRopes) : board(b), ropes(draggedRopes) {
        for (Transform* knot : board.knots) homes.push_back(knot->position());
    }
    void Step() {
        const float angle = 6.2831853f * float(frame++) * kFrame;
        const glm::vec3 offset(0.3f * std::cos(angle) - 0.3f, 0.0f, 0.3f * std::sin(angle));
        for (std::size_t k = 0; k < std::size_t(2 * ropes) && k < board.knots.size(); k += 2)
            board.knots[k]->set_position(homes[k] + offset);
        board.solver->Step(kFrame);
    }
};

// The same board while the first knots of the first `dragged` ropes go round
// a small circle (0.3 units, once a second): one knot as in play, or every
// rope at once so nothing rests; the near-pair list is rebuilt again and again.
void BM_RopeBoardDragging(benchmark::State& state) {
    OurBoard board(BoardLines(static_cast<int>(state.range(0))));
    Drag drag(board, static_cast<int>(state.range(1)));
    long allocations = bench::Allocations();
    const PairCounts builds = CountsOf(*board.solver);
    for (auto _ : state) {
        drag.Step();
        benchmark::DoNotOptimize(board.solver->positions()[0]);
    }
    Report(state, board, bench::Allocations() - allocations, builds);
}

struct BulletBoard {
    std::unique_ptr<btSoftBodyRigidBodyCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> constraintSolver;
    std::unique_ptr<btDefaultSoftBodySolver> softSolver;
    std::unique_ptr<btSoftRigidDynamicsWorld> world;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    int nodes = 0;

    btRigidBody* AddStatic(btCollisionShape* shape, const btVector3& at) {
        motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
        btRigidBody::btRigidBodyConstructionInfo info(0.0f, motions.back().get(), shape);
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world->addRigidBody(bodies.back().get());
        return bodies.back().get();
    }

    explicit BulletBoard(int ropes) {
        config = std::make_unique<btSoftBodyRigidBodyCollisionConfiguration>();
        dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
        broadphase = std::make_unique<btDbvtBroadphase>();
        constraintSolver = std::make_unique<btSequentialImpulseConstraintSolver>();
        softSolver = std::make_unique<btDefaultSoftBodySolver>();
        world = std::make_unique<btSoftRigidDynamicsWorld>(dispatcher.get(), broadphase.get(), constraintSolver.get(),
                                                          config.get(), softSolver.get());
        const btVector3 gravity(0.0f, -9.81f, 0.0f);
        world->setGravity(gravity);
        btSoftBodyWorldInfo& info = world->getWorldInfo();
        info.m_gravity = gravity;
        info.m_sparsesdf.Initialize();

        shapes.push_back(std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f));
        AddStatic(shapes.back().get(), btVector3(0, 0, 0));
        shapes.push_back(std::make_unique<btSphereShape>(kKnotRadius));
        btCollisionShape* knot = shapes.back().get();

        for (const RopeLine& line : BoardLines(ropes)) {
            const btVector3 from(line.from.x, line.from.y, line.from.z), to(line.to.x, line.to.y, line.to.z);
            // res interior nodes plus the two ends: 60 nodes; both ends fixed.
            btSoftBody* rope = btSoftBodyHelpers::CreateRope(info, from, to, kParticlesPerRope - 2, 1 + 2);
            for (int i = 1; i + 1 < rope->m_nodes.size(); ++i) rope->setMass(i, kMass);
            rope->m_cfg.piterations = 1;
            rope->m_cfg.kDF = 0.5f;
            rope->getCollisionShape()->setMargin(kRadius);
            world->addSoftBody(rope);
            nodes += rope->m_nodes.size();
            AddStatic(knot, from);
            AddStatic(knot, to);
        }
        for (int i = 0; i < kSettleFrames; ++i) Step();
    }

    void Step() { world->stepSimulation(kFrame, RopeTuning::kSubsteps, kFrame / RopeTuning::kSubsteps); }

    ~BulletBoard() {
        for (int i = world->getSoftBodyArray().size() - 1; i >= 0; --i) {
            btSoftBody* body = world->getSoftBodyArray()[i];
            world->removeSoftBody(body);
            delete body;
        }
        for (auto& body : bodies) world->removeRigidBody(body.get());
    }
};

void BM_BulletRopeBoard(benchmark::State& state) {
    BulletBoard board(static_cast<int>(state.range(0)));
    for (auto _ : state) board.Step();
    state.counters["particles"] = double(board.nodes);
}

// FNV-1a over the bits of what the board's solver holds: positions of the
// simplices, then each particle contact and each collider contact.
std::uint64_t Digest(const RopeSolver& solver) {
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* bytes, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            h ^= static_cast<const unsigned char*>(bytes)[i];
            h *= 1099511628211ull;
        }
    };
    const auto positions = solver.positions();
    for (const int particle : solver.simplices()) {
        const glm::vec3 p = positions[static_cast<std::size_t>(particle)];
        mix(&p, sizeof p);
    }
    for (const ContactList* list : {&solver.particleContacts(), &solver.colliderContacts()})
        for (const Contact& c : *list) {
            mix(&c.bodyA, sizeof c.bodyA);
            mix(&c.bodyB, sizeof c.bodyB);
            mix(&c.distance, sizeof c.distance);
        }
    return h;
}

int PrintDigests() {
    constexpr int kFrames = 300;
    const auto print = [](const char* name, int ropes, OurBoard& board, int dragged) {
        Drag drag(board, dragged);
        for (int i = 0; i < kFrames; ++i) drag.Step();
        std::printf("%s/%d%s %016llx %zu contacts\n", name, ropes, dragged ? (dragged == 1 ? " one knot" : " all knots") : "",
                    static_cast<unsigned long long>(Digest(*board.solver)), board.solver->particleContacts().size());
    };
    for (int n : {5, 10, 20, 40}) {
        OurBoard board(BoardLines(n));
        print("crowded", n, board, 0);
    }
    for (int n : {5, 10, 20, 40}) {
        OurBoard board(TiledLines(n));
        print("tiled", n, board, 0);
    }
    for (int dragged : {1, 20}) {
        OurBoard board(BoardLines(20));
        print("dragged", 20, board, dragged);
    }
    OurBoard stacked(StackedLines(64));
    print("stacked", 64, stacked, 0);
    return 0;
}

} // namespace

BENCHMARK(BM_RopeBoard)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RopeBoardStacked)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RopeBoardTiled)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RopeBoardDragging)->Args({20, 1})->Args({20, 20})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletRopeBoard)->Arg(5)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--digest") return PrintDigests();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
