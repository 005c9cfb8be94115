/*
 * Checks the tweens of UI properties: anchored position, size, alpha, colour and fill. The tests
 * create boxes whose transform is a RectTransform, attach the components to animate and step until
 * the tweens are due to finish. Several tweens often run on one object, which shows that they
 * change separate properties and can be ended separately by component.
 */
#include <gtest/gtest.h>

#include "TweenTestFixture.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
using tween_test::TweenTest;

namespace {

class TweenUiTest : public TweenTest {
protected:
    RectTransform* Box(const char* name) {
        // The object is created with a RectTransform as its transform, which is what makes the
        // static_cast below valid.
        auto* o = GameObject::CreateWith<RectTransform>(name, nullptr);
        auto* rt = static_cast<RectTransform*>(o->transform());
        rt->set_sizeDelta(glm::vec2(100.0f, 50.0f));
        return rt;
    }
};

TEST_F(TweenUiTest, AnchoredMovesAndSizesLandOnTheirEnds) {
    RectTransform* rt = Box("toast");
    rt->set_anchoredPosition(glm::vec2(0.0f, -200.0f));
    DOAnchorPosY(rt, 100.0f, 0.5f).SetEase(Ease::OutQuad);
    DOSizeDelta(rt, glm::vec2(300.0f, 80.0f), 0.25f);
    // The size tween is over after 15 frames, so this also checks that its end value holds
    // afterwards.
    Frames(30);
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(0.0f, 100.0f));
    EXPECT_EQ(rt->sizeDelta(), glm::vec2(300.0f, 80.0f));

    DOAnchorPos(rt, glm::vec2(-1500.0f, 7.0f), 0.2f, true);
    // Overlaps the move above on x, where both end at -1500. The y of 7 survives only if this
    // tween leaves y alone.
    DOAnchorPosX(rt, -1500.0f, 0.2f);
    Frames(12);
    EXPECT_EQ(rt->anchoredPosition(), glm::vec2(-1500.0f, 7.0f));
}

TEST_F(TweenUiTest, JumpOfAnAnchoredPositionEndsOnTheTarget) {
    RectTransform* icon = Box("icon");
    icon->set_anchoredPosition(glm::vec2(0.0f));
    float top = 0.0f;
    DOJumpAnchorPos(icon, glm::vec2(200.0f, 0.0f), 50.0f, 1, 0.2f)
        .SetEase(Ease::InSine)
        .OnUpdate([&] { top = std::max(top, icon->anchoredPosition().y); });
    Frames(12);
    EXPECT_EQ(icon->anchoredPosition(), glm::vec2(200.0f, 0.0f));
    EXPECT_NEAR(top, 50.0f, 1.0f); // rose by the jump's power on the way

    icon->set_anchoredPosition(glm::vec2(0.0f, 40.0f));
    // Start and end differ in height here: two hops are laid over a drop from 40 to -100, and the
    // landing must still be exact.
    DOJumpAnchorPos(icon, glm::vec2(-30.0f, -100.0f), 50.0f, 2, 0.3f);
    Frames(18);
    EXPECT_EQ(icon->anchoredPosition(), glm::vec2(-30.0f, -100.0f));
}

TEST_F(TweenUiTest, FadesColoursAndFillsOfGroupsImagesAndTexts) {
    RectTransform* panel = Box("panel");
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    auto* image = panel->gameObject()->AddComponent<Image>();
    auto* label = GameObject::CreateWith<RectTransform>("label", panel)->AddComponent<Text>();
    image->set_color(glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    image->set_fillAmount(1.0f);
    group->alpha = 1.0f;

    DOFade(group, 0.0f, 0.75f).SetEase(Ease::Linear);
    DOFade(image, 0.25f, 0.5f);
    DOColor(label, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f), 0.5f);
    DOFillAmount(image, 0.0f, 0.2f);
    // 15 frames are 0.25 s, a third of the group's 0.75 s fade, so the alpha is about 0.667.
    Frames(15);
    EXPECT_NEAR(group->alpha, 1.0f - 0.25f / 0.75f, 1e-3f);
    // 45 frames in total, the length of the group's fade; the shorter tweens are done by then.
    Frames(30);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(image->color(), glm::vec4(0.2f, 0.4f, 0.6f, 0.25f)); // the colour kept, the alpha faded
    EXPECT_EQ(label->color(), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(TweenUiTest, KillingAGraphicsTweensLeavesTheRest) {
    RectTransform* panel = Box("panel");
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    auto* image = panel->gameObject()->AddComponent<Image>();
    DOFade(group, 0.0f, 1.0f);
    DOFade(image, 0.0f, 1.0f);
    DOScale(panel, 1.5f, 1.0f); // a rect scales as a transform
    Frames(10);
    // The group, the image and the transform share one object, yet a tween belongs to the
    // component it was started on, so the count is 1.
    EXPECT_EQ(DOKill(group), 1);
    EXPECT_TRUE(DOTween::IsTweening(image));
    EXPECT_TRUE(DOTween::IsTweening(panel));
    // Destroys just the component. Its tween goes with it, while the scale tween on the same
    // object carries on to its end.
    Object::Destroy(image);
    Frames(1);
    EXPECT_FALSE(DOTween::IsTweening(image));
    Frames(60);
    EXPECT_EQ(panel->localScale(), glm::vec3(1.5f));
}

} // namespace
