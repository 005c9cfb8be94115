// The menu's event icons: the layout by screen half, the badge, the sliding
// info panel handed back to its caller; the event-button animator's order,
// its dropping of gone buttons and its loop; the popup figure starter.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventButtonManager.h"
#include "events/IEventButton.h"
#include "events/IconEventMainBase.h"
#include "events/PopupSpineController.h"
#include "tests/support/Sandbox.h"

namespace {

// One sixtieth of a second per frame, so the frame counts below read as times: 12 frames are 0.2 s
// and 20 frames a third of a second.
constexpr float kIconDt = 1.0f / 60.0f;

// The canvas has the same size as the screen set in SetUp, 1080 by 1920, so an icon's distance
// from the left edge can be compared directly with the middle of the screen at 540. The button
// list is static and outlives a test, which is why TearDown resets it.
class EventMenuIconsTest : public SandboxTest {
protected:
    void SetUp() override { engine::Screen::SetResolution(1080, 1920, false); }
    void TearDown() override { EventButtonManager::Reset(); }

    // An icon at canvas x (from the left edge), built as a template builds
    // it and enabled after its fields are set.
    IconEventMainBase* MakeIcon(float x) {
        // The icon stays inactive until the last step, because its layout reads the rects assigned
        // here when it is enabled. Anchoring to the left edge makes x the distance from that edge.
        engine::ui::Node icon = engine::ui::Node(canvas, "Icon").Rect({0.0f, 0.5f}, {150.0f, 150.0f}, {x, 0.0f}).Active(false);
        auto* base = icon.go()->AddComponent<IconEventMainBase>();
        base->rectTransform = icon.rect();
        base->rect_Icon = engine::ui::Node(icon, "Icon").Rect({0.5f, 0.5f}, {100.0f, 100.0f}).rect();
        base->rect_ItemFly = engine::ui::Node(icon, "Fly").Rect({0.5f, 0.5f}, {10.0f, 10.0f}).rect();
        base->rect_Notify = engine::ui::Node(icon, "Noti").Rect({0.5f, 0.5f}, {40.0f, 40.0f}).Active(false).rect();
        engine::ui::Node numbered = engine::ui::Node(icon, "Noti1").Rect({0.5f, 0.5f}, {40.0f, 40.0f}).Active(false);
        base->rect_Notify_1 = numbered.rect();
        base->txt_Notify_1 = engine::ui::Node(numbered, "Txt").Stretch().Text("").text();
        base->rect_VisualShowBG = engine::ui::Node(icon, "BG").Rect({0.5f, 0.5f}, {300.0f, 120.0f}).rect();
        // The height of 5 is there to be preserved: the layout test checks that placing the panel
        // sideways leaves y alone.
        base->rect_VisualShowRoot = engine::ui::Node(icon, "Root").Rect({0.5f, 0.5f}, {260.0f, 120.0f}, {0.0f, 5.0f}).rect();
        base->rect_Text_Holder = engine::ui::Node(icon, "Text").Rect({0.5f, 0.5f}, {100.0f, 40.0f}).rect();
        base->rect_Tag = engine::ui::Node(icon, "Tag").Rect({0.5f, 0.5f}, {60.0f, 40.0f}).rect();
        icon.go()->SetActive(true);
        return base;
    }

    engine::ui::Node canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f});
};

