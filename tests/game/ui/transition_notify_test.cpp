// The loading overlay, the toast line and the overlay's illustrations.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "core/MutilLanguage.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "tests/support/Sandbox.h"
#include "ui/NotifyPanel.h"
#include "ui/TransitionUI.h"
#include "ui/UIGradient.h"
#include "ui/VisualTransitionController.h"

namespace {

// Frames small enough that every wait ends within one of them.
constexpr float kFrame = 0.01f;
// Checks a moment this far before and after it.
constexpr float kNotifyMargin = 0.03f;

const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// glm gives Euler angles in radians, so they are converted here. The angle is signed and wraps at
// 180 degrees, so it suits turns short of a half circle, such as the 45 and 15 degrees checked
// below.
float ZDegrees(const engine::Transform* part) { return glm::degrees(glm::eulerAngles(part->localRotation()).z); }

// Base for the overlay and toast tests. It puts known words in the shared language table, so the
// expected texts do not depend on any language data, and turns seconds into whole frames.
class TextsFixture : public SandboxTest {
protected:
    void SetUp() override {
        auto& table = MutilLanguage::Instance().dicStringCurr;
        // Stored in lower case, so the capitals the tests expect, LOADING and Loading, must come
        // from the overlay's own formatting.
        table["_loading"] = "loading";
        table["_complete"] = "complete";
        table["_des_unlock_mode_"] = "Unlock at level {0}";
    }
    // The time scale is static and some tests set it to 0. Without this reset a test that ends
    // while time is stopped would pass the frozen clock on to the next one.
    void TearDown() override { engine::Time::set_timeScale(1.0f); }
    // Rounds instead of truncating, since a float division such as 0.2 / 0.01 can land just under
    // 20 and would otherwise lose a frame.
    void Advance(float seconds) { engine_.RunFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

};

// Builds a TransitionUI by hand from plain nodes and wires its fields. The tests then follow one
// timeline: closing waits 0.5 s, plays LoadingEnd, and completes 0.75 s after that.
class TransitionTest : public TextsFixture {
protected:
    void SetUp() override {
        TextsFixture::SetUp();
        // Supplies the two states under a name of its own. The animator refers to the controller
        // only by that name, so the text here and the controllerName set below must stay the same.
        auto controller = engine::AnimatorController::FromJson(
            "TransitionTestOverlay",
            {{"states", {{{"name", "LoadingStart"}, {"duration", 1.0}}, {{"name", "LoadingEnd"}, {"duration", 1.0}}}}});
        ASSERT_TRUE(controller);
        engine::AnimatorController::Register(std::make_shared<const engine::AnimatorController>(*controller));
        // This level also serves as the index into the colour lists below, so it must be set
        // before a test covers the screen.
        GameManager::CurrentDifficultLevel = 1;

        engine::ui::Node root(static_cast<engine::Transform*>(nullptr), "TransitionUI");
        root.Stretch().Group();
        engine::ui::Node background(root, "Background");
        background.Stretch().Image();
        engine::ui::Node anim(root, "Animation");
        engine::ui::Node label(root, "Label");
        label.Text("");
        engine::ui::Node rotator(root, "Rotator");
        engine::ui::Node anchor(root, "RopeAnchor");

        overlay_ = root.go()->AddComponent<Vornic::TransitionUI>();
        overlay_->canvasGroup = root.Get<engine::CanvasGroup>();
        overlay_->backGroundRect = background.rect();
        overlay_->gradient = background.go()->AddComponent<UIGradient>();
        overlay_->animator = anim.go()->AddComponent<engine::Animator>();
        overlay_->animator->controllerName = "TransitionTestOverlay";
        overlay_->text = label.text();
        overlay_->rotators = {rotator.go()->transform()};
        overlay_->ropeAnchor = anchor.go()->transform();
        overlay_->rotateSpeed = 90.0f;
        // Level 1 has to pick the middle entries, red and blue. Green on both sides makes a pick
        // that is one place off fail the gradient checks.
        overlay_->colors1 = {kGreen, kRed, kGreen};
        overlay_->colors2 = {kGreen, kBlue, kGreen};
        // Each test starts from a hidden overlay, so showing it has to be the work of the call
        // under test.
        root.go()->SetActive(false);
    }
    void TearDown() override {
        // Controllers are registered globally, so the one added in SetUp is removed before the
        // base fixture finishes.
        engine::AnimatorController::ClearRegistered();
        TextsFixture::TearDown();
    }
    std::string Shown() const { return overlay_->text->text(); }
    bool AnimationOn() const { return overlay_->animator->gameObject()->activeSelf(); }

