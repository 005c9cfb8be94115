// The reward icon sprays (ring, then one after another to the counter) and
// the "+N" label with icons jumping to the counter.

#include "ui/ItemFlyCurveUI.h"
#include "ui/ItemFlyUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

// Gives null for an object with a plain Transform, so it is meant for components on UI nodes.
engine::RectTransform* RectOf(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(c->transform()); }

class FlyTest : public UiGameTest {
protected:
    // The ring radii are random, so the seed is fixed to give the same spray at every run.
    FlyTest() { engine::Random::InitState(7); }

    ItemFlyUI* Spray() {
        auto root = engine::ui::Node(canvas, "Spray").Rect({0.5f, 0.5f}, {10.0f, 10.0f}, {0.0f, -400.0f});
        auto* fly = root.go()->AddComponent<ItemFlyUI>();
        // The icon is an inactive template: the flying icons are held in listIcon, and this one is
        // not shown itself.
        fly->icon = engine::ui::Node(root, "Icon").Rect({0.5f, 0.5f}, {64.0f, 64.0f}).Image("gem").Active(false).image();
        fly->fx = engine::ui::Node(root, "Fx").With<engine::ParticleSystem>().Get<engine::ParticleSystem>();
        return fly;
    }
    engine::RectTransform* Target() {
        return engine::ui::Node(canvas, "Target").Rect({0.5f, 1.0f}, {80.0f, 80.0f}, {200.0f, -100.0f}).rect();
    }

    // Arrivals as (index, amount, frame).
    std::vector<std::pair<int, int>> arrivals;
    // Runs parallel to arrivals: entry n is the frame in which arrival n happened, which lets the
    // test measure the gaps between landings.
    std::vector<int> arrivalFrames;
    // The action captures the fixture, so it may only run while the test object is alive.
    ItemFlyUI::ArrivalAction Note() {
        return [this](int i, int amount) {
            arrivals.emplace_back(i, amount);
            arrivalFrames.push_back(engine_.time().frameCount);
        };
    }
};

TEST_F(FlyTest, IconsSpreadInARingThenArriveOneAfterAnother) {
    ItemFlyUI* fly = Spray();
    engine::RectTransform* target = Target();
    // The returned time does not depend on the number of icons: a spray of none gives the same 1.5
    // in a later test.
    EXPECT_FLOAT_EQ(fly->Animate(target, 7, Note()), 1.5f);
    ASSERT_EQ(fly->listIcon.size(), 7u);
    for (const auto& icon : fly->listIcon) EXPECT_TRUE(icon->gameObject()->activeSelf());

    Frames(2); // the spread (0.1 s) is over
    for (std::size_t i = 0; i < 7; ++i) {
        const glm::vec2 p = RectOf(fly->listIcon[i].get())->anchoredPosition();
        const float r = std::hypot(p.x, p.y);
        // Each radius is drawn between 30 and 60, so only the range can be checked, while the
        // angle is exact.
        EXPECT_GE(r, 30.0f - 1e-3f);
        EXPECT_LE(r, 60.0f + 1e-3f);
        // Icon i sits at (i - 1) x 51 degrees, 0 straight up, turning towards +x.
        const float expected = static_cast<float>((static_cast<int>(i) - 1) * 51) * 3.14159265f / 180.0f;
        // With x passed first, atan2 measures from straight up towards +x. The remainder brings
        // the expected angle into the same half-turn range: icon 6 sits at 5 x 51 = 255 degrees,
        // which is compared as -105.
        EXPECT_NEAR(std::atan2(p.x, p.y), std::remainder(expected, 2.0f * 3.14159265f), 1e-3f) << i;
    }

    // The last icon, index 6, lands at 0.1 + 0.6 + 1.0 = 1.7 s; with the two frames above, 2.1 s
    // have passed by the end of this call.
    Frames(40); // icon i lands at 0.1 + 0.1 i + 1.0 s
    ASSERT_EQ(arrivals.size(), 7u);
    // The action gets the icon's index and the whole count of the spray, so the second number is 7
    // at each landing and not a share.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(arrivals[static_cast<std::size_t>(i)], std::make_pair(i, 7));
    // Icons leave 0.1 s apart, which is two frames of 0.05 s.
    for (std::size_t i = 1; i < arrivalFrames.size(); ++i) EXPECT_EQ(arrivalFrames[i] - arrivalFrames[i - 1], 2);
    EXPECT_EQ(fly->fx->playCount(), 7);
    for (const auto& icon : fly->listIcon) {
        EXPECT_FALSE(icon->gameObject()->activeSelf()) << "an icon that landed is put away";
        EXPECT_EQ(RectOf(icon.get())->anchoredPosition(), glm::vec2(0.0f));
    }
    Frames(10);
    EXPECT_NEAR(target->localScale().x, 1.0f, 1e-4f) << "the counter's pulse settles";

    // A second spray reuses the pool.
    fly->Animate(target, 3, Note());
    // Three icons are fewer than the seven in the pool, so none is added and the spare ones are
    // kept.
    EXPECT_EQ(fly->listIcon.size(), 7u);
}

