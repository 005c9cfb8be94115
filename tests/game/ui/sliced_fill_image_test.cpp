/*
 * Checks the mesh, preferred size and hit test of a partly filled UIImage whose sprite is cut into
 * nine cells, and how such an image waits for a sprite atlas that comes late. A test makes a bar
 * on the fixture's canvas, changes it through its setters, then calls mesh(), which rebuilds only
 * after a real change. Quads turns the vertices into boxes to compare with hand-worked
 * coordinates. The atlas tests use static state, the atlas manager and the image class's waiting
 * list, so they clear the manager around each test and compare list sizes with a starting count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "UiGameFixture.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiBuilder.h"
#include "ui/UIImage.h"

namespace {

using Dir = UIImage::FillDirection;

// Counts how often the bar rebuilds its triangles.
class CountingImage : public UIImage {
    COMPONENT(, CountingImage)
public:
    int builds = 0;

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override {
        ++builds;
        UIImage::OnPopulateMesh(vh);
    }
};

// A drawn quad: its box and UV box.
struct Quad {
    float l, b, r, t;
    float ul, vb, ur, vt;
};

// Relies on the mesh holding four unshared vertices per quad, the first at the lower left and the
// third at the opposite corner. The quads keep the order of drawing, which the tests index into.
std::vector<Quad> Quads(const engine::VertexHelper& vh) {
    std::vector<Quad> out;
    const auto& v = vh.vertices();
    for (std::size_t i = 0; i + 3 < v.size(); i += 4)
        out.push_back({v[i].position.x, v[i].position.y, v[i + 2].position.x, v[i + 2].position.y, v[i].uv0.x,
                       v[i].uv0.y, v[i + 2].uv0.x, v[i + 2].uv0.y});
    return out;
}

// A 50 x 20 pixel sprite with 20 px side borders and 5 px bottom and top
// borders, its middle cell at UV 0.4..0.6 x 0.25..0.75.
engine::Sprite SlicedSprite() {
    engine::Sprite s("bar_fill", engine::SpriteSize{50.0f, 20.0f});
    // The order is left, bottom, right, top. The inner UVs follow from it: 20 / 50 = 0.4 and 30 /
    // 50 = 0.6 across, 5 / 20 = 0.25 and 15 / 20 = 0.75 up.
    s.border = {20.0f, 5.0f, 20.0f, 5.0f};
    s.innerUV = {0.4f, 0.25f, 0.6f, 0.75f};
    return s;
}

class SlicedFillTest : public UiGameTest {
protected:
    // A bar of the given size in the middle of the 1080 x 1920 canvas.
    CountingImage* Bar(glm::vec2 size, const engine::Sprite& sprite) {
        // Mesh coordinates count from the middle of the box, so the usual 100 x 40 bar runs from
        // -50 to 50 and from -20 to 20.
        engine::GameObject* go = engine::ui::Node(canvas, "Bar").Rect({0.5f, 0.5f}, size).go();
        auto* image = go->AddComponent<CountingImage>();
        image->set_sprite(sprite);
        return image;
    }
};

TEST_F(SlicedFillTest, SettersClampAndRedrawOnlyOnChange) {
    CountingImage* bar = Bar({100.0f, 40.0f}, SlicedSprite());
    bar->mesh();
    ASSERT_EQ(bar->builds, 1);

    bar->set_fillAmount(1.5f); // already 1 once clamped: no redraw
    bar->mesh();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_EQ(bar->builds, 1);

    bar->set_fillAmount(-0.2f);
    bar->mesh();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
    EXPECT_EQ(bar->builds, 2);

    // These four values are the ones already held, the direction and the centre flag by default.
    // The sprite is a fresh object, so it has to be compared by content.
    bar->set_fillAmount(0.0f);
    bar->set_fillDirection(Dir::Right);
    bar->set_fillCenter(true);
    bar->set_sprite(SlicedSprite());
    bar->mesh();
    EXPECT_EQ(bar->builds, 2);

    bar->set_fillDirection(Dir::Up);
    bar->mesh();
    EXPECT_EQ(bar->builds, 3);

    bar->set_pixelsPerUnitMultiplier(0.0f);
    EXPECT_FLOAT_EQ(bar->pixelsPerUnitMultiplier(), 0.01f);
    bar->set_pixelsPerUnitMultiplier(-3.0f);
    EXPECT_FLOAT_EQ(bar->pixelsPerUnitMultiplier(), 0.01f);
}

TEST_F(SlicedFillTest, EmptyBarDrawsNothingAndAFullOneEveryCell) {
    CountingImage* bar = Bar({100.0f, 40.0f}, SlicedSprite());
    EXPECT_EQ(bar->mesh().currentVertCount(), 36);
    EXPECT_EQ(bar->mesh().currentIndexCount(), 54);

    bar->set_fillCenter(false);
    EXPECT_EQ(bar->mesh().currentVertCount(), 32);

    bar->set_fillAmount(0.0009f);
    EXPECT_EQ(bar->mesh().currentVertCount(), 0);
    EXPECT_EQ(bar->mesh().currentIndexCount(), 0);
}

TEST_F(SlicedFillTest, HalfFillRightDrawsTheLeftColumnAndCutsTheMiddleAtHalfWay) {
    CountingImage* bar = Bar({100.0f, 40.0f}, SlicedSprite()); // borders are 20 % of the width each
    // The cut lies 50 px from the left. The left column covers 0 to 20 px and stays whole, the
    // middle covers 20 to 80 and keeps 30 of its 60, and the right column starts at 80 and is
    // dropped.
    bar->set_fillAmount(0.5f);
    const std::vector<Quad> quads = Quads(bar->mesh());
    ASSERT_EQ(quads.size(), 6u); // three rows of the two left columns
    // Cells come column by column, bottom to top within a column, so k is a left cell and k + 3
    // the middle cell of the same row.
    for (std::size_t k = 0; k < 3; ++k) {
        const Quad& left = quads[k];
        EXPECT_FLOAT_EQ(left.l, -50.0f);
        EXPECT_FLOAT_EQ(left.r, -30.0f);
        EXPECT_FLOAT_EQ(left.ul, 0.0f);
        EXPECT_FLOAT_EQ(left.ur, 0.4f);
        const Quad& middle = quads[k + 3];
        EXPECT_FLOAT_EQ(middle.l, -30.0f);
        EXPECT_NEAR(middle.r, 0.0f, 1e-4f); // the box's half-way line
        EXPECT_FLOAT_EQ(middle.ul, 0.4f);
        // The UV is cut by the same share as the box, 0.4 + 0.2 * 0.5 = 0.5, so the picture is
        // cropped and not squeezed.
        EXPECT_NEAR(middle.ur, 0.4f + 0.2f * 0.5f, 1e-6f);
    }
    // Rows bottom to top: border 5, middle, border 5.
    EXPECT_FLOAT_EQ(quads[0].b, -20.0f);
    EXPECT_FLOAT_EQ(quads[0].t, -15.0f);
    EXPECT_FLOAT_EQ(quads[1].t, 15.0f);
    EXPECT_FLOAT_EQ(quads[2].t, 20.0f);
    EXPECT_FLOAT_EQ(quads[2].vt, 1.0f);
    // Two triangles per quad, wound from the quad's first corner.
    const auto& idx = bar->mesh().indices();
    EXPECT_EQ(std::vector<int>(idx.begin(), idx.begin() + 6), (std::vector<int>{0, 1, 2, 2, 3, 0}));
}

TEST_F(SlicedFillTest, EveryDirectionStartsFromItsOwnSide) {
    struct Case {
        Dir dir;
        std::size_t quads;
        float cutLo, cutHi; // extent of the cut cell on the fill axis
        bool horizontal;
    };
    // 100 x 40 box, 0.5 fill. Up/Down: bottom/top rows are 5 of the 40.
    const Case cases[] = {
        {Dir::Right, 6, -30.0f, 0.0f, true},
        {Dir::Left, 6, 0.0f, 30.0f, true},
        {Dir::Up, 6, -15.0f, 0.0f, false},
        {Dir::Down, 6, 0.0f, 15.0f, false},
    };
    // For Up the box runs from -20 to 20, the bottom row takes 5 and ends at -15, and the cut at 0
    // leaves the middle row from -15 to 0. Two rows of three columns make six quads; the sideways
    // cases give two columns of three rows.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        CountingImage* bar = Bar({100.0f, 40.0f}, SlicedSprite());
        bar->set_fillDirection(c.dir);
        bar->set_fillAmount(0.5f);
        const std::vector<Quad> quads = Quads(bar->mesh());
        ASSERT_EQ(quads.size(), c.quads);
        bool found = false;
        for (const Quad& q : quads) {
            const float lo = c.horizontal ? q.l : q.b;
            const float hi = c.horizontal ? q.r : q.t;
            if (std::abs(lo - c.cutLo) < 1e-4f && std::abs(hi - c.cutHi) < 1e-4f) found = true;
            // Nothing beyond the half-way line on the fill side's far half.
            const float beyond = c.dir == Dir::Right ? q.r : c.dir == Dir::Left ? -q.l : c.dir == Dir::Up ? q.t : -q.b;
            // Left and Down are mirrored by the minus sign, so one bound at 0 serves the four
            // directions.
            EXPECT_LE(beyond, 1e-4f);
        }
        EXPECT_TRUE(found);
        bar->gameObject()->SetActive(false);
    }
}

TEST_F(SlicedFillTest, BordersWiderThanTheBoxShrinkInProportionAndMeet) {
    engine::Sprite s = SlicedSprite();
    s.border = {30.0f, 0.0f, 10.0f, 0.0f};
    // Both side borders shrink by 20 / 40 = 0.5, from 30 to 15 and from 10 to 5, which keeps their
    // ratio and makes them fill the box exactly.
    CountingImage* bar = Bar({20.0f, 40.0f}, s); // borders 40 in a box of 20
    const std::vector<Quad> quads = Quads(bar->mesh());
    // The middle column has no width but still adds its three quads, hence nine and not six.
    ASSERT_EQ(quads.size(), 9u);
    // Columns: left border 15, middle of no width, right border 5.
    EXPECT_FLOAT_EQ(quads[0].l, -10.0f);
    EXPECT_FLOAT_EQ(quads[0].r, 5.0f);
    EXPECT_FLOAT_EQ(quads[3].l, 5.0f);
    EXPECT_FLOAT_EQ(quads[3].r, 5.0f);
    EXPECT_FLOAT_EQ(quads[6].r, 10.0f);
}

TEST_F(SlicedFillTest, SpriteWithoutBorderIsOneQuadInsetByItsMarginsAndCut) {
    engine::Sprite s("icon_plain", engine::SpriteSize{100.0f, 50.0f});
    // Again left, bottom, right, top. The box is twice the sprite's size, so the margins become
    // 20, 10, 40 and 0, and the drawn area runs from -80 to 60 and from -40 to 50.
    s.padding = {10.0f, 5.0f, 20.0f, 0.0f};
    s.outerUV = {0.1f, 0.2f, 0.5f, 0.6f};
    CountingImage* bar = Bar({200.0f, 100.0f}, s);
    bar->set_fillDirection(Dir::Up);
    bar->set_fillAmount(0.5f);
    std::vector<Quad> quads = Quads(bar->mesh());
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].l, -100.0f + 20.0f);
    EXPECT_FLOAT_EQ(quads[0].r, -100.0f + 160.0f);
    EXPECT_FLOAT_EQ(quads[0].b, -50.0f + 10.0f);
    // The fill is a share of the drawn height of 90, not of the box: 45 units up from -40 give 5.
    // V follows with 0.2 + 0.4 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(quads[0].t, -40.0f + 90.0f * 0.5f);
    EXPECT_FLOAT_EQ(quads[0].vb, 0.2f);
    EXPECT_FLOAT_EQ(quads[0].vt, 0.4f);
    EXPECT_FLOAT_EQ(quads[0].ul, 0.1f);
    EXPECT_FLOAT_EQ(quads[0].ur, 0.5f);

    // A sprite of unknown size is drawn over the whole box.
    CountingImage* plain = Bar({200.0f, 100.0f}, engine::Sprite("no_size"));
    quads = Quads(plain->mesh());
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].l, -100.0f);
    EXPECT_FLOAT_EQ(quads[0].t, 50.0f);
}

TEST_F(SlicedFillTest, VerticesCarryTheColourIn8BitSteps) {
    CountingImage* bar = Bar({100.0f, 40.0f}, SlicedSprite());
    // 0.5 * 255 = 127.5 is rounded up to 128, so the vertex carries about 0.502 and not 0.5.
    bar->set_color({0.5f, 0.0f, 1.0f, 1.0f});
    const glm::vec4 c = bar->mesh().vertices()[0].color;
    EXPECT_FLOAT_EQ(c.r, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(c.b, 1.0f);
}

TEST_F(SlicedFillTest, WithoutSpriteTheBarIsThePlainBox) {
    CountingImage* bar = Bar({100.0f, 40.0f}, engine::Sprite());
    // The fill amount has no effect without a sprite: at 0 the four vertices of one quad are still
    // drawn.
    bar->set_fillAmount(0.0f);
    EXPECT_EQ(bar->mesh().currentVertCount(), 4);
    EXPECT_FLOAT_EQ(bar->preferredWidth(), 0.0f);
}

TEST_F(SlicedFillTest, PreferredSizeIsTheBordersAtTheirDrawnSize) {
    CountingImage* bar = Bar({100.0f, 40.0f}, SlicedSprite());
    EXPECT_FLOAT_EQ(bar->preferredWidth(), 40.0f);
    EXPECT_FLOAT_EQ(bar->preferredHeight(), 10.0f);
    // The multiplier divides the borders: 40 / 2 = 20. It stays at 2 for the override sprite
    // below, whose 50 + 50 therefore gives 50.
    bar->set_pixelsPerUnitMultiplier(2.0f);
    EXPECT_FLOAT_EQ(bar->preferredWidth(), 20.0f);
    EXPECT_EQ(bar->minWidth(), 0.0f);
    EXPECT_EQ(bar->flexibleHeight(), -1.0f);
    // The override sprite wins.
    engine::Sprite wide = SlicedSprite();
    wide.border = {50.0f, 0.0f, 50.0f, 0.0f};
    bar->set_overrideSprite(wide);
    EXPECT_EQ(bar->overrideSprite().border, wide.border);
    EXPECT_FLOAT_EQ(bar->preferredWidth(), 50.0f);
}

TEST_F(SlicedFillTest, TouchesHitOnlyTheDrawnPartAboveTheThreshold) {
    CountingImage* bar = Bar({100.0f, 40.0f}, SlicedSprite());
    bar->set_fillAmount(0.5f);
    // Points are in canvas coordinates, where the middle of 1080 x 1920 is 540, 960. At half fill
    // to the right the bar draws from 490 to 540, so x = 515 lies on the drawn half and x = 565
    // off it.
    const glm::vec2 centre{540.0f, 960.0f};
    const glm::vec2 drawn = centre + glm::vec2(-25.0f, 0.0f);
    const glm::vec2 undrawn = centre + glm::vec2(25.0f, 0.0f);

    EXPECT_TRUE(bar->IsRaycastLocationValid(undrawn)); // threshold 0: everything
    bar->set_alphaHitTestMinimumThreshold(1.5f);
    EXPECT_FALSE(bar->IsRaycastLocationValid(drawn));
    bar->set_alphaHitTestMinimumThreshold(0.5f);
    EXPECT_TRUE(bar->IsRaycastLocationValid(drawn));
    EXPECT_FALSE(bar->IsRaycastLocationValid(undrawn));

    bar->set_fillDirection(Dir::Left);
    EXPECT_FALSE(bar->IsRaycastLocationValid(drawn));
    EXPECT_TRUE(bar->IsRaycastLocationValid(undrawn));
}

TEST_F(SlicedFillTest, UnreadableTextureIsLoggedAndCountsAsAHit) {
    engine::Sprite s = SlicedSprite();
    // The texture is made from a size alone and given no pixels here, so the alpha look-up ends in
    // the error expected below.
    auto tex = std::make_shared<engine::Texture2D>(64, 32);
    tex->name = "atlas";
    s.texture = tex;
    s.rect = {0.0f, 0.0f, 50.0f, 20.0f};
    CountingImage* bar = Bar({100.0f, 40.0f}, s);
    bar->set_alphaHitTestMinimumThreshold(0.5f);
    engine::LogCapture log;
    EXPECT_TRUE(bar->IsRaycastLocationValid({540.0f, 960.0f}));
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_NE(log.Lines()[0].text.find("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite "
                                       "texture cannot be read. "),
              std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find(" Also make sure to disable sprite packing for this sprite."),
              std::string::npos);
}

// A sprite packed in the atlas "progress", which arrives late.
engine::Sprite PackedSprite(const char* name) {
    engine::Sprite s = SlicedSprite();
    s.name = name;
    s.atlas = "progress";
    return s;
}

class AtlasTrackingTest : public SlicedFillTest {
protected:
    // The manager is static and outlives a test, so an atlas registered by one test would already
    // be in place for the next. The destructor clears it again for tests outside this class.
    AtlasTrackingTest() { engine::SpriteAtlasManager::Clear(); }
    ~AtlasTrackingTest() override { engine::SpriteAtlasManager::Clear(); }

    // The list is shared by the images of the class, and one image can hold more than one place in
    // it, so this counts places and not bars.
    static std::size_t Waiting() { return UIImage::trackedTexturelessImages().size(); }
};

TEST_F(AtlasTrackingTest, ABarWaitsForItsAtlasAndRedrawsWhenItRegistersLate) {
    const std::size_t before = Waiting();
    CountingImage* bar = Bar({100.0f, 40.0f}, PackedSprite("bp_fill"));
    CountingImage* other = Bar({100.0f, 40.0f}, PackedSprite("quest_fill"));
    CountingImage* plain = Bar({100.0f, 40.0f}, SlicedSprite()); // of the art table: nothing to wait for
    bar->mesh();
    other->mesh();
    plain->mesh();
    EXPECT_TRUE(bar->tracked());
    EXPECT_TRUE(other->tracked());
    EXPECT_FALSE(plain->tracked());
    ASSERT_EQ(Waiting(), before + 2);

    // An atlas that holds only one of the two sprites.
    engine::SpriteAtlasManager::Register(
        std::make_shared<engine::SpriteAtlas>("progress", std::vector<std::string>{"bp_fill"}));
    EXPECT_TRUE(engine::SpriteAtlasManager::HasTexture(bar->sprite()));
    // Only the bar whose sprite name is in the atlas leaves the list; a matching atlas name alone
    // does not end the wait.
    EXPECT_EQ(Waiting(), before + 1);
    bar->mesh();
    other->mesh();
    EXPECT_EQ(bar->builds, 2) << "redrawn with its atlas";
    EXPECT_EQ(other->builds, 1) << "still waiting";

    // The atlas again, now with both: the second bar is drawn too.
    engine::SpriteAtlasManager::Register(
        std::make_shared<engine::SpriteAtlas>("progress", std::vector<std::string>{"bp_fill", "quest_fill"}));
    other->mesh();
    EXPECT_EQ(other->builds, 2);
    EXPECT_EQ(Waiting(), before);

    // A sprite whose atlas is in place waits for nothing.
    bar->set_overrideSprite(PackedSprite("quest_fill"));
    EXPECT_EQ(Waiting(), before);
}

TEST_F(AtlasTrackingTest, AHiddenBarLeavesTheListAndWaitsAgainWhenShown) {
    const std::size_t before = Waiting();
    CountingImage* bar = Bar({100.0f, 40.0f}, PackedSprite("bp_fill"));
    ASSERT_EQ(Waiting(), before + 1);
    bar->gameObject()->SetActive(false);
    EXPECT_FALSE(bar->tracked());
    EXPECT_EQ(Waiting(), before);

    bar->gameObject()->SetActive(true);
    EXPECT_TRUE(bar->tracked());
    EXPECT_EQ(Waiting(), before + 1);

    // Changing to another packed sprite while waiting: a second place in the list.
    bar->set_sprite(PackedSprite("quest_fill"));
    EXPECT_EQ(Waiting(), before + 2);
    engine::Object::Destroy(bar->gameObject());
    Frames(1);
    EXPECT_EQ(Waiting(), before + 1) << "a destroyed bar leaves its first place";
    // Its other place goes when an atlas comes, with nothing drawn.
    engine::SpriteAtlasManager::Register(
        std::make_shared<engine::SpriteAtlas>("other", std::vector<std::string>{"x"}));
    // This atlas holds neither of the two sprite names, so it is the registration itself that
    // drops the place left by the destroyed bar.
    EXPECT_EQ(Waiting(), before);
}

} // namespace