    Vornic::TransitionUI* overlay_ = nullptr;
};

} // namespace

TEST_F(TransitionTest, PreTransitionCoversAtOnceAndTheDotsIgnoreTheTimeScale) {
    // Starts as true so that the check below also fails if the action is never called.
    bool animationOnAtLoad = true;
    overlay_->PreTransition([&] { animationOnAtLoad = AnimationOn(); });
    EXPECT_FALSE(animationOnAtLoad);  // the opening starts after the on-load action
    EXPECT_TRUE(AnimationOn());
    EXPECT_TRUE(overlay_->gameObject()->activeSelf());
    EXPECT_TRUE(overlay_->backGroundRect->gameObject()->activeSelf());
    EXPECT_EQ(overlay_->canvasGroup->alpha, 1.0f);
    EXPECT_EQ(overlay_->text->color(), glm::vec4(1.0f));
    EXPECT_EQ(Shown(), "LOADING");
    EXPECT_EQ(overlay_->txss, "LOADING");
    EXPECT_EQ(overlay_->gradient->color1, kRed);  // difficulty 1
    EXPECT_EQ(overlay_->gradient->color2, kBlue);

    engine::Time::set_timeScale(0.0f);
    std::vector<std::string> seen;
    // The text changes every 0.2 s and repeats after three forms: no dot at 0.2 s, one at 0.4 s,
    // two at 0.6 s and none again at 0.8 s. Game time stands still here, so the dots must run on
    // unscaled time.
    for (int step = 0; step < 4; ++step) {
        Advance(0.2f);
        seen.push_back(Shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"LOADING", "LOADING.", "LOADING..", "LOADING"}));

    // Covering again restarts the dots; it does not run two loops of them.
    overlay_->PreTransition();
    // The margin moves the reading off the moment of change. At 0.43 s a restarted loop shows one
    // dot, while the old loop, which stood at no dots, would have reached two.
    Advance(0.2f + kNotifyMargin);
    Advance(0.2f);
    EXPECT_EQ(Shown(), "LOADING.");
}

TEST_F(TransitionTest, CloseTransitionStopsTheDotsThenPlaysTheClosing) {
    overlay_->PreTransition();
    Advance(0.2f + kNotifyMargin);
    int completed = 0;
    overlay_->CloseTransition([&] { ++completed; });
    const std::string frozen = Shown();
    // This spans 0.23 s to 0.70 s after covering, in which running dots would have changed at 0.4
    // s and 0.6 s. An unchanged text therefore shows that they stopped.
    Advance(0.5f - kNotifyMargin);
    EXPECT_EQ(Shown(), frozen);
    EXPECT_FALSE(overlay_->animator->GetCurrentAnimatorStateInfo().IsName("LoadingEnd"));
    Advance(2 * kNotifyMargin);
    EXPECT_TRUE(overlay_->animator->GetCurrentAnimatorStateInfo().IsName("LoadingEnd"));
    // Now 1.22 s after the call, just short of 0.5 + 0.75 = 1.25 s. The background has already
    // grown, but the completion action must not have run.
    Advance(0.75f - 2 * kNotifyMargin);
    EXPECT_EQ(completed, 0);
    EXPECT_GT(overlay_->backGroundRect->localScale().x, 1.0f);
    Advance(2 * kNotifyMargin);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(overlay_->gameObject()->activeSelf());
    EXPECT_FALSE(overlay_->backGroundRect->gameObject()->activeSelf());
    EXPECT_FALSE(AnimationOn());
    EXPECT_NEAR(overlay_->canvasGroup->alpha, 0.0f, 1e-6f);
}

// Closing without covering first must not swallow the completion action, because a caller may be
// waiting for it to go on.
TEST_F(TransitionTest, CloseTransitionOfAHiddenOverlayStillCompletes) {
    int completed = 0;
    overlay_->CloseTransition([&] { ++completed; });
    Advance(0.5f + 0.75f + kNotifyMargin);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(overlay_->gameObject()->activeSelf());
}

