// A rope's path smoother: drawn with every element, or with the elements
// that lie in line merged, so the same rope is drawn by fewer segments.

#include <gtest/gtest.h>

#include <vector>

#include "engine/rope/RopePathSmoother.h"

using engine::RopePathSmoother;
using engine::RopeWorldSegment;

namespace {

std::vector<RopeWorldSegment> SmootherPath(const std::vector<glm::vec3>& points, float radius = 0.1f) {
    std::vector<RopeWorldSegment> segments;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        segments.push_back({points[i], points[i + 1], radius, static_cast<int>(i)});
    return segments;
}

} // namespace

TEST(RopePathSmootherTest, InLineElementsMergeWhileTheStateDropsThemAndBendsStay) {
    // Three in a line along x, then a right-angled bend, then two in line along z.
    const std::vector<glm::vec3> points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 0, 1}, {3, 0, 2}};
    RopePathSmoother smoother;
    std::vector<RopeWorldSegment> every = SmootherPath(points);
    smoother.Apply(every);
    EXPECT_EQ(every.size(), 5u) << "every element is drawn in state 0";

    smoother.drawingState = RopePathSmoother::kDropCollinear;
    std::vector<RopeWorldSegment> merged = SmootherPath(points);
    smoother.Apply(merged);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_EQ(merged[0].a, glm::vec3(0, 0, 0));
    EXPECT_EQ(merged[0].b, glm::vec3(3, 0, 0));
    EXPECT_EQ(merged[0].particle1, 0);
    EXPECT_EQ(merged[1].a, glm::vec3(3, 0, 0));
    EXPECT_EQ(merged[1].b, glm::vec3(3, 0, 2));

    // A slight bend of a few degrees is kept; so is a gap between elements.
    std::vector<RopeWorldSegment> bent = SmootherPath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0.05f}});
    smoother.Apply(bent);
    EXPECT_EQ(bent.size(), 2u);
    std::vector<RopeWorldSegment> gapped = SmootherPath({{0, 0, 0}, {1, 0, 0}});
    gapped.push_back({{1.5f, 0, 0}, {2.5f, 0, 0}, 0.1f, 2});
    smoother.Apply(gapped);
    EXPECT_EQ(gapped.size(), 2u);
    // Elements of another width are not merged; nothing and one element stay.
    std::vector<RopeWorldSegment> widths = SmootherPath({{0, 0, 0}, {1, 0, 0}});
    widths.push_back({{1, 0, 0}, {2, 0, 0}, 0.2f, 1});
    smoother.Apply(widths);
    EXPECT_EQ(widths.size(), 2u);
    std::vector<RopeWorldSegment> none;
    smoother.Apply(none);
    EXPECT_TRUE(none.empty());
    std::vector<RopeWorldSegment> one = SmootherPath({{0, 0, 0}, {1, 0, 0}});
    smoother.Apply(one);
    EXPECT_EQ(one.size(), 1u);
}
