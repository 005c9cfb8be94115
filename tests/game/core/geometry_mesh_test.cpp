// Cutting the part of a mesh near a point onto another mesh holder.

#include <gtest/gtest.h>

#include <memory>

#include "core/ExtractMeshNearPosition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/core/Transform.h"
#include "tests/support/Sandbox.h"

using engine::GameObject;
using engine::Mesh;
using engine::MeshFilter;

namespace {

// Two triangles on the plane z = 0: one near the origin, one far out on x,
// sharing no vertex; plus a third sharing vertex 2 with the first.
std::shared_ptr<Mesh> StripMesh() {
    // Eight vertices carry three triangles: (0, 1, 2), (3, 4, 5) and (6, 7, 2). Vertices 6 and 7
    // lie far from the origin, so the third triangle can be kept there through its shared vertex 2
    // alone.
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {10, 0, 0}, {11, 0, 0}, {10, 1, 0}, {0, 5, 0}, {-5, 1, 0}};
    // Each u is a tenth of its vertex index, so a uv in the cut tells which source vertex it came
    // from: 0.6 can only be vertex 6.
    mesh->uv = {{0, 0}, {0.1f, 0}, {0.2f, 0}, {0.3f, 0}, {0.4f, 0}, {0.5f, 0}, {0.6f, 0}, {0.7f, 0}};
    mesh->triangles = {0, 1, 2, 3, 4, 5, 6, 7, 2};
    return mesh;
}

// The base class is built before these members, so the four objects are created inside its
// sandbox. The cutter starts without references; a test has to call Wire, or set the fields
// itself, before it steps the engine.
class GeometryMeshTest : public SandboxTest {
protected:
    MeshFilter* source = GameObject::Create("source")->AddComponent<MeshFilter>();
    MeshFilter* target = GameObject::Create("target")->AddComponent<MeshFilter>();
    engine::Transform* point = GameObject::Create("point")->transform();
    ExtractMeshNearPosition* cutter = GameObject::Create("cutter")->AddComponent<ExtractMeshNearPosition>();

    // Radius is left alone here, so a test that does not set it runs with the component's default.
    void Wire() {
        cutter->sourceMeshFilter = source;
        cutter->targetMeshFilter = target;
        cutter->targetPosition = point;
    }
};

// From (0, 0.5, 0), vertices 0 and 2 are 0.5 away and vertex 1 about 1.118. One corner within the
// radius of 1 is enough to keep a whole triangle, far corners included.
TEST_F(GeometryMeshTest, KeepsTrianglesWithACornerInReachAndRenumbers) {
    source->sharedMesh = StripMesh();
    Wire();
    point->set_position({0.0f, 0.5f, 0.0f});
    cutter->radius = 1.0f;
    engine_.Step();

    ASSERT_TRUE(target->sharedMesh);
    const Mesh& cut = *target->sharedMesh;
    // Triangle 0 (all near) and triangle 2 (through vertex 2 at distance 0.5).
    EXPECT_EQ(cut.triangles, (std::vector<int>{0, 1, 2, 3, 4, 2}));
    // New numbers follow first use: 0, 1, 2 keep theirs, 6 becomes 3 and 7 becomes 4. Vertex 2 is
    // met again in the last triangle and reuses its number instead of being copied twice.
    EXPECT_EQ(cut.vertices, (std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 5, 0}, {-5, 1, 0}}));
    EXPECT_EQ(cut.uv, (std::vector<glm::vec2>{{0, 0}, {0.1f, 0}, {0.2f, 0}, {0.6f, 0}, {0.7f, 0}}));
    // The source sets no normals, so these five are worked out for the cut. Corners running
    // counterclockwise in the xy plane give +z.
    ASSERT_EQ(cut.normals.size(), 5u);
    EXPECT_NEAR(cut.normals[0].z, 1.0f, 1e-6f);
    // The bounds cover the kept vertices, far corners too: x = -5 comes from old vertex 7 and y =
    // 5 from old vertex 6.
    EXPECT_EQ(cut.boundsMin, glm::vec3(-5, 0, 0));
    EXPECT_EQ(cut.boundsMax, glm::vec3(1, 5, 0));
}