// With a hold of 1 s the complete word comes at 3 s, and the closing then takes its usual 1.25 s,
// so the whole run ends at 4.25 s of game time.
TEST_F(TransitionTest, TransitionHoldsShowsCompleteThenCloses) {
    int loaded = 0, completed = 0;
    overlay_->Transition(1.0f, [&] { ++loaded; }, [&] { ++completed; });
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Shown(), "LOADING");  // the first text in capitals,
    Advance(0.1f + kNotifyMargin);
    EXPECT_EQ(Shown(), "Loading");  // then the word with a first capital and its dots
    Advance(0.2f);
    EXPECT_EQ(Shown(), "Loading.");

    // The countdown runs on game time.
    engine::Time::set_timeScale(0.0f);
    Advance(5.0f);
    EXPECT_NE(Shown(), "COMPLETE");
    engine::Time::set_timeScale(1.0f);

    // 0.33 s of game time had passed before the freeze, so this reaches 2.97 s and the next step
    // 3.03 s, on either side of the change. The 5 s spent frozen must not count.
    Advance(3.0f - 0.3f - 2 * kNotifyMargin);
    EXPECT_NE(Shown(), "COMPLETE");
    Advance(2 * kNotifyMargin);
    EXPECT_EQ(Shown(), "COMPLETE");
    EXPECT_EQ(overlay_->text->color(), kGreen);
    Advance(0.5f + 0.75f - 2 * kNotifyMargin);
    EXPECT_EQ(Shown(), "COMPLETE");  // the dots stopped
    EXPECT_EQ(completed, 0);
    Advance(2 * kNotifyMargin);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(overlay_->gameObject()->activeSelf());
}