TEST_F(EventMenuIconsTest, AnIconLaysItselfOutByItsScreenHalfAndTheMiddleCountsAsRight) {
    struct Case {
        float x;
        bool left;
    };
    // 539 and 540 lie on either side of the boundary: the first is still left, while the exact
    // middle already counts as right.
    for (const Case c : {Case{200.0f, true}, Case{539.0f, true}, Case{540.0f, false}, Case{900.0f, false}}) {
        IconEventMainBase* icon = MakeIcon(c.x);
        EXPECT_EQ(icon->isLeft, c.left) << c.x;
        // The badge sits on the upper corner facing the middle of the screen: top right for a left
        // icon, top left for a right one.
        const glm::vec2 corner = c.left ? glm::vec2(1.0f, 1.0f) : glm::vec2(0.0f, 1.0f);
        for (engine::RectTransform* badge : {icon->rect_Notify.get(), icon->rect_Notify_1.get()}) {
            EXPECT_EQ(badge->anchorMin(), corner) << c.x;
            EXPECT_EQ(badge->anchorMax(), corner) << c.x;
            EXPECT_EQ(badge->anchoredPosition(), c.left ? glm::vec2(20.0f, 20.0f) : glm::vec2(-20.0f, 20.0f)) << c.x;
        }
        // Offsets on the two halves differ by sign alone, so a left icon's +270 becomes -270 on
        // the right.
        EXPECT_EQ(icon->rect_ItemFly->anchoredPosition(), c.left ? glm::vec2(270.0f, 90.0f) : glm::vec2(-270.0f, 90.0f));
        EXPECT_EQ(icon->rect_Text_Holder->anchoredPosition(), c.left ? glm::vec2(72.0f, 0.0f) : glm::vec2(-72.0f, 0.0f));
        EXPECT_EQ(icon->rect_Tag->anchoredPosition(), c.left ? glm::vec2(122.0f, 0.0f) : glm::vec2(-122.0f, 0.0f));
        EXPECT_EQ(icon->rect_VisualShowBG->anchoredPosition().x, c.left ? 150.0f : -150.0f);
        // The panel root waits on the opposite side from its background: for a left icon the
        // background is at +150 and the root at -300.
        EXPECT_EQ(icon->rect_VisualShowRoot->anchoredPosition(), glm::vec2(c.left ? -300.0f : 300.0f, 5.0f))
            << "the panel keeps its height";
        engine::Object::DestroyImmediate(icon->gameObject());
    }
}

TEST_F(EventMenuIconsTest, TheBadgeIsPlainBelowOneAndNumberedFromOne) {
    IconEventMainBase* icon = MakeIcon(200.0f);
    // Zero does not hide the badge; it selects the plain one without a number. Hiding takes a
    // separate HideNotify call, which clears both badges.
    icon->ShowNotify(0);
    EXPECT_TRUE(icon->rect_Notify->gameObject()->activeSelf());
    EXPECT_FALSE(icon->rect_Notify_1->gameObject()->activeSelf());
    icon->ShowNotify(3);
    EXPECT_FALSE(icon->rect_Notify->gameObject()->activeSelf());
    EXPECT_TRUE(icon->rect_Notify_1->gameObject()->activeSelf());
    EXPECT_EQ(icon->txt_Notify_1->text(), "3");
    icon->HideNotify();
    EXPECT_FALSE(icon->rect_Notify->gameObject()->activeSelf());
    EXPECT_FALSE(icon->rect_Notify_1->gameObject()->activeSelf());
}

