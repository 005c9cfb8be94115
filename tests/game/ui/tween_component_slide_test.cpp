/*
 * Runs the tween-driven UI components frame by frame and checks where their objects stand at
 * chosen moments. A frame is 0.05 s, so 20 frames make a second and the frame counts below
 * translate directly into tween times. Components are set up on an inactive holder and then
 * enabled, as enabling is what reads their settings and normally starts the motion. The tests read
 * positions part way, at the end, and after disabling or destroying the component. DOTween's own
 * counts and target lookups then show whether a tween was left running.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "UiGameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "ui/AnimMainScreen.h"
#include "ui/AnimUI.h"
#include "ui/BlinkFX.h"
#include "ui/DOAnchorPosObj.h"
#include "ui/DORotateRectTranformObj.h"
#include "ui/DOScaleObj.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

// Helpers for placing objects under the fixture's canvas. Boxes made without a parent are siblings
// of the holder, not its children, so they stay active and readable when the holder is disabled or
// destroyed.
class TweenComponentTest : public UiGameTest {
protected:
    // A 100 x 100 box at an anchored position under the canvas.
    RectTransform* Box(const char* name, glm::vec2 pos = {0.0f, 0.0f}, GameObject* parent = nullptr) {
        return engine::ui::Node(parent ? parent : canvas, name).Rect({0.5f, 0.5f}, {100.0f, 100.0f}, pos).rect();
    }
    // An object held inactive, so its component's settings are in place
    // before it first wakes, as a screen's template has them.
    GameObject* Holder(const char* name) {
        // The 400 x 200 size matters to the BlinkFX test, which expects exactly this area and its
        // half extents.
        GameObject* go = engine::ui::Node(canvas, name).Rect({0.5f, 0.5f}, {400.0f, 200.0f}).go();
        go->SetActive(false);
        return go;
    }
    // With a linear curve the value equals the share of time passed, so half the duration means
    // half the distance and the expected numbers can be worked out by hand.
    static engine::AnimationCurve LinearCurve() { return engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f); }
};

// Each group leaves on its own side and returns to the place it had before enabling. The four
// boxes have different homes, so a mix-up between groups or axes shows in the final positions.
TEST_F(TweenComponentTest, AnimUISlidesEachSideInFromOffScreenAndBackHome) {
    RectTransform* left = Box("Left", {100.0f, 40.0f});
    RectTransform* right = Box("Right", {-30.0f, 10.0f});
    RectTransform* bottom = Box("Bottom", {5.0f, -200.0f});
    RectTransform* top = Box("Top", {7.0f, 300.0f});
    GameObject* go = Holder("Screen");
    auto* anim = go->AddComponent<AnimUI>();
    EXPECT_FLOAT_EQ(anim->Time(), 0.6f);
    anim->leftRectTransforms = {left};
    anim->rightRectTransforms = {right};
    anim->bottomTransforms = {bottom};
    anim->topTransforms = {top};
    go->SetActive(true);

    Frames(1); // the zero-length jump off screen
    EXPECT_LT(left->anchoredPosition().x, 100.0f);
    EXPECT_GT(right->anchoredPosition().x, -30.0f);
    Frames(6); // 0.3 s: on the way back
    // Part way back the box is between the far left and its home at 100. Its y must stay at 40,
    // because side groups move only along x, just as the bottom group moves only along y.
    EXPECT_GT(left->anchoredPosition().x, -1500.0f);
    EXPECT_LT(left->anchoredPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(left->anchoredPosition().y, 40.0f);
    EXPECT_GT(bottom->anchoredPosition().y, -1500.0f);
    EXPECT_LT(bottom->anchoredPosition().y, -200.0f);
    EXPECT_FLOAT_EQ(bottom->anchoredPosition().x, 5.0f);
    // 17 frames in all, 0.85 s, are more than the default 0.6 s slide, so every group must now be
    // exactly home.
    Frames(10);
    EXPECT_FLOAT_EQ(left->anchoredPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(right->anchoredPosition().x, -30.0f);
    EXPECT_FLOAT_EQ(bottom->anchoredPosition().y, -200.0f);
    EXPECT_FLOAT_EQ(top->anchoredPosition().y, 300.0f);
    // The tweens are looked up by the component itself, the same handle by which they can be
    // stopped together.
    EXPECT_FALSE(engine::DOTween::IsTweening(anim));
}

TEST_F(TweenComponentTest, AnimUIOffOnEnableWaitsForActiveAnimAndEmptyListsDoNothing) {
    RectTransform* left = Box("Left", {100.0f, 0.0f});
    GameObject* go = Holder("Screen");
    auto* anim = go->AddComponent<AnimUI>();
    anim->isActiveOnEnable = false;
    anim->leftRectTransforms = {left};
    go->SetActive(true);
    Frames(3);
    EXPECT_FLOAT_EQ(left->anchoredPosition().x, 100.0f);
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);

    // The argument is the length of the slide: after 0.1 s of 0.2 s the box is still away, and
    // after 0.4 s it is home.
    anim->ActiveAnim(0.2f);
    Frames(2);
    EXPECT_LT(left->anchoredPosition().x, 100.0f);
    Frames(6);
    EXPECT_FLOAT_EQ(left->anchoredPosition().x, 100.0f);

    GameObject* empty = Holder("Empty");
    empty->AddComponent<AnimUI>();
    empty->SetActive(true);
    Frames(1);
    // The first screen's slide has ended by now, so the global count would show any tween started
    // for the empty lists.
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

// Guards the remembered home position. If enabling read the current position while a slide was
// unfinished, the off-screen place would become the new home and the groups would never come back.
TEST_F(TweenComponentTest, AnimUIShownAgainMidSlideStillBringsTheGroupsHome) {
    RectTransform* left = Box("Left", {100.0f, 0.0f});
    RectTransform* top = Box("Top", {0.0f, 250.0f});
    GameObject* go = Holder("Popup");
    auto* anim = go->AddComponent<AnimUI>();
    anim->leftRectTransforms = {left};
    anim->topTransforms = {top};
    go->SetActive(true);
    // Closed and opened again, once right after the jump off screen and once
    // half way back.
    Frames(1);
    go->SetActive(false);
    go->SetActive(true);
    Frames(6);
    go->SetActive(false);
    go->SetActive(true);
    Frames(20);
    EXPECT_FLOAT_EQ(left->anchoredPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(top->anchoredPosition().y, 250.0f);
    EXPECT_FALSE(engine::DOTween::IsTweening(anim));

    // Once home, a group moved by the screen slides back to its new place.
    left->set_anchoredPosition({20.0f, 0.0f});
    // At rest the opposite holds: the current position must be read anew, so the box ends at 20
    // and not at the earlier home of 100.
    anim->ActiveAnim(0.3f);
    Frames(10);
    EXPECT_FLOAT_EQ(left->anchoredPosition().x, 20.0f);
}

TEST_F(TweenComponentTest, AnimUIDestroyedMidSlideStopsItsTweens) {
    RectTransform* left = Box("Left", {100.0f, 0.0f});
    GameObject* go = Holder("Screen");
    // The box is not a child of the destroyed object and lives on, so a tween that outlived its
    // component would still be moving it.
    go->AddComponent<AnimUI>()->leftRectTransforms = {left};
    go->SetActive(true);
    Frames(3);
    engine::Object::Destroy(go); // at the end of the next frame
    Frames(1);
    // Read only after the frame in which the destruction takes effect, as the slide may still move
    // the box during that frame. The 20 frames that follow last longer than a whole slide.
    const float x = left->anchoredPosition().x;
    Frames(20);
    EXPECT_FLOAT_EQ(left->anchoredPosition().x, x);
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

// Checks the start times. Each side counts its own shown buttons, and the n-th one, counted from
// zero, starts n times the delay after a common 0.1 s wait.
TEST_F(TweenComponentTest, AnimMainScreenStaggersOnlyTheShownButtons) {
    RectTransform* a = Box("A", {30.0f, 30.0f});
    RectTransform* hidden = Box("Hidden", {30.0f, 30.0f});
    hidden->gameObject()->SetActive(false);
    RectTransform* b = Box("B", {30.0f, 30.0f});
    RectTransform* r = Box("R", {30.0f, 30.0f});
    GameObject* go = Holder("Main");
    auto* anim = go->AddComponent<AnimMainScreen>();
    anim->listLeft = {a, hidden, b};
    anim->listRight = {r};
    anim->curve = LinearCurve();
    anim->delay = 0.5f;
    anim->duration = 0.5f;
    go->SetActive(true);

    // Enabling puts every button at its side's start in the same call, hidden ones included, and
    // also clears the y of 30 they were created with.
    for (RectTransform* rect : {a, hidden, b}) EXPECT_EQ(rect->anchoredPosition(), glm::vec2(-500.0f, 0.0f));
    EXPECT_EQ(r->anchoredPosition(), glm::vec2(500.0f, 0.0f));
    Frames(2); // the 0.1 s wait
    Frames(5); // 0.25 s into the slides: a and r half way, b (second shown) not started
    // 0.25 s of a 0.5 s slide from -500 to 0 gives -250. A frame moves a button by 50, so the
    // tolerance of 30 is less than one frame.
    EXPECT_NEAR(a->anchoredPosition().x, -250.0f, 30.0f);
    EXPECT_NEAR(r->anchoredPosition().x, 250.0f, 30.0f);
    EXPECT_FLOAT_EQ(b->anchoredPosition().x, -500.0f);
    Frames(10); // 0.75 s: b half way
    EXPECT_FLOAT_EQ(a->anchoredPosition().x, 0.0f);
    // b started at 0.5 s and is 0.25 s into its slide. Had the hidden button taken a turn, b would
    // start at 1 s and still stand at -500.
    EXPECT_NEAR(b->anchoredPosition().x, -250.0f, 30.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(b->anchoredPosition().x, 0.0f);
    EXPECT_EQ(hidden->anchoredPosition(), glm::vec2(-500.0f, 0.0f));
}

TEST_F(TweenComponentTest, AnimMainScreenDisabledStopsTheSlides) {
    RectTransform* a = Box("A");
    GameObject* go = Holder("Main");
    auto* anim = go->AddComponent<AnimMainScreen>();
    anim->listLeft = {a};
    anim->curve = LinearCurve();
    anim->duration = 1.0f;
    go->SetActive(true);
    // 0.3 s less the 0.1 s wait is 0.2 s of a 1 s slide, so the box is under way but far from its
    // end when the component is disabled.
    Frames(6);
    go->SetActive(false);
    const float x = a->anchoredPosition().x;
    EXPECT_GT(x, -500.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(a->anchoredPosition().x, x);

    // Disabled before the wait ended: nothing moves at all.
    go->SetActive(true);
    go->SetActive(false);
    Frames(30);
    // Enabling moved the box back to its start at once, and disabling must also cancel the pending
    // wait, or the slide would begin 0.1 s later.
    EXPECT_EQ(a->anchoredPosition(), glm::vec2(-500.0f, 0.0f));
}

// Covers a full run of two plays and then a second enabling. The delay comes once, before the
// first play: the middles of the two plays are exactly one duration, 0.5 s, apart.
TEST_F(TweenComponentTest, DOAnchorPosObjReplaysFromStartEachEnableAndLoops) {
    GameObject* go = Holder("Mover");
    auto* mover = go->AddComponent<DOAnchorPosObj>();
    mover->animCurve = LinearCurve();
    mover->start = {0.0f, 0.0f};
    mover->end = {100.0f, 0.0f};
    mover->delay = 0.2f;
    mover->dur = 0.5f;
    mover->loops = 2;
    go->SetActive(true);
    RectTransform* rect = go->GetComponent<RectTransform>();
    // No rect was set, so the component falls back to the RectTransform of its own object.
    EXPECT_EQ(mover->rect.get(), rect);
    Frames(4); // the delay
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
    Frames(5); // 0.25 s into the first play
    EXPECT_NEAR(rect->anchoredPosition().x, 50.0f, 1e-3f);
    Frames(10); // 0.25 s into the second play: restarted from the start
    EXPECT_NEAR(rect->anchoredPosition().x, 50.0f, 1e-3f);
    Frames(10);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 100.0f);

    go->SetActive(false);
    go->SetActive(true);
    // The jump to the start happens on enabling and does not wait for the delay, otherwise this
    // would still read 100 from the last run.
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
    // Only 0.1 s of the 0.2 s delay has passed, so the disabling has to cancel a tween that has
    // not begun to move yet.
    Frames(2);
    go->SetActive(false); // stops it where it is
    Frames(20);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0.0f);
}

TEST_F(TweenComponentTest, DOAnchorPosObjEndlessLoopsRunUntilDisabled) {
    RectTransform* other = Box("Other");
    GameObject* go = Holder("Mover");
    auto* mover = go->AddComponent<DOAnchorPosObj>();
    // With a rect given, the component moves that object instead of its own.
    mover->rect = other;
    mover->animCurve = LinearCurve();
    mover->end = {0.0f, 80.0f};
    mover->dur = 0.5f;
    mover->loops = -1;
    go->SetActive(true);
    Frames(105); // 5.25 s: the eleventh play, a quarter in
    // 5.25 s / 0.5 s is 10.5 plays, so the box is half way through a play: half of 80 is 40.
    EXPECT_NEAR(other->anchoredPosition().y, 40.0f, 1e-2f);
    go->SetActive(false);
    // These tweens are looked up by the moved rect, not by the component as with AnimUI.
    EXPECT_FALSE(engine::DOTween::IsTweening(other));
}

TEST_F(TweenComponentTest, DOScaleObjScalesOnceAfterItsDelay) {
    GameObject* go = Holder("Pop");
    auto* pop = go->AddComponent<DOScaleObj>();
    pop->animCurve = LinearCurve();
    pop->start = glm::vec3(0.0f);
    pop->end = glm::vec3(2.0f);
    pop->delay = 0.1f;
    pop->duration = 0.4f;
    go->SetActive(true);
    // The start scale applies on enabling, before the delay, so the object is not seen at full
    // size while it waits.
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(0.0f));
    Frames(6); // 0.2 s into the scale
    // 0.3 s less the 0.1 s delay is half of the 0.4 s scale, hence half of 2.
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-3f);
    Frames(10);
    EXPECT_EQ(go->transform()->localScale(), glm::vec3(2.0f));
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

TEST_F(TweenComponentTest, DORotateWaitsThenTurnsTheShortWayAndStopsWhenDisabled) {
    GameObject* go = Holder("Clock");
    auto* turn = go->AddComponent<DORotateRectTranformObj>();
    EXPECT_FLOAT_EQ(turn->duration, 2.0f);
    turn->delay = 0.5f;
    turn->duration = 1.0f;
    turn->angle = {0.0f, 0.0f, 270.0f}; // the short way is -90
    go->SetActive(true);
    Frames(10);
    // The 0.5 s wait is only just over, so the object must not have turned yet.
    EXPECT_NEAR(go->transform()->eulerAngles().z, 0.0f, 1e-3f);
    Frames(30);
    const glm::quat expected = engine::Transform::EulerToQuat({0.0f, 0.0f, 270.0f});
    // A quaternion and its negative are the same rotation, and turning by -90 instead of 270 may
    // give either sign. The absolute dot product is 1 for both.
    EXPECT_NEAR(std::abs(glm::dot(go->transform()->rotation(), expected)), 1.0f, 1e-4f);

    // Disabled while waiting: the turn never comes.
    go->transform()->set_localEulerAngles(glm::vec3(0.0f));
    go->SetActive(false);
    go->SetActive(true);
    // 0.1 s into the 0.5 s wait. The 2 s that follow would cover the rest of the wait and the
    // whole turn if the wait survived.
    Frames(2);
    go->SetActive(false);
    Frames(40);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(TweenComponentTest, BlinkFXPlacesSparklesInsideTheAreaAndOverlapsThem) {
    // A fixed seed makes the random placements the same on every run.
    engine::Random::InitState(7);
    GameObject* go = Holder("Blink");
    RectTransform* area = go->GetComponent<RectTransform>(); // 400 x 200
    std::vector<engine::Ref<engine::Image>> images;
    for (const char* n : {"S1", "S2", "S3"}) images.emplace_back(engine::ui::Node(go, n).Image("spark").image());
    auto* fx = go->AddComponent<BlinkFX>();
    EXPECT_FLOAT_EQ(fx->timeAnim, 2.0f);
    fx->rectTransform = area;
    fx->blinkImgs = images;
    fx->timeAnim = 1.0f;
    go->SetActive(true);
    EXPECT_EQ(fx->rectSize, glm::vec2(400.0f, 200.0f));

    auto* s1 = images[0]->rectTransform();
    auto* s2 = images[1]->rectTransform();
    EXPECT_EQ(s1->localScale(), glm::vec3(0.0f));
    Frames(5); // 0.25 s: s1 growing, s2 not placed yet
    // One sparkle takes timeAnim, here 1 s: half to grow and half to shrink. The wide tolerance
    // leaves room for easing, which is not linear in every case.
    EXPECT_NEAR(s1->localScale().x, 0.5f, 0.35f);
    // An image whose turn has not come is left as it was created, at scale 1, and is set to zero
    // only when it starts.
    EXPECT_EQ(s2->localScale(), glm::vec3(1.0f));
    // The next image starts when the current one reaches full size, not when it has gone, which
    // gives the overlap checked next.
    Frames(5); // 0.5 s: s1 full size, s2 starts
    EXPECT_NEAR(s1->localScale().x, 1.0f, 1e-3f);
    Frames(5); // 0.75 s: s1 shrinking while s2 grows
    EXPECT_GT(s1->localScale().x, 0.0f);
    EXPECT_LT(s1->localScale().x, 1.0f);
    EXPECT_GT(s2->localScale().x, 0.0f);
    // Every placement lies inside the area's half extents.
    for (int i = 0; i < 40; ++i) {
        // With a start every 0.5 s the three images take 1.5 s a round. These 2 s therefore
        // include the return to the first image and its second placement.
        Frames(1);
        for (const auto& image : images) {
            const glm::vec2 p = image->rectTransform()->anchoredPosition();
            EXPECT_LE(std::abs(p.x), 200.0f);
            EXPECT_LE(std::abs(p.y), 100.0f);
        }
    }
    // After the last image it starts over with the first.
    EXPECT_TRUE(engine::DOTween::IsTweening(fx));
    go->SetActive(false);
    EXPECT_FALSE(engine::DOTween::IsTweening(fx));
    // Disabling leaves the sparkle at its current scale, so the check is that it no longer changes
    // rather than that it returns to zero.
    const glm::vec3 scale = s1->localScale();
    Frames(40);
    EXPECT_EQ(s1->localScale(), scale);
}

TEST_F(TweenComponentTest, BlinkFXFirstSparkleUsesTheAreaMeasuredAtThisEnabling) {
    engine::Random::InitState(11);
    GameObject* go = Holder("Blink");
    RectTransform* area = go->GetComponent<RectTransform>();
    area->set_sizeDelta({2000.0f, 2000.0f});
    auto* image = engine::ui::Node(go, "S1").Image("spark").image();
    auto* fx = go->AddComponent<BlinkFX>();
    fx->rectTransform = area;
    fx->blinkImgs = {image};
    // The first sparkle of the first enabling is spread over the area, not
    // held at its centre by a size still unmeasured...
    go->SetActive(true);
    // Read without running a frame, since the first sparkle is placed during the enabling itself.
    // The size must therefore be measured before that placement.
    const glm::vec2 first = image->rectTransform()->anchoredPosition();
    EXPECT_TRUE(std::abs(first.x) > 1.0f || std::abs(first.y) > 1.0f);
    go->SetActive(false);
    // ...and after the area shrank, the next enabling places it in the new area.
    area->set_sizeDelta({10.0f, 4.0f});
    go->SetActive(true);
    const glm::vec2 next = image->rectTransform()->anchoredPosition();
    // Half of 10 x 4. A size kept from the first enabling would allow offsets of up to 1000.
    EXPECT_LE(std::abs(next.x), 5.0f);
    EXPECT_LE(std::abs(next.y), 2.0f);
}

TEST_F(TweenComponentTest, BlinkFXWithoutImagesDoesNothing) {
    GameObject* go = Holder("Blink");
    auto* fx = go->AddComponent<BlinkFX>();
    fx->rectTransform = go->GetComponent<RectTransform>();
    // There is no first image to place, so enabling has to end without indexing the list or
    // starting a tween.
    go->SetActive(true);
    Frames(5);
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

} // namespace
