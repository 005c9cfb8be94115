/*
 * Follows a knot from pick-up to drop: scaling its model, hiding its collider, taking and
 * releasing holes, gliding to a hole and reporting to the select_rope channel. The fixture gives
 * the knot one rope and a model and records the channel's values, 1 for lifted and 0 for put down.
 * Movement takes several frames, so a test starts an action, lets Seconds pass and then looks at
 * the state. SetPoints has to come before Reposition, because the glide heads for the hole stored
 * there.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/building/PinPoint.h"
#include "core/Observer.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/game/board/KnotWorld.h"

using Vornic::PinPoint;

namespace {

class KnotSelectTest : public KnotWorld {
protected:
    void SetUp() override {
        KnotWorld::SetUp();
        rope_ = AddRope(glm::vec3(0.0f, 0.0f, 2.0f));
        model_ = GiveModel();
        // The list is cleared right after subscribing, so a value delivered by the subscription
        // itself is not mistaken for one the test caused.
        token_ = master::Observer::GetObservable(master::ObserverName::select_rope)
                     .Subscribe([this](const master::ObserverValue& v) { selectRope_.push_back(v.AsInt(-1)); });
        selectRope_.clear();
    }
    void TearDown() override {
        // The callback captures this fixture, so it must leave the shared channel before the
        // fixture is destroyed.
        master::Observer::getReactiveProperty(master::ObserverName::select_rope).Unsubscribe(token_);
    }

    PinPoint* Hole(float x, float y, float z) {
        PinPoint* hole = pool_->Pool().Get();
        hole->transform()->set_position(glm::vec3(x, y, z));
        hole->Initialize(0);
        return hole;
    }
    // Rounds to the nearest frame, since plain truncation could lose one. For 0.35 s at 60 frames
    // a second, 21 + 0.5 is cut to 21.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    float ModelScale() const { return model_->transform()->localScale().x; }
    bool ColliderShown() const { return knot_->knotCollider->gameObject()->activeSelf(); }

    FakeRope* rope_ = nullptr;
    engine::GameObject* model_ = nullptr;
    engine::EventToken token_{};
    std::vector<int> selectRope_;
};

} // namespace

TEST_F(KnotSelectTest, PickUpGrowsTheModelAndHidesTheCollider) {
    knot_->OnSelect();
    EXPECT_FALSE(ColliderShown());
    Seconds(0.35f);
    EXPECT_NEAR(ModelScale(), 1.2f, 1e-4f);
    EXPECT_FALSE(knot_->hasTargetHistory());
}

TEST_F(KnotSelectTest, WithScaleTapOffNeitherPickUpNorDropScales) {
    Vornic::KnotBase::CF_ScaleTapKnot(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cf_scale_tap_knot", 1), 0);
    knot_->OnSelect();
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(ModelScale(), 1.0f);
    PinPoint* hole = Hole(1.0f, 0.0f, 0.0f);
    std::vector<PinPoint*> holes{hole};
    knot_->SetPoints(&holes, false);
    // 0.7 is neither the resting nor the picked-up scale, so a drop that still animated the model
    // would be seen to change it.
    model_->transform()->set_localScale(glm::vec3(0.7f));
    knot_->Reposition(nullptr);
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(ModelScale(), 0.7f);
    Vornic::KnotBase::CF_ScaleTapKnot(true);
    EXPECT_TRUE(Vornic::KnotBase::CF_ScaleTapKnot());
}

TEST_F(KnotSelectTest, SelectRopeLiftsRopesHoversHolesAndTellsTheChannel) {
    PinPoint* hole = Hole(0.0f, 0.0f, 0.0f);
    hole->hoverColor = glm::vec4(1.0f, 0.0f, 0.0f, 1.0f);
    hole->spriteRenderer = engine::GameObject::Create("Sprite", hole->transform())->AddComponent<engine::SpriteRenderer>();
    std::vector<PinPoint*> holes{hole};
    knot_->SetPoints(&holes, false);
    knot_->OnSelect();
    knot_->SetSelectRope();
    EXPECT_EQ(rope_->selects, 1);
    EXPECT_EQ(selectRope_, std::vector<int>{1});
    Seconds(0.25f);
    EXPECT_GT(hole->spriteRenderer->color.x - hole->spriteRenderer->color.y, 0.0f);  // on its way to red
}

TEST_F(KnotSelectTest, DropGlidesOntoTheHoleAtItsHeightThenPutsTheRopesDown) {
    knot_->transform()->set_position(glm::vec3(0.0f, 0.0f, 0.0f));
    knot_->OnSelect();
    Frames(1);
    knot_->Follow(glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_FLOAT_EQ(KnotAt().y, 0.5f);

    PinPoint* from = Hole(0.0f, 0.0f, 0.0f);
    PinPoint* to = Hole(1.0f, 0.1f, 0.0f);
    std::vector<PinPoint*> start{from};
    knot_->SetPoints(&start, false);
    std::vector<PinPoint*> next{to};
    knot_->SetPoints(&next, false);
    EXPECT_EQ(from->GetKnot(), nullptr);
    EXPECT_EQ(to->GetKnot(), knot_);

    int completed = 0;
    // The ropes are reset as the glide starts, while the callback comes with the arrival, which
    // falls between 0.15 s and 0.35 s. The hole's height of 0.1 becomes the knot's, so it comes
    // down from 0.5 on the way.
    knot_->Reposition([&] { ++completed; });
    EXPECT_EQ(rope_->resets, 1);
    EXPECT_FALSE(ColliderShown());
    Seconds(0.15f);
    EXPECT_EQ(completed, 0);
    EXPECT_GT(KnotAt().x, 0.5f);  // ease out: well past half way
    Seconds(0.2f);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(KnotAt().x, 1.0f, 1e-5f);
    EXPECT_NEAR(KnotAt().y, 0.1f, 1e-5f);
    EXPECT_TRUE(ColliderShown());
    EXPECT_EQ(rope_->unselects, 1);
    EXPECT_EQ(selectRope_, std::vector<int>{0});
    EXPECT_NEAR(ModelScale(), 1.0f, 1e-5f);
    EXPECT_FALSE(knot_->hasTargetHistory());

    // The next drag lifts the knot to its dragging height again.
    knot_->OnSelect();
    Frames(1);
    // The target's height is the hole's 0.1, yet the knot rises to 0.5, so the dragging height
    // does not come from the target.
    knot_->Follow(KnotAt());
    EXPECT_FLOAT_EQ(KnotAt().y, 0.5f);
}

TEST_F(KnotSelectTest, ANewDropRestartsTheGlide) {
    PinPoint* a = Hole(2.0f, 0.0f, 0.0f);
    PinPoint* b = Hole(-2.0f, 0.0f, 0.0f);
    std::vector<PinPoint*> first{a};
    knot_->SetPoints(&first, false);
    int done = 0;
    knot_->Reposition([&] { ++done; });
    Seconds(0.1f);
    std::vector<PinPoint*> second{b};
    knot_->SetPoints(&second, false);
    // The first glide is cut off after 0.1 s. The callbacks add 1 and 10, so a total of 10 shows
    // that the first one was dropped; 11 would mean that both ran.
    knot_->Reposition([&] { done += 10; });
    Seconds(0.4f);
    EXPECT_EQ(done, 10);
    EXPECT_NEAR(KnotAt().x, -2.0f, 1e-5f);
}

TEST_F(KnotSelectTest, RepositionWithoutAHoleLogsAndStays) {
    engine::LogCapture logs;
    knot_->transform()->set_position(glm::vec3(0.3f, 0.5f, 0.0f));
    knot_->Reposition(nullptr);
    Seconds(0.4f);
    EXPECT_EQ(KnotAt(), glm::vec3(0.3f, 0.5f, 0.0f));
    EXPECT_TRUE(logs.Contains("Knot: Reposition without a hole"));
}

TEST_F(KnotSelectTest, SetPointsReplacesOrAddsOnlyNewHoles) {
    PinPoint* a = Hole(0.0f, 0.0f, 0.0f);
    PinPoint* b = Hole(1.0f, 0.0f, 0.0f);
    PinPoint* c = Hole(2.0f, 0.0f, 0.0f);
    std::vector<PinPoint*> ab{a, b};
    knot_->SetPoints(&ab, false);
    std::vector<PinPoint*> bc{b, c};
    // With true, holes are added, and b, which the knot already has, is skipped: a, b, then c
    // makes three entries, not four.
    knot_->SetPoints(&bc, true);
    ASSERT_EQ(knot_->ListPinPoint.size(), 3u);
    EXPECT_EQ(knot_->ListPinPoint[2].get(), c);
    EXPECT_FALSE(c->IsEmpty());
    knot_->SetPoints(nullptr, false);
    EXPECT_TRUE(knot_->ListPinPoint.empty());
    EXPECT_TRUE(a->IsEmpty());
    EXPECT_TRUE(b->IsEmpty());
    EXPECT_TRUE(c->IsEmpty());
}

TEST_F(KnotSelectTest, AllowedRegionsCutEachRowIntoRunsOfColumns) {
    auto add = [&](int col, int row) {
        PinPoint* hole = Hole(0.0f, 0.0f, 0.0f);
        hole->GridPos = glm::ivec2(col, row);
        knot_->movePinPoints.emplace_back(hole);
    };
    add(5, 2);
    add(2, 2);
    add(4, 7);
    add(1, 2);
    add(3, 2);
    add(4, 7);
    // Ordered by row and column, row 2 holds columns 1, 2, 3 and 5. Columns 1 to 3 form one run,
    // written as min (1,2) and max (4,3) because max lies one past the end; 5 starts a new run
    // after the gap. The doubled hole at (4,7) does not continue a run, so it gives two equal
    // regions.
    const auto& regions = knot_->BuildAllowedRegions();
    ASSERT_EQ(regions.size(), 4u);
    auto eq = [](const RectRegion& r, int x0, int y0, int x1, int y1) {
        return r.min == glm::ivec2(x0, y0) && r.max == glm::ivec2(x1, y1);
    };
    EXPECT_TRUE(eq(regions[0], 1, 2, 4, 3));
    EXPECT_TRUE(eq(regions[1], 5, 2, 6, 3));
    EXPECT_TRUE(eq(regions[2], 4, 7, 5, 8));
    EXPECT_TRUE(eq(regions[3], 4, 7, 5, 8));
    // Built afresh each time.
    knot_->movePinPoints.clear();
    EXPECT_TRUE(knot_->BuildAllowedRegions().empty());
}

TEST_F(KnotSelectTest, HighlightPulsesTheOutlineUntilTurnedOff) {
    knot_->ActiveHighLight(true);
    EXPECT_TRUE(knot_->hasOutline);
    Seconds(0.25f);
    EXPECT_GT(knot_->outlineWidth, 1.0f);
    Seconds(0.5f);
    EXPECT_LT(knot_->outlineWidth, 6.0f);  // on its way back
    // Turning the highlight off also has to end its tween, which would otherwise go on changing
    // outlineWidth.
    knot_->ActiveHighLight(false);
    EXPECT_FALSE(knot_->hasOutline);
    EXPECT_FALSE(knot_->hlTween.IsActive());
    // Without a model the highlight stays off.
    knot_->currentPinModel = nullptr;
    knot_->ActiveHighLight(true);
    EXPECT_FALSE(knot_->hasOutline);
}

TEST_F(KnotSelectTest, SetActiveHidesTheColliderAndDisablingStopsTheGlide) {
    knot_->SetActive(false);
    EXPECT_FALSE(knot_->isActive);
    EXPECT_FALSE(ColliderShown());
    knot_->SetActive(true);
    PinPoint* hole = Hole(3.0f, 0.0f, 0.0f);
    std::vector<PinPoint*> holes{hole};
    knot_->SetPoints(&holes, false);
    knot_->Reposition(nullptr);
    Seconds(0.1f);
    const float x = KnotAt().x;
    // Disabled 0.1 s into the glide, the knot has to stay where it is; the 0.4 s that follow would
    // have been enough to reach the hole.
    knot_->gameObject()->SetActive(false);
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(KnotAt().x, x);
}