TEST_F(FlyTest, OneIconGoesStraightUpAndNoneMeansNoFlight) {
    ItemFlyUI* fly = Spray();
    engine::RectTransform* target = Target();
    // The ring formula would put icon 0 at -51 degrees; a lone icon is treated apart and goes
    // straight up.
    fly->Animate(target, 1, Note());
    Frames(2);
    const glm::vec2 p = RectOf(fly->listIcon[0].get())->anchoredPosition();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_GT(p.y, 29.0f);

    // With no icons there is nothing to land, so the arrival from the flight before remains the
    // only one.
    EXPECT_FLOAT_EQ(fly->Animate(target, 0, Note()), 1.5f);
    Frames(40);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(FlyTest, FromAStartToWhereTheTargetWasWithoutPulse) {
    ItemFlyUI* fly = Spray();
    engine::RectTransform* target = Target();
    engine::RectTransform* start = engine::ui::Node(canvas, "Start").Rect({0.0f, 0.0f}, {10.0f, 10.0f}, {100.0f, 100.0f}).rect();
    // Copied now, because the target is moved further down.
    const glm::vec3 targetAt = target->position();
    fly->Animate(start, target, 2, Note());
    // Checked before any frame: the icons are placed at the start within the call itself.
    EXPECT_NEAR(glm::distance(fly->listIcon[0]->transform()->position(), start->position()), 0.0f, 1e-3f);
    target->set_anchoredPosition({-300.0f, -100.0f}); // moves after the call
    bool reached = false;
    for (int f = 0; f < 40 && !reached; ++f) {
        Frames(1);
        reached = glm::distance(fly->listIcon[0]->transform()->position(), targetAt) < 1e-2f;
        EXPECT_NEAR(target->localScale().x, 1.0f, 1e-6f) << "the target is not pulsed";
    }
    Frames(40);
    EXPECT_EQ(arrivals.size(), 2u);
}

TEST_F(FlyTest, DisablingFinishesEveryFlightAtOnce) {
    ItemFlyUI* fly = Spray();
    engine::RectTransform* target = Target();
    fly->Animate(target, 4, Note());
    // At 0.05 s even the spread is unfinished, so no icon has landed and all four actions are
    // still owed.
    Frames(1);
    fly->gameObject()->SetActive(false);
    // No frame runs after the deactivation, so the actions are run inside it. Whoever counts on
    // the arrivals, such as a counter waiting for its amount, gets them even when the spray is
    // hidden early.
    EXPECT_EQ(arrivals.size(), 4u) << "every arrival action ran";
    EXPECT_TRUE(fly->listIcon.empty());
    // Runs past the normal landing times to show that no action comes a second time.
    Frames(40);
    EXPECT_EQ(arrivals.size(), 4u);
}

class FlyCurveTest : public UiGameTest {
protected:
    // The root is inactive until all fields are wired; activating it hides the images, as the
    // first test checks. The explosion hangs under the canvas and not under the effect, since it
    // plays at the target.
    ItemFlyCurveUI* Effect(int imageCount) {
        auto root = engine::ui::Node(canvas, "Curve").Rect({0.5f, 0.5f}, {400.0f, 400.0f});
        root.go()->SetActive(false);
        auto* fly = root.go()->AddComponent<ItemFlyCurveUI>();
        for (int i = 0; i < imageCount; ++i) {
            fly->images.emplace_back(engine::ui::Node(root, "Icon" + std::to_string(i))
                                         .Rect({0.5f, 0.5f}, {50.0f, 50.0f}, {-100.0f + 50.0f * static_cast<float>(i), 0.0f})
                                         .Image("key")
                                         .image());
        }
        auto label = engine::ui::Node(root, "Point").Rect({0.5f, 0.5f}, {200.0f, 60.0f}, {0.0f, 50.0f}).Text("", 40);
        label.go()->AddComponent<engine::Shadow>();
        fly->txtPoint = label.text();
        fly->tagImg = engine::ui::Node(root, "Tag").Rect({0.5f, 0.5f}, {40.0f, 40.0f}, {150.0f, -50.0f}).Image("x2").image();
        fly->fxText = engine::ui::Node(root, "FxText").With<engine::ParticleSystem>().Get<engine::ParticleSystem>();
        fly->fxExplosion = engine::ui::Node(canvas, "Boom").With<engine::ParticleSystem>().Get<engine::ParticleSystem>();
        root.go()->SetActive(true);
        return fly;
    }
    engine::RectTransform* Target() {
        return engine::ui::Node(canvas, "Target").Rect({0.5f, 1.0f}, {80.0f, 80.0f}, {200.0f, -100.0f}).rect();
    }
    // Frames of 10 ms, finer than the 0.05 s used elsewhere, because the moments checked here,
    // such as 0.7875 s, fall between the coarser frames.
    static constexpr float kFrame = 0.01f;
};

TEST_F(FlyCurveTest, LabelAndIconsUpToTheImagesThere) {
    ItemFlyCurveUI* fly = Effect(3);
    EXPECT_FALSE(fly->images[0]->gameObject()->activeSelf()) << "hidden at creation";
    engine::RectTransform* target = Target();
    std::vector<int> firstAt, doneAt;
    // Five are asked for but there are only three images, so three icons fly. The completed action
    // must follow the last of those three; tied to the count of 5 it would never run. The other
    // action runs at the first landing.
    fly->FlyTo(target, 5, [&] { doneAt.push_back(engine_.time().frameCount); }, false,
               [&] { firstAt.push_back(engine_.time().frameCount); });
    EXPECT_EQ(fly->txtPoint->text(), "+5") << "the label shows the whole count";
    for (const auto& image : fly->images) EXPECT_TRUE(image->gameObject()->activeSelf());

    // 10 ms frames: the first icon takes off at 0.4375 s and lands 0.35 s
    // later; the last (index 2) 0.16 s after the first.
    engine_.RunFrames(200, kFrame);
    ASSERT_EQ(firstAt.size(), 1u);
    ASSERT_EQ(doneAt.size(), 1u) << "the completed action runs once, at the last icon that flies";
    // Take-off at 0.4375 plus 0.35 of flight is 0.7875 s. The last icon follows 2 x 0.08 = 0.16 s
    // later, at 0.9475 s. The tolerance allows for a frame and a half.
    EXPECT_NEAR(static_cast<float>(firstAt[0]) * kFrame, 0.7875f, 0.015f);
    EXPECT_NEAR(static_cast<float>(doneAt[0]) * kFrame, 0.9475f, 0.015f);
    EXPECT_EQ(fly->fxExplosion->playCount(), 1);
    EXPECT_NEAR(glm::distance(fly->fxExplosion->transform()->position(), target->position()), 0.0f, 1e-3f);
    for (const auto& image : fly->images) EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_NEAR(fly->txtPoint->color().a, 0.0f, 1e-4f) << "the label has faded out";
    // The label was built at y 50 and has risen by 40 while fading.
    EXPECT_NEAR(RectOf(fly->txtPoint.get())->anchoredPosition().y, 90.0f, 1e-3f);
}

TEST_F(FlyCurveTest, ADoubleRewardShowsHalfThenTheWholeInGreen) {
    ItemFlyCurveUI* fly = Effect(4);
    // With the double flag the label opens at half the count, 10 / 2 = 5, and the tag is shown
    // until it lands on the label.
    fly->FlyTo(Target(), 10, {}, true, {});
    EXPECT_EQ(fly->txtPoint->text(), "+5");
    EXPECT_TRUE(fly->tagImg->gameObject()->activeSelf());
    // The tag lands at 0.55 s and this runs to 0.6 s, so the label is read shortly after the
    // change to the whole count.
    engine_.RunFrames(60, kFrame); // the tag lands at 2.2 x 0.25 s
    EXPECT_EQ(fly->txtPoint->text(), "+10");
    EXPECT_EQ(fly->fxText->playCount(), 1);
    EXPECT_FALSE(fly->tagImg->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(fly->txtPoint->color().g, 1.0f);
    EXPECT_FLOAT_EQ(fly->txtPoint->color().r, 0.0f);
}

TEST_F(FlyCurveTest, NoIconsNoCompletionAndANewFlightCutsTheOldShort) {
    ItemFlyCurveUI* fly = Effect(3);
    engine::RectTransform* target = Target();
    int done = 0;
    // The completed action hangs on the last icon that flies, so a caller who passes 0 must not
    // wait for it.
    fly->FlyTo(target, 0, [&] { ++done; }, false, {});
    engine_.RunFrames(200, kFrame);
    EXPECT_EQ(done, 0) << "with no icon the completed action never runs";

    int firstDone = 0, secondDone = 0;
    fly->FlyTo(target, 3, [&] { ++firstDone; }, false, {});
    // At 0.5 s the first icon has taken off but not landed, so the flight is cut while icons are
    // in the air.
    engine_.RunFrames(50, kFrame);
    // Starting anew drops the old flight together with its completed action, which is never run
    // late. This time two of the three images fly, so the completion belongs to index 1.
    fly->FlyTo(target, 2, [&] { ++secondDone; }, false, {});
    engine_.RunFrames(200, kFrame);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);

    fly->FlyTo(target, 3, [&] { ++secondDone; }, false, {});
    engine_.RunFrames(10, kFrame);
    // Stops before the first take-off and hides label, tag and icons within the call. Unlike
    // disabling an ItemFlyUI, it does not run the action still owed: the count stays at 1.
    fly->StopJump();
    EXPECT_FALSE(fly->txtPoint->gameObject()->activeSelf());
    EXPECT_FALSE(fly->tagImg->gameObject()->activeSelf());
    for (const auto& image : fly->images) EXPECT_FALSE(image->gameObject()->activeSelf());
    engine_.RunFrames(200, kFrame);
    EXPECT_EQ(secondDone, 1);
}

} // namespace