// The radius stays at its default, and the case sits on the edge only while that default is 1.
// Vertex 4 at x = 11 brings in vertices 3 and 5, which are farther away, and the three are
// renumbered from 0.
TEST_F(GeometryMeshTest, DistanceExactlyAtTheRadiusCounts) {
    source->sharedMesh = StripMesh();
    Wire();
    point->set_position({12.0f, 0.0f, 0.0f}); // vertex 4 is exactly 1 away
    engine_.Step();
    ASSERT_TRUE(target->sharedMesh);
    EXPECT_EQ(target->sharedMesh->triangles, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(target->sharedMesh->vertices.front(), glm::vec3(10, 0, 0));
}

// Reach is measured to the corners, not to the surface. The nearest corner, (0, 10, 0), is 10 away
// from the point at the origin, so nothing is kept; the target still receives a mesh, an empty one
// rather than null.
TEST_F(GeometryMeshTest, TriangleAroundThePointButWithFarCornersIsDropped) {
    auto big = std::make_shared<Mesh>();
    big->vertices = {{-10, -10, 0}, {10, -10, 0}, {0, 10, 0}};
    big->triangles = {0, 1, 2};
    source->sharedMesh = big;
    Wire();
    engine_.Step();
    ASSERT_TRUE(target->sharedMesh);
    EXPECT_TRUE(target->sharedMesh->vertices.empty());
    EXPECT_TRUE(target->sharedMesh->triangles.empty());
}

// With uvs left for vertices 0 and 1 alone, the cut has five vertices but two uvs. The missing
// ones are not padded with zeros, so uv may be shorter than vertices in the result.
TEST_F(GeometryMeshTest, ShortUvListGivesAShortUvList) {
    auto mesh = StripMesh();
    mesh->uv.resize(2);
    source->sharedMesh = mesh;
    Wire();
    point->set_position({0.0f, 0.5f, 0.0f});
    engine_.Step();
    ASSERT_TRUE(target->sharedMesh);
    EXPECT_EQ(target->sharedMesh->vertices.size(), 5u);
    EXPECT_EQ(target->sharedMesh->uv, (std::vector<glm::vec2>{{0, 0}, {0.1f, 0}}));
}

// Comparing pointers with the kept mesh shows that an incomplete cutter neither clears nor
// replaces what the target holds.
TEST_F(GeometryMeshTest, MissingReferenceLeavesTheTargetAlone) {
    source->sharedMesh = StripMesh();
    auto kept = std::make_shared<Mesh>();
    target->sharedMesh = kept;

    cutter->sourceMeshFilter = source;
    cutter->targetMeshFilter = target; // no point
    engine_.Step();
    EXPECT_EQ(target->sharedMesh, kept);

    Wire();
    // The cutter still has the reference it got from Wire, so this step must treat a destroyed
    // holder like one that was never set.
    engine::Object::DestroyImmediate(source->gameObject()); // source gone
    engine_.Step();
    EXPECT_EQ(target->sharedMesh, kept);
}

TEST_F(GeometryMeshTest, RebuildsEveryFrameAndReleasesTheOldCut) {
    source->sharedMesh = StripMesh();
    Wire();
    engine_.Step();
    // A weak pointer does not keep the first cut alive. It expires after the second step only if
    // the target was the last owner, so the cutter must not hold on to old meshes.
    std::weak_ptr<Mesh> first = target->sharedMesh;
    ASSERT_FALSE(first.expired());
    point->set_position({10.0f, 0.0f, 0.0f});
    engine_.Step();
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(target->sharedMesh->vertices.front(), glm::vec3(10, 0, 0));
}

TEST_F(GeometryMeshTest, IndicesOutsideTheVerticesAreSkippedWithOneWarning) {
    auto mesh = StripMesh();
    // Valid indices are 0 to 7. The triangles with 99 and -1 also use vertex 0, which is in reach,
    // so it is the bad index that drops them. Each is dropped whole.
    mesh->triangles = {0, 1, 99, 0, 1, 2, -1, 0, 1};
    source->sharedMesh = mesh;
    Wire();
    engine::LogCapture log;
    engine_.Step();
    // The second step meets the same bad triangles again, so the single warning covers both
    // triangles and both frames.
    engine_.Step();
    ASSERT_TRUE(target->sharedMesh);
    EXPECT_EQ(target->sharedMesh->triangles, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("index outside"));
}

} // namespace
