// The touch widgets: the on/off toggle image, the polled touch button, the
// shine sweep and the cutting panel's tutorial flag.

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/game/ui/UiGameFixture.h"
#include "ui/CuttingPanel.h"
#include "ui/FlashAnim.h"
#include "ui/ToggleButton.h"
#include "ui/TouchButton.h"

namespace {

class TouchWidgetTest : public UiGameTest {
protected:
    TouchWidgetTest() {
        engine::ui::EnsureEventSystem();
    }
};

TEST_F(TouchWidgetTest, ToggleShowsTheOffImageWhenOffAndWipesItByItsFill) {
    auto node = engine::ui::Node(canvas, "SoundSwitch").Rect({0.5f, 0.5f}, {160.0f, 80.0f}).Image().Button();
    auto off = engine::ui::Node(node, "Off").Stretch().Image("switch_off");
    // The fill amount shows only on a filled image; with another type the wipe would change the
    // number but not the picture.
    off.image()->type = engine::Image::Type::Filled;
    auto* toggle = node.go()->AddComponent<ToggleButton>();
    toggle->_imgOff = off.image();
    EXPECT_EQ(toggle->button(), node.button()) << "found on the object";

    toggle->ChangeState(false, false);
    EXPECT_TRUE(off.go()->activeSelf());
    toggle->ChangeState(true, false);
    EXPECT_FALSE(off.go()->activeSelf());

    // Switching on wipes the image out, switching off wipes it back in.
    toggle->ChangeState(true, true);
    // The previous call left the image inactive, so the wipe has to activate it and start from a
    // full 1.0 before the first frame, although the new state is on.
    EXPECT_TRUE(off.go()->activeSelf());
    EXPECT_FLOAT_EQ(off.image()->fillAmount(), 1.0f);
    Frames(2);
    const float midway = off.image()->fillAmount();
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    Frames(3); // 0.2 s in all
    EXPECT_FLOAT_EQ(off.image()->fillAmount(), 0.0f);
    toggle->ChangeState(false, true);
    EXPECT_FLOAT_EQ(off.image()->fillAmount(), 0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(off.image()->fillAmount(), 1.0f);

    // After a wipe out, switching off at once shows the whole image again,
    // and a wipe still running does not take it away.
    toggle->ChangeState(true, true);
    Frames(5);
    EXPECT_FLOAT_EQ(off.image()->fillAmount(), 0.0f);
    // The wipe out left the fill at 0. Activating the image alone would show nothing, so the
    // instant change also has to put the fill back to 1.
    toggle->ChangeState(false, false);
    EXPECT_TRUE(off.go()->activeSelf());
    EXPECT_FLOAT_EQ(off.image()->fillAmount(), 1.0f);
    toggle->ChangeState(true, true);
    Frames(1);
    // An instant change has to stop the running wipe; otherwise the five frames that follow would
    // carry the fill on to 0.
    toggle->ChangeState(false, false);
    Frames(5);
    EXPECT_FLOAT_EQ(off.image()->fillAmount(), 1.0f);
    toggle->ChangeState(true, true);
    Frames(1);
    // Disabling stops the wipe where it is: the fill is neither finished nor reset, and five
    // frames, enough for a whole wipe, leave it unchanged.
    toggle->set_enabled(false);
    const float stopped = off.image()->fillAmount();
    Frames(5);
    EXPECT_FLOAT_EQ(off.image()->fillAmount(), stopped);
    EXPECT_FALSE(engine::DOTween::IsTweening(engine::TweenId(toggle)));
}

TEST_F(TouchWidgetTest, TouchButtonIsDownOncePerPressAndHeldUntilRelease) {
    auto node = engine::ui::Node(canvas, "Boost").Rect({0.0f, 0.0f}, {150.0f, 150.0f}, {300.0f, 300.0f}).Image();
    auto* touch = node.go()->AddComponent<TouchButton>();
    std::vector<glm::vec2> downs, ups;
    touch->OnPressDown.Subscribe([&](const engine::PointerEventData& e) { downs.push_back(e.position); });
    touch->OnPressUp.Subscribe([&](const engine::PointerEventData& e) { ups.push_back(e.position); });

    engine::Input::InjectPointerDown({300.0f, 300.0f});
    Frames(1);
    EXPECT_TRUE(touch->GetButtonDown());
    // Reading consumes the press, so a second read in the same frame gets false. GetButton does
    // not consume it and stays true while held.
    EXPECT_FALSE(touch->GetButtonDown()) << "once per press";
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        EXPECT_FALSE(touch->GetButtonDown());
        EXPECT_TRUE(touch->GetButton()) << "held, frame " << frame;
    }
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0], glm::vec2(300.0f, 300.0f));
    EXPECT_TRUE(ups.empty());
    // The release point differs from the press point, so the up event has to carry its own
    // position and not the one stored at the press.
    engine::Input::InjectPointerUp({310.0f, 305.0f});
    Frames(1);
    EXPECT_FALSE(touch->GetButton());
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], glm::vec2(310.0f, 305.0f));

    // A press not read before the release is gone with it.
    engine::ui::Click(node.go());
    // Press and release both came before this read; a press kept past its release would be
    // reported when nothing is held any more.
    EXPECT_FALSE(touch->GetButtonDown());

    // ResetButton forgets a press held now; SetActive hides the button.
    engine::Input::InjectPointerDown({300.0f, 300.0f});
    Frames(1);
    // The pointer is still down here, so both answers must come from the cleared state and not
    // from the input.
    touch->ResetButton();
    EXPECT_FALSE(touch->GetButtonDown());
    EXPECT_FALSE(touch->GetButton());
    engine::Input::InjectPointerUp({300.0f, 300.0f});
    Frames(1);
    touch->SetActive(false);
    EXPECT_FALSE(node.go()->activeSelf());
    touch->SetActive(true);
    EXPECT_TRUE(node.go()->activeSelf());
}

