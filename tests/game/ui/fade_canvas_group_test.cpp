/*
 * Checks a panel fade that drives a canvas group, text shadows and skeleton graphics together, and
 * the shadow tween it can be built on. The fixture starts with everything at alpha 0, and the
 * tests move time on in frames of 0.05 s and read the alphas in between. The isFadeIn flag decides
 * what a call does: a fade-in is skipped when it is already set, and a fade-out when it is not. A
 * fade-out first waits for an update, so tests also cover a new fade-in or a destroyed panel
 * during that wait.
 */
#include <gtest/gtest.h>

#include "UiGameFixture.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiBuilder.h"
#include "ui/CanvasGroupCustomer.h"
#include "ui/ShadowExtensions.h"

using engine::GameObject;

namespace {

class FadeTest : public UiGameTest {
protected:
    void SetUp() override {
        panel = engine::ui::Node(canvas, "Panel").Stretch().Group(0.0f).go();
        group = panel->GetComponent<engine::CanvasGroup>();
        GameObject* label = engine::ui::Node(panel, "Label").Text("hi").go();
        shadow = label->AddComponent<engine::Shadow>();
        // The three colour parts differ from each other, so a fade that touched more than the
        // alpha would show.
        shadow->effectColor = {0.2f, 0.3f, 0.4f, 0.0f};
        graphic = engine::ui::Node(panel, "Chest").go()->AddComponent<engine::SkeletonGraphic>();
        graphic->set_color({1.0f, 1.0f, 1.0f, 0.0f});
        fader = panel->AddComponent<CanvasGroupCustomer>();
        fader->canvasGroup = group;
        fader->shadows = {shadow};
        fader->skeletonGraphics = {graphic};
    }
    GameObject* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Shadow* shadow = nullptr;
    engine::SkeletonGraphic* graphic = nullptr;
    CanvasGroupCustomer* fader = nullptr;
};

TEST_F(FadeTest, FadeInShowsThePanelItsShadowsAndGraphics) {
    EXPECT_FALSE(fader->isFadeIn);
    fader->FadeIn();
    EXPECT_TRUE(fader->isFadeIn);
    // Half way after 0.3 s means the group takes 0.6 s in all; the 14 frames run by the end, 0.7
    // s, are enough for every part.
    Frames(6); // 0.3 s: linear half way for the group, shadows done
    EXPECT_NEAR(group->alpha, 0.5f, 0.02f);
    EXPECT_NEAR(shadow->effectColor.a, 1.0f, 1e-4f);
    EXPECT_EQ(glm::vec3(shadow->effectColor), glm::vec3(0.2f, 0.3f, 0.4f));
    EXPECT_LT(graphic->color().a, 0.5f); // quadratic ease-in lags
    Frames(8);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(graphic->color().a, 1.0f);
    fader->FadeIn(); // already in: nothing new
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

TEST_F(FadeTest, FadeOutWaitsAnUpdateThenHidesWhatIsUnderThePanelNow) {
    fader->FadeIn();
    Frames(14);
    // A shadow added since is found by the fade-out.
    auto* late = engine::ui::Node(panel, "Late").Text("x").go()->AddComponent<engine::Shadow>();
    late->effectColor.a = 1.0f;
    // The list is emptied on purpose. Both shadows can then reach alpha 0 only if the fade-out
    // searches the panel's children again, which also refills the list to two.
    fader->shadows.clear();
    fader->FadeOut();
    EXPECT_FALSE(fader->isFadeIn);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // This frame is the wait before the fade-out; the five after it are the 0.25 s of the fade
    // itself.
    Frames(1);
    Frames(5); // 0.25 s into the fade-out
    EXPECT_NEAR(group->alpha, 0.5f, 0.11f);
    Frames(10);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_FLOAT_EQ(shadow->effectColor.a, 0.0f);
    EXPECT_FLOAT_EQ(late->effectColor.a, 0.0f);
    EXPECT_FLOAT_EQ(graphic->color().a, 0.0f);
    EXPECT_EQ(fader->shadows.size(), 2u);
    EXPECT_EQ(fader->skeletonGraphics.size(), 1u);
}

TEST_F(FadeTest, FadeOutNeverFadedInDoesNothingAndAQuickFadeInCancelsAPendingFadeOut) {
    group->alpha = 1.0f;
    // The group is visible, but only because its alpha was set by hand. The flag is still false,
    // so the call returns without starting a tween.
    fader->FadeOut();
    Frames(20);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);

    group->alpha = 0.0f;
    fader->FadeIn();
    // All three calls fall in one frame. FadeOut clears the flag at once, which lets the second
    // FadeIn run, and that one must drop the waiting fade-out, or the panel would be hidden an
    // update later.
    fader->FadeOut();
    fader->FadeIn();
    Frames(20);
    EXPECT_TRUE(fader->isFadeIn);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_FLOAT_EQ(shadow->effectColor.a, 1.0f);
    EXPECT_FLOAT_EQ(graphic->color().a, 1.0f);
}

TEST_F(FadeTest, WithoutACanvasGroupNothingFades) {
    fader->canvasGroup = nullptr;
    // Without a group the call leaves before it sets the flag or starts the shadow fades, so the
    // panel does not count as shown.
    fader->FadeIn();
    EXPECT_FALSE(fader->isFadeIn);
    Frames(5);
    EXPECT_FLOAT_EQ(shadow->effectColor.a, 0.0f);
}

TEST_F(FadeTest, DestroyedPanelStopsAPendingFadeOut) {
    fader->FadeIn();
    Frames(14);
    fader->FadeOut();
    // Destroyed while the fade-out is still waiting, before its tweens exist; they must not be
    // started on the destroyed objects afterwards.
    engine::Object::Destroy(panel);
    Frames(20);
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0);
}

TEST_F(FadeTest, ShadowFadeReadsItsStartOnceAndKeepsTheColour) {
    EXPECT_FALSE(ShadowExtensions::DOFade(nullptr, 1.0f, 1.0f).valid());
    shadow->effectColor = {0.2f, 0.3f, 0.4f, 0.2f};
    // The start is read at this call, not at the first step. Half way is therefore 0.2 + 0.8 x 0.5
    // = 0.6; a start read later, at 0.9, would give 0.95.
    auto tween = ShadowExtensions::DOFade(shadow, 1.0f, 1.0f).SetEase(engine::Ease::Linear);
    shadow->effectColor.a = 0.9f; // changed before the tween first moves
    Frames(10);
    EXPECT_NEAR(shadow->effectColor.a, 0.6f, 0.02f); // half way from 0.2
    // Each step writes the alpha into the colour the shadow has at that moment, so a red changed
    // midway is not overwritten.
    shadow->effectColor.r = 0.7f; // the colour is kept as it is now
    Frames(1);
    EXPECT_FLOAT_EQ(shadow->effectColor.r, 0.7f);
    // One tween is found under the shadow as its target; it is still running at 0.55 s of 1 s.
    EXPECT_EQ(engine::DOTween::Kill(shadow), 1); // aimed at the shadow
}

} // namespace