TEST_F(EventMenuIconsTest, ThePanelSlidesOutAndItsCallerDecidesWhenItGoesBack) {
    IconEventMainBase* icon = MakeIcon(900.0f);
    engine::RectTransform* panel = icon->rect_VisualShowRoot.get();
    // For an icon on the right half the layout leaves the panel at 300, and this is where it must
    // end up after the round trip.
    const float home = panel->anchoredPosition().x;
    std::function<void()> back;
    // The callback receives another function, and calling that one sends the panel back. The start
    // position is set within this call, before a frame has run, so the next line can check it at
    // once.
    icon->MoveUpContent([&back](std::function<void()> moveDown) { back = std::move(moveDown); });
    EXPECT_EQ(panel->anchoredPosition().x, 260.0f) << "on the right half it starts a width to the right";
    // After 20 frames, a third of a second, the slide is still under way; after 40 it is finished.
    // The hand-over must fall between the two.
    engine_.RunFrames(20, kIconDt);
    EXPECT_FALSE(back) << "handed back only once out";
    engine_.RunFrames(20, kIconDt);
    ASSERT_TRUE(back);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, IconEventMainBase::kPanelOutX);
    engine_.RunFrames(120, kIconDt);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, IconEventMainBase::kPanelOutX) << "it stays out until called back";

    back();
    // The return has two legs, first to 0 and then on to the home position. The tolerance of 1
    // allows for the summed frame times falling slightly short of 0.2 s.
    engine_.RunFrames(12, kIconDt);
    EXPECT_NEAR(panel->anchoredPosition().x, 0.0f, 1.0f) << "first back to 0 in 0.2 s";
    engine_.RunFrames(32, kIconDt);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, home);
    EXPECT_EQ(icon->posEnd, home);

    // A disabled icon stops its slides.
    icon->MoveUpContent({});
    // The slide has only just begun here, so if disabling did not stop it, the panel would move
    // during the following 60 frames.
    icon->gameObject()->SetActive(false);
    const float stopped = panel->anchoredPosition().x;
    engine_.RunFrames(60, kIconDt);
    EXPECT_EQ(panel->anchoredPosition().x, stopped);
}

// An event button at a screen point, noting what the animator asks of it.
class FakeEventButton : public engine::Component, public IEventButton {
    COMPONENT(, FakeEventButton)
public:
    glm::vec2 at{0.0f, 0.0f};
    bool canJump = true;
    std::string name;
    // Must point to a list before the animator runs, since StartFlyJump and Animate write through
    // it unchecked.
    std::vector<std::string>* log = nullptr;

    glm::vec2 GetScreenPosition() override { return at; }
    bool CanStartFlyJump() override { return canJump; }
    void StartFlyJump() override { log->push_back("jump " + name); }
    void CancelFlyJump() override {}
    void Animate() override { log->push_back("animate " + name); }
    // Registration is an explicit call, and destroying the button does not undo it. That lets a
    // test leave a destroyed button in the list for the animator to find.
    void Register() override { EventButtonManager::AddEventButton(this); }
    void UnRegister() override { EventButtonManager::RemoveEventButton(this); }
};

class EventButtonAnimatorTest : public EventMenuIconsTest {
protected:
    FakeEventButton* Button(const std::string& name, glm::vec2 at, bool canJump = true) {
        auto* button = engine::GameObject::Create(name)->AddComponent<FakeEventButton>();
        button->name = name;
        button->at = at;
        button->canJump = canJump;
        button->log = &log;
        button->Register();
        return button;
    }
    // Adding a half rounds to the nearest frame, so a product such as 10.9 * 60 landing just under
    // 654 does not lose a frame to truncation.
    void Seconds(float s) { engine_.RunFrames(static_cast<int>(s * 60.0f + 0.5f), kIconDt); }
    std::vector<std::string> log;
};

TEST_F(EventButtonAnimatorTest, ButtonsGoLeftToRightAndTopFirstAndGoneOnesAreDropped) {
    // Buttons are created out of order, so the expected sequence can only come from sorting:
    // smaller x first and, at equal x, larger y first, hence high (900) before low (300).
    FakeEventButton* right = Button("right", {800.0f, 500.0f});
    Button("low", {100.0f, 300.0f});
    Button("high", {100.0f, 900.0f});
    FakeEventButton* gone = Button("gone", {50.0f, 500.0f});
    right->Register();
    EXPECT_EQ(EventButtonManager::listEventButton.size(), 4u) << "listed once";
    // Destroyed without being unregistered. At x 50 it would have had the first turn.
    engine::Object::DestroyImmediate(gone->gameObject());

    EventButtonManager::PlayAnimActive();
    Seconds(0.1f);
    EXPECT_EQ(EventButtonManager::listEventButton.size(), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"animate high"}));
    // Turns begin 4 s apart, so low has had its turn by 4.1 s and right by 8.1 s.
    Seconds(4.0f);
    Seconds(4.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"animate high", "animate low", "animate right"}));
    // Three turns of 4 s and a rest of 7 s, then it starts over.
    Seconds(10.9f);
    // The time is now 0.1 + 4 + 4 + 10.9 = 19.0 s, exactly one loop of 12 + 7 s. The next 0.2 s
    // carries it into the second loop.
    EXPECT_EQ(log.size(), 3u);
    Seconds(0.2f);
    EXPECT_EQ(log.size(), 4u);
    EXPECT_EQ(log.back(), "animate high");

    // The return value tells whether the button was listed, so removing it again yields false.
    EXPECT_TRUE(EventButtonManager::RemoveEventButton(right));
    EXPECT_FALSE(EventButtonManager::RemoveEventButton(right));
    EventButtonManager::StopAnimActive();
    // Longer than a full 19 s loop, so a loop that was still running would have added to the log.
    Seconds(30.0f);
    EXPECT_EQ(log.size(), 4u) << "stopped";
}