// The countdown has to run although the overlay is still inactive. A hold of 0.5 s gives the word
// at 2.5 s, the same 2 s beyond the hold as in Transition.
TEST_F(TransitionTest, CreateCounterShowsNothingUntilTheCompleteWord) {
    int completed = 0;
    overlay_->CreateCounter(0.5f, [&] { ++completed; });
    EXPECT_FALSE(overlay_->gameObject()->activeSelf());
    Advance(2.5f + kNotifyMargin);
    EXPECT_EQ(Shown(), "COMPLETE");
    Advance(0.5f + 0.75f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TransitionTest, DecorationsSpinWhileTheOverlayShows) {
    overlay_->PreTransition();
    Advance(0.5f);
    // 90 degrees a second for 0.5 s makes 45. One frame adds 0.9 degrees, more than the tolerance,
    // so even a single frame too many or too few fails.
    EXPECT_NEAR(ZDegrees(overlay_->rotators[0].get()), 45.0f, 0.5f);
    // The rope anchor turns at a third of the rotators' rate set in this fixture, 30 degrees a
    // second.
    EXPECT_NEAR(ZDegrees(overlay_->ropeAnchor.get()), 15.0f, 0.5f);
}

namespace {

// The panel sits on the parent and the toast is its child, so hiding the toast leaves the panel
// itself active and able to show the next one.
class NotifyTest : public TextsFixture {
protected:
    void SetUp() override {
        TextsFixture::SetUp();
        engine::ui::Node root(static_cast<engine::Transform*>(nullptr), "NotifyHolder");
        engine::ui::Node toast(root, "Toast");
        toast.Rect({0.5f, 0.0f}, {800.0f, 120.0f}).Group();
        engine::ui::Node label(toast, "Text");
        label.Stretch().Text("");
        panel_ = root.go()->AddComponent<NotifyPanel>();
        panel_->rect = toast.rect();
        panel_->canvasGroup = toast.Get<engine::CanvasGroup>();
        panel_->text = label.text();
        engine_.Step(kFrame);  // the panel's start hides the toast
    }
    bool Showing() const { return panel_->rect->gameObject()->activeSelf(); }
    float Alpha() const { return panel_->canvasGroup->alpha; }
    float Y() const { return panel_->rect->anchoredPosition().y; }

    NotifyPanel* panel_ = nullptr;
};

} // namespace

TEST_F(NotifyTest, ToastHoldsLongerFromThirtyCharacters) {
    EXPECT_FALSE(Showing());
    struct Case {
        std::string text;
        float total;
    };
    // One panel serves all three cases, so each later case also checks that a finished toast is
    // reset. The accented text takes over 30 bytes in UTF-8, so counting bytes would wrongly give
    // it the longer hold.
    for (const Case& c : {Case{std::string(29, 'a'), 2.1f}, Case{std::string(30, 'a'), 2.6f},
                          Case{"Không có quảng cáo nào đâu!!", 2.1f}}) {  // 28 letters, more bytes
        SCOPED_TRACE(c.text);
        panel_->ShowNotify(c.text, "", 0);
        EXPECT_TRUE(Showing());
        EXPECT_EQ(Alpha(), 0.0f);
        EXPECT_EQ(Y(), NotifyPanel::kStartY);
        Advance(0.5f + kNotifyMargin);
        EXPECT_NEAR(Alpha(), 1.0f, 1e-6f);
        EXPECT_NEAR(Y(), NotifyPanel::kShownY, 1e-3f);
        // Lands 0.03 s before the expected end and the next step 0.03 s after it, which pins the
        // total time to within three frames of either side.
        Advance(c.total - 0.5f - 2 * kNotifyMargin);
        EXPECT_TRUE(Showing());
        Advance(2 * kNotifyMargin);
        EXPECT_FALSE(Showing());
        EXPECT_NEAR(Alpha(), 0.0f, 1e-6f);
    }
}

TEST_F(NotifyTest, ANewToastCutsTheShownOneShort) {
    panel_->ShowNotify("No ads available!", "", 0);
    Advance(0.3f);
    EXPECT_GT(Alpha(), 0.0f);
    panel_->ShowNotify("Second", "", 0);
    EXPECT_EQ(panel_->text->text(), "Second");
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(Y(), NotifyPanel::kStartY);
    // Now 2.1 s after the first call but only 1.8 s after the second, so a hide left over from the
    // first toast would cut the second short.
    Advance(1.8f);  // the first toast would have gone by now
    EXPECT_TRUE(Showing());
    Advance(0.4f);
    EXPECT_FALSE(Showing());
}

TEST_F(NotifyTest, AKeyShowsItsLocalisedTextInsteadOfTheContent) {
    panel_->ShowNotify("ignored", "_des_unlock_mode_", 12);
    EXPECT_EQ(panel_->text->text(), "Unlock at level 12");
    panel_->ShowNotify("ignored", "_des_unlock_mode_", std::string("Paris"));
    EXPECT_EQ(panel_->text->text(), "Unlock at level Paris");
    // With an empty key the content is shown untouched: its placeholder stays even though an
    // argument is given.
    panel_->ShowNotify("shown as is {0}", std::string(), std::string("x"));
    EXPECT_EQ(panel_->text->text(), "shown as is {0}");
}

TEST(TransitionVisuals, EachIllustrationOnceBeforeAnyRepeats) {
    Sandbox sandbox;
    engine::GameObject* holder = engine::GameObject::Create("Visuals");
    // Enabling the holder is what draws the next picture, so it stays off until the list is
    // filled.
    holder->SetActive(false);
    auto* controller = holder->AddComponent<VisualTransitionController>();
    for (int i = 0; i < 3; ++i)
        controller->listVisual.emplace_back(engine::GameObject::Create("Visual" + std::to_string(i), holder->transform()));

    auto shownNow = [&] {
        std::vector<std::string> active;
        // Reads each picture's own flag. The pictures are created active, so the first draw must
        // also switch the other two off.
        for (const auto& visual : controller->listVisual)
            if (visual->activeSelf()) active.push_back(visual->name());
        return active;
    };
    std::set<std::string> round;
    for (int i = 0; i < 3; ++i) {
        holder->SetActive(true);
        const std::vector<std::string> active = shownNow();
        // Stops the test here if no picture is shown, since the next line reads the first entry.
        ASSERT_EQ(active.size(), 1u);
        round.insert(active[0]);
        holder->SetActive(false);
    }
    EXPECT_EQ(round.size(), 3u);
    EXPECT_TRUE(controller->listVisualWaitingShow.empty());

    holder->SetActive(true);  // a new shuffled round
    EXPECT_EQ(shownNow().size(), 1u);
    // The waiting list was empty, so it is refilled with all three and one is taken at once,
    // leaving two.
    EXPECT_EQ(controller->listVisualWaitingShow.size(), 2u);
}
