// The frame-rate display, the scrolling textures and the copied UI placement.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/BGMoveAnimation.h"
#include "core/Battle/TextureTiling.h"
#include "core/FPSDisplay.h"
#include "core/UIFollowHand.h"
#include "core/chat/BtnTabChat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Sandbox.h"

using engine::GameObject;

namespace {

constexpr float k60 = 1.0f / 60.0f;

class SmallComponentsTest : public SandboxTest {
protected:
    // The time scale is static and would carry over into the next test. Putting it back in the
    // destructor works even when a failed ASSERT leaves the test body early.
    ~SmallComponentsTest() override { engine::Time::set_timeScale(1.0f); }
};

// The text is added before the display on the same object, so it is there whenever the display
// looks for it.
class FPSDisplayTest : public SmallComponentsTest {
protected:
    GameObject* go = GameObject::Create("fps");
    engine::Text* text = go->AddComponent<engine::Text>();
    FPSDisplay* fps = go->AddComponent<FPSDisplay>();
};

TEST_F(FPSDisplayTest, SteadySixtyShowsAfterHalfASecond) {
    int frames = 0;
    // The cap of 100 frames keeps a display that never writes from looping forever.
    while (text->text().empty() && frames < 100) {
        engine_.Step(k60);
        ++frames;
    }
    // Thirty steps of 1/60 s make the half second, but rounding in the float sum can leave a tiny
    // rest that takes one more frame.
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    // The milliseconds are 1000 / 60 = 16.67, shown with one decimal.
    EXPECT_EQ(text->text(), "60.00 FPS (16.7 ms)");
    EXPECT_NEAR(fps->CurrentFPS(), 60.0f, 1e-3f);
    EXPECT_NEAR(fps->FPSAverage(), 6.0f, 1e-3f); // first tenth of the way from 0
    // Writing the text also starts the next interval: the countdown is back at 0.5 and the frame
    // count at 0.
    EXPECT_FLOAT_EQ(fps->timeleft, 0.5f);
    EXPECT_EQ(fps->frames, 0);
}

TEST_F(FPSDisplayTest, MedianClimbsByAtMostItsShareOfTheAverage) {
    fps->showMedian = true;
    engine_.RunFrames(31, k60);
    // The median starts at 0 and rises by 0.05 * 6 = 0.3; the milliseconds follow the shown value,
    // 1000 / 0.3 = 3333.3.
    EXPECT_EQ(text->text(), "0.30 FPS (3333.3 ms)"); // 5 % of the average 6
    float lastMedian = fps->FPSMedian();
    for (int update = 0; update < 20; ++update) {
        // Thirty frames are half a second, one interval per pass. The bound uses the average after
        // the update, with a little room for rounding.
        engine_.RunFrames(30, k60);
        const float climb = fps->FPSMedian() - lastMedian;
        EXPECT_GT(climb, 0.0f);
        EXPECT_LE(climb, fps->FPSAverage() * 0.05f + 1e-4f);
        lastMedian = fps->FPSMedian();
    }
    fps->ResetMedianAndAverage();
    EXPECT_EQ(fps->FPSMedian(), 0.0f);
    EXPECT_EQ(fps->FPSAverage(), 0.0f);
}

TEST_F(FPSDisplayTest, PausedTimeFreezesTheCounterAndLeavesNoNaN) {
    engine_.RunFrames(31, k60);
    const std::string shown = text->text();
    const float left = fps->timeleft;
    // At scale 0 the scaled frame time is 0, and a rate divided by it would be infinite or NaN. A
    // hundred frames are about 1.67 s, over three intervals, so a counter that still ran would
    // show it.
    engine::Time::set_timeScale(0.0f);
    engine_.RunFrames(100, k60);
    EXPECT_EQ(text->text(), shown);
    EXPECT_EQ(fps->timeleft, left);

    engine::Time::set_timeScale(1.0f);
    engine_.RunFrames(31, k60);
    EXPECT_TRUE(std::isfinite(fps->CurrentFPS()));
    EXPECT_EQ(text->text(), "60.00 FPS (16.7 ms)");
}

// The plain fixture is used because the other one would add a text. The log capture starts before
// the component exists, so a warning at creation is counted too. 62 frames span two intervals, yet
// there is one warning, and the rate is still measured.
TEST_F(SmallComponentsTest, FPSDisplayWithoutTextCountsAndWarnsOnce) {
    engine::LogCapture log;
    FPSDisplay* bare = GameObject::Create("bare")->AddComponent<FPSDisplay>();
    engine_.RunFrames(62, k60);
    EXPECT_NEAR(bare->CurrentFPS(), 60.0f, 1e-3f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(SmallComponentsTest, TextureTilingScrollsItsOwnCopyAndSnapsBack) {
    GameObject* go = GameObject::Create("strip");
    auto* image = go->AddComponent<engine::Image>();
    auto shared = std::make_shared<engine::Material>("strip");
    image->material = shared;
    auto* other = GameObject::Create("other")->AddComponent<engine::Image>();
    other->material = shared;
    auto* tiling = go->AddComponent<Battle::TextureTiling>();
    // This value does not survive: after the first frame speed is -0.3, so setting it before that
    // frame has no effect.
    tiling->speed = 5.0f;

    engine_.Step(k60);
    EXPECT_FLOAT_EQ(tiling->speed, -0.3f);
    ASSERT_NE(image->material, nullptr);
    // The image now shows a copy of the material, which is also the component's target. Scrolling
    // the shared one would move every image that uses it, so its offset has to stay 0.
    EXPECT_NE(image->material, shared);
    EXPECT_EQ(image->material, tiling->target);
    EXPECT_EQ(other->material, shared);
    EXPECT_EQ(shared->GetTextureOffset("_MainTex"), glm::vec2(0.0f));
    // One frame moves the offset by -0.3 / 60 = -0.005.
    EXPECT_NEAR(tiling->target->GetTextureOffset("_MainTex").x, -0.005f, 1e-6f);

    // -0.3 per second reaches -1 after about 3.33 s, and starts over at 0.
    float lowest = 0.0f;
    int snapFrame = -1;
    // Frame 1 was the step above, so counting goes on from 2. At 0.005 a frame, 200 frames reach
    // -1, give or take one for rounding. The speed is negative, so x can rise only by starting
    // over.
    for (int frame = 2; frame <= 260 && snapFrame < 0; ++frame) {
        const float before = tiling->x;
        engine_.Step(k60);
        lowest = std::min(lowest, tiling->x);
        if (tiling->x > before) snapFrame = frame;
    }
    EXPECT_GE(snapFrame, 199);
    EXPECT_LE(snapFrame, 201);
    EXPECT_EQ(tiling->x, 0.0f);
    // The reset happens in the same frame that reaches the limit, so -1 itself is never seen from
    // outside.
    EXPECT_GT(lowest, -1.0f);
    EXPECT_EQ(tiling->target->GetTextureOffset("_MainTex"), glm::vec2(0.0f));
}

TEST_F(SmallComponentsTest, BackgroundScrollsWhileEnabledAndWrapsPastOne) {
    auto* bg = GameObject::Create("bg")->AddComponent<BGMoveAnimation>();
    bg->material = std::make_shared<engine::Material>();
    EXPECT_TRUE(bg->isUpdate);
    // Steps of 0.25 s move 0.125 at the default speed: 1 exactly stays for
    // its frame, past 1 it wraps to 0 (every 2 s).
    const float ys[] = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f, 0.0f, 0.125f};
    for (float y : ys) {
        engine_.Step(0.25f);
        EXPECT_FLOAT_EQ(bg->offset.y, y);
        EXPECT_FLOAT_EQ(bg->material->GetTextureOffset("_MainTex").y, y);
        EXPECT_EQ(bg->offset.x, 0.0f);
    }

    // Disabling clears isUpdate and stops the scroll, but the offset stays where it was.
    bg->set_enabled(false);
    EXPECT_FALSE(bg->isUpdate);
    engine_.Step(0.25f);
    EXPECT_FLOAT_EQ(bg->offset.y, 0.125f);

    bg->set_enabled(true);
    bg->speed = {-1.0f, 0.0f};
    // Six steps of 0.25 s at -1 per second make -1.5: the wrap guards the upper side alone.
    engine_.RunFrames(6, 0.25f);
    EXPECT_FLOAT_EQ(bg->offset.x, -1.5f); // a negative speed falls without bound
}

TEST_F(SmallComponentsTest, FollowHandCopiesThePlacementWhenEnabled) {
    GameObject* canvas = GameObject::CreateWith<engine::RectTransform>("canvas");
    GameObject* target = GameObject::CreateWith<engine::RectTransform>("button", canvas->transform());
    GameObject* hand = GameObject::CreateWith<engine::RectTransform>("hand", canvas->transform());
    auto* from = static_cast<engine::RectTransform*>(target->transform());
    auto* to = static_cast<engine::RectTransform*>(hand->transform());
    // A scaled parent makes local and world scale differ: the button's local (1.5, 0.5) is (3, 1)
    // in the world, so copying the wrong one would show.
    canvas->transform()->set_localScale({2.0f, 2.0f, 1.0f});
    from->set_position({30.0f, 40.0f, 0.0f});
    from->set_rotation(engine::Transform::EulerToQuat({0.0f, 0.0f, 45.0f}));
    from->set_localScale({1.5f, 0.5f, 1.0f});
    from->set_sizeDelta({120.0f, 60.0f});

    GameObject* holder = GameObject::Create("follow");
    // Adding the component to an active object would enable it at once, before its two boxes are
    // set. The holder is switched off for the setup, and switching it on does the copy with no
    // engine step.
    holder->SetActive(false);
    auto* follow = holder->AddComponent<UIFollowHand>();
    follow->rectSet = from;
    follow->rectTransform = to;
    holder->SetActive(true);

    EXPECT_NEAR(glm::distance(to->position(), glm::vec3(30.0f, 40.0f, 0.0f)), 0.0f, 1e-4f);
    // A quaternion and its negative are the same turn, so the size of the dot product is compared,
    // not its sign.
    EXPECT_NEAR(std::fabs(glm::dot(to->rotation(), from->rotation())), 1.0f, 1e-5f);
    EXPECT_EQ(to->localScale(), glm::vec3(1.5f, 0.5f, 1.0f)); // the local scale, not the world one
    EXPECT_EQ(to->sizeDelta(), glm::vec2(120.0f, 60.0f));

    from->set_position({-10.0f, 0.0f, 0.0f});
    engine_.Step();
    EXPECT_NEAR(to->position().x, 30.0f, 1e-4f); // only when enabled
    // Switching the holder off and on runs the copy again and picks up the move that the step
    // above ignored.
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_NEAR(to->position().x, -10.0f, 1e-4f);
}

TEST_F(SmallComponentsTest, FollowHandWithoutBoxesWarns) {
    engine::LogCapture log;
    // The object is active, so the check runs during AddComponent, with both boxes unset. They
    // share one warning.
    GameObject::Create("follow")->AddComponent<UIFollowHand>();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(SmallComponentsTest, ChatTabKeepsItsId) {
    auto* tab = GameObject::Create("tab")->AddComponent<chat::BtnTabChat>();
    tab->set_Id("world");
    EXPECT_EQ(tab->Id(), "world");
    // The full name joins namespace and class with a dot, not with the C++ double colon.
    EXPECT_EQ(tab->FullTypeName(), "chat.BtnTabChat");
}

} // namespace