TEST_F(EventButtonAnimatorTest, TheFlyInJumpsTheReadyButtonsThenHandsOverToTheAttentionLoop) {
    Button("a", {100.0f, 500.0f});
    // This one refuses to jump, so the log must pass from a straight to c.
    Button("b", {300.0f, 500.0f}, false);
    Button("c", {500.0f, 500.0f});
    int done = 0;
    EventButtonManager::PlayVisualFlyAnim([&done] { ++done; });
    Seconds(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"jump a"}));
    Seconds(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"jump a", "jump c"}));
    EXPECT_EQ(done, 0);
    Seconds(0.6f);
    EXPECT_EQ(done, 1);
    // This brings the time to 3.1 s, with the attention loop still waiting; by 3.4 s it has
    // started.
    Seconds(1.8f);
    EXPECT_EQ(log.size(), 2u);
    Seconds(0.3f);
    EXPECT_EQ(log.back(), "animate a") << "the attention loop 2 s after the fly-in";

    // A new fly-in cuts the running one.
    log.clear();
    EventButtonManager::PlayVisualFlyAnim({});
    // Both calls come before the next frame, so the first run is cut before it makes a jump, and a
    // jumps once.
    EventButtonManager::PlayVisualFlyAnim([&done] { ++done; });
    Seconds(2.0f);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "jump a"), 1);
}

TEST_F(EventMenuIconsTest, ThePopupFigurePlaysItsEntranceThenIdlesAndListensOnce) {
    engine::ui::Node popup = engine::ui::Node(canvas, "Popup").Stretch().Active(false);
    auto* figure = popup.go()->AddComponent<engine::SkeletonGraphic>();
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "PopupFigure";
    // The entrance lasts 0.5 s, or 30 frames: the 10 frames below stop inside it, and the later 40
    // run past it.
    data->animations = {engine::Animation{"in", 0.5f, {}}, engine::Animation{"idle", 1.0f, {}}};
    data->skins = {"default"};
    figure->set_skeletonData(std::move(data));
    popup.go()->AddComponent<PopupSpineController>()->skeletonGraphic = figure;

    // Shown twice before the entrance ends: one listener.
    popup.go()->SetActive(true);
    engine_.RunFrames(10, kIconDt);
    popup.go()->SetActive(false);
    popup.go()->SetActive(true);
    // Counted while the entrance is playing, so the last check can be relative: exactly one
    // listener must have gone by the time the figure idles.
    const std::size_t listeners = figure->AnimationState().Complete.SubscriberCount();
    EXPECT_EQ(figure->AnimationState().GetCurrent(0)->AnimationName(), "in");
    engine_.RunFrames(40, kIconDt);
    auto current = figure->AnimationState().GetCurrent(0);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->AnimationName(), "idle");
    EXPECT_TRUE(current->loop);
    EXPECT_EQ(figure->AnimationState().Complete.SubscriberCount(), listeners - 1) << "unsubscribed once idle";
}

} // namespace