TEST_F(TouchWidgetTest, FlashSweepsAcrossTheMaskFromJustBeforeItsLeftEdgeForEver) {
    // The images are assigned in the builder, so they are in place when the instance wakes. The
    // mask starts at 10 x 10 to show that it is resized to the banner's 200 x 80.
    engine::Prefab prefab{"Banner", [](engine::Transform* parent) {
                              auto banner = engine::ui::Node(parent, "Banner").Rect({0.5f, 0.5f}, {200.0f, 80.0f}).Image();
                              auto mask = engine::ui::Node(banner, "Mask").Rect({0.5f, 0.5f}, {10.0f, 10.0f}).Image();
                              auto flash = engine::ui::Node(mask, "Flash").Rect({0.5f, 0.5f}, {30.0f, 80.0f}, {0.0f, 7.0f}).Image();
                              auto* anim = banner.go()->AddComponent<FlashAnim>();
                              anim->parentImg = banner.image();
                              anim->maskImg = mask.image();
                              anim->flashImg = flash.image();
                              return banner.go();
                          }};
    auto* anim = engine::Instantiate<FlashAnim>(prefab, canvas->transform());
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->maskImg->rectTransform()->rect().size(), glm::vec2(200.0f, 80.0f));
    // Half the mask's width on either side of its centre: 200 / 2 = 100.
    EXPECT_FLOAT_EQ(anim->startX, -100.0f);
    EXPECT_FLOAT_EQ(anim->endX, 100.0f);
    engine::Transform* flash = anim->flashImg->transform();
    EXPECT_FLOAT_EQ(flash->localPosition().x, -150.0f);
    EXPECT_FLOAT_EQ(flash->localPosition().y, 7.0f);

    // Half a sweep with the default ease (out-quad): 3/4 of the way.
    Frames(5);
    // Out-quad is 1 - (1 - t)^2. Five frames are 0.25 s, half of a 0.5 s sweep, so t = 0.5 gives
    // 0.75 and x = -150 + 187.5 = 37.5.
    EXPECT_NEAR(flash->localPosition().x, -150.0f + 250.0f * 0.75f, 1e-2f);
    EXPECT_FLOAT_EQ(flash->localPosition().y, 7.0f);
    // A fifth into the second sweep: it started over.
    Frames(7);
    // Twelve frames are 0.6 s, so t is 0.2 in the second sweep: 1 - 0.64 = 0.36 and x = -150 + 90
    // = -60. A sweep running back and forth would be near the right end instead.
    EXPECT_NEAR(flash->localPosition().x, -150.0f + 250.0f * 0.36f, 1e-2f);
    Frames(200);
    // The tween is found under the flash's transform and not under the component, so it has to end
    // when that child goes with the banner.
    EXPECT_TRUE(engine::DOTween::IsTweening(engine::TweenId(flash)));
    engine::Object::Destroy(anim->gameObject());
    Frames(2);
    EXPECT_EQ(engine::DOTween::TotalActiveTweens(), 0) << "the sweep ends with its object";
}

TEST_F(TouchWidgetTest, CuttingTutorialFlagIsStoredAsOneOrZero) {
    EXPECT_FALSE(CuttingPanel::IsFirst()) << "a fresh install";
    CuttingPanel::set_IsFirst(true);
    EXPECT_TRUE(CuttingPanel::IsFirst());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TUTORIAL_CUT", -1), 1);
    CuttingPanel::set_IsFirst(false);
    EXPECT_FALSE(CuttingPanel::IsFirst());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TUTORIAL_CUT", -1), 0);
    engine::PlayerPrefs::SetInt("TUTORIAL_CUT", 3);
    EXPECT_TRUE(CuttingPanel::IsFirst());

    // Showing the panel touches neither the flag nor its parts.
    auto panel = engine::ui::Node(canvas, "CuttingPanel").Stretch();
    auto tut = engine::ui::Node(panel, "Tut");
    tut.go()->SetActive(false);
    auto* cutting = panel.go()->AddComponent<CuttingPanel>();
    cutting->tut = tut.go();
    // Switching the panel off and on shows it afresh; the stored 3 would turn into 1 or 0 if that
    // wrote the flag.
    panel.go()->SetActive(false);
    panel.go()->SetActive(true);
    EXPECT_FALSE(tut.go()->activeSelf());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TUTORIAL_CUT", -1), 3);
}

} // namespace
