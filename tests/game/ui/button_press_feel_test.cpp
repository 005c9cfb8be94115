// The press feel of buttons: scale down and back, click sound and vibration,
// and the speech-bubble button.

#include <gtest/gtest.h>

#include <string>

#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiTestDriver.h"
#include "tests/game/ui/UiGameFixture.h"
#include "ui/ButtonDialog.h"
#include "ui/ButtonScaler.h"
#include "ui/ButtonScaler2.h"
#include "ui/ButtonSound.h"

namespace {

// Both strings are compared whole: the first against recorded clip names, the second against log
// lines, which is how vibration is observed here.
constexpr const char* kClick = "SFX_UI_Button_Click";
constexpr const char* kVibrate = "Check Vibrate Vib_Medium";

// Catches drags, as a scroll view around a button does.
class DragCatcher : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
    COMPONENT(, DragCatcher)
public:
    int drags = 0;
    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override { ++drags; }
};

// Drives pointer input through the engine and reads the effects back from the transform's scale,
// the audio recorder and the captured log. Press and Release are separate steps, so a test can
// look at the held state that a full click would pass over.
class ButtonPressTest : public UiGameTest {
protected:
    ButtonPressTest() {
        engine::ui::EnsureEventSystem();
    }

    engine::ui::Node Btn(engine::GameObject* parent, const char* name, glm::vec2 at = {540.0f, 900.0f}) {
        // The image gives the pointer a graphic to hit; a bare rect would not be found.
        return engine::ui::Node(parent, name).Rect({0.0f, 0.0f}, {200.0f, 100.0f}, at).Image();
    }
    // Counts the recorder's whole list, not just the plays since the last call, so a test compares
    // totals or takes a difference. The comparison adds 0 or 1: two clicks among three recorded
    // plays give 2.
    static int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& r : engine::AudioSettings::Recorder()->plays()) n += r.clip == clip;
        return n;
    }
    static int Count(const engine::LogCapture& log, const std::string& line) {
        int n = 0;
        for (const auto& l : log.Lines()) n += l.text == line;
        return n;
    }
    // The scalers work with two-component scales, so a tweened transform ends with z at 0; a z of
    // 1 would mean that no scale was written.
    static void ExpectScale(const engine::Transform* t, glm::vec2 xy) {
        EXPECT_NEAR(t->localScale().x, xy.x, 1e-4f);
        EXPECT_NEAR(t->localScale().y, xy.y, 1e-4f);
        EXPECT_FLOAT_EQ(t->localScale().z, 0.0f);
    }
    // Injected input takes effect when a frame runs, so one is stepped here. That frame also moves
    // running tweens on by 0.05 s.
    void Press(glm::vec2 at) {
        engine::Input::InjectPointerDown(at);
        Frames(1);
    }
    void Release(glm::vec2 at) {
        engine::Input::InjectPointerUp(at);
        Frames(1);
    }
};

TEST_F(ButtonPressTest, ScalerPressesFromItsOwnScaleAndSpringsBack) {
    auto node = Btn(canvas, "Play");
    node.go()->transform()->set_localScale(glm::vec3(1.2f));
    int clicks = 0;
    node.Button([&] { ++clicks; });
    auto* scaler = node.go()->AddComponent<ButtonScaler>();
    // The rest scale is read from the transform when the component is added, so the 1.2 has to be
    // set before that. The pressed scale lies 0.05 below it: 1.2 - 0.05 = 1.15.
    EXPECT_EQ(scaler->startScale, glm::vec2(1.2f));
    EXPECT_NEAR(scaler->endScale.x, 1.15f, 1e-6f);
    int downs = 0, ups = 0;
    scaler->eventOnPointDown.AddListener([&] { ++downs; });
    scaler->eventOnPointUp.AddListener([&] { ++ups; });
    const glm::vec2 centre = engine::ui::ScreenCenterOf(node.go());

    engine::LogCapture log;
    Press(centre);
    EXPECT_TRUE(scaler->isPointerDown);
    EXPECT_TRUE(scaler->isPointerInside);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(Plays(kClick), 1);
    EXPECT_EQ(Count(log, kVibrate), 1);
    // Three frames are 0.15 s, one frame more than the scale down needs, so the check does not
    // hang on the exact frame in which the tween ends.
    Frames(3); // held: 0.1 s of linear scale down
    ExpectScale(node.go()->transform(), {1.15f, 1.15f});

    Release(centre);
    EXPECT_FALSE(scaler->isPointerDown);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(clicks, 1) << "the pressed, flattened button still catches its release";
    Frames(2);
    ExpectScale(node.go()->transform(), {1.2f, 1.2f});

    // Runs on real time: a paused game does not hold the press.
    engine::Time::set_timeScale(0.0f);
    EXPECT_TRUE(engine::ui::Click(node.go()));
    Frames(3);
    engine::Time::set_timeScale(1.0f);
    ExpectScale(node.go()->transform(), {1.2f, 1.2f});
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Plays(kClick), 2);
}

TEST_F(ButtonPressTest, ScalerIgnoresAReleaseWithoutAPressAndResetsWhenDisabled) {
    auto node = Btn(canvas, "Shop");
    auto* scaler = node.go()->AddComponent<ButtonScaler>();
    int ups = 0;
    scaler->eventOnPointUp.AddListener([&] { ++ups; });
    engine::PointerEventData data;
    // Calls the handler directly, with no press before it. The z of 1 checked below shows that no
    // scale was written, since a tween or a reset would have left it at 0.
    scaler->OnPointerUp(data);
    EXPECT_EQ(ups, 0);
    EXPECT_FALSE(engine::DOTween::IsTweening(engine::TweenId(scaler)));
    EXPECT_EQ(node.go()->transform()->localScale(), glm::vec3(1.0f));

    // A press that begins elsewhere and ends on the button is not its release.
    const glm::vec2 centre = engine::ui::ScreenCenterOf(node.go());
    engine::ui::Drag({100.0f, 100.0f}, centre);
    EXPECT_EQ(ups, 0);

    Press(centre);
    Frames(1);
    // The press is still held when the component is disabled. No frame runs before the exact scale
    // is checked, so the reset has to be immediate and not a tween.
    scaler->set_enabled(false);
    EXPECT_EQ(node.go()->transform()->localScale(), glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_FALSE(scaler->isPointerDown);
    EXPECT_FALSE(scaler->isPointerInside);
    EXPECT_FALSE(engine::DOTween::IsTweening(engine::TweenId(scaler)));
    Release(centre);
    EXPECT_EQ(ups, 0);
}

TEST_F(ButtonPressTest, ScalerSoundAndVibrationFollowTheirSwitches) {
    struct Case {
        bool sound;
        bool ignoreVib;
    };
    // All four combinations, since sound and vibration must not depend on each other. With both
    // switches false, for example, no clip plays but one vibration line appears.
    for (const Case& c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "sound " << c.sound << ", ignoreVib " << c.ignoreVib);
        auto node = Btn(canvas, "Switch");
        auto* scaler = node.go()->AddComponent<ButtonScaler>();
        scaler->isActiveSound = c.sound;
        scaler->ignoreVib = c.ignoreVib;
        // The recorder keeps the plays of earlier rounds, so a difference is needed; the log
        // capture is new in each round and can be counted outright.
        const int before = Plays(kClick);
        engine::LogCapture log;
        engine::ui::Click(node.go());
        EXPECT_EQ(Plays(kClick) - before, c.sound ? 1 : 0);
        EXPECT_EQ(Count(log, kVibrate), c.ignoreVib ? 0 : 1);
        engine::Object::Destroy(node.go());
        // The frame lets the destruction take effect, so the old button is gone before the next
        // one is put in the same place.
        Frames(1);
    }
}

TEST_F(ButtonPressTest, Scaler2ScalesItsTargetAndSoundsOnlyOnAReleaseOverItWithoutDrag) {
    auto node = Btn(canvas, "Card");
    auto visual = engine::ui::Node(node, "Visual").Stretch().Image();
    node.With<ButtonScaler2>([&](ButtonScaler2& s) { s.targetTF = visual.go()->transform(); });
    auto* scaler = node.Get<ButtonScaler2>();
    EXPECT_EQ(scaler->startScale, glm::vec2(1.0f)) << "the set rest scale, not read";
    const glm::vec2 centre = engine::ui::ScreenCenterOf(node.go());

    engine::LogCapture log;
    Press(centre);
    EXPECT_EQ(Plays(kClick), 0) << "no sound on the press";
    EXPECT_EQ(Count(log, kVibrate), 0);
    Frames(3);
    ExpectScale(visual.go()->transform(), {0.95f, 0.95f});
    EXPECT_EQ(node.go()->transform()->localScale(), glm::vec3(1.0f)) << "only the target scales";
    Release(centre);
    Frames(2);
    ExpectScale(visual.go()->transform(), {1.0f, 1.0f});
    EXPECT_EQ(Plays(kClick), 1);
    EXPECT_EQ(Count(log, kVibrate), 1);

    // Released away from the button: scales back in silence.
    Press(centre);
    // The pointer moves off before the release: (900, 1500) lies well outside the 200 x 100 button
    // at (540, 900). The frame lets the scaler notice that the pointer has left.
    engine::Input::InjectPointerMove({900.0f, 1500.0f});
    Frames(1);
    EXPECT_FALSE(scaler->isPointerInside);
    Release({900.0f, 1500.0f});
    Frames(3);
    ExpectScale(visual.go()->transform(), {1.0f, 1.0f});
    EXPECT_EQ(Plays(kClick), 1);

    // Inside a list that scrolls, a drag that stays on the button is no click either.
    auto scroll = engine::ui::Node(canvas, "Scroll").Stretch().Image().With<DragCatcher>();
    auto inner = Btn(scroll, "Card2");
    auto* scaler2 = inner.go()->AddComponent<ButtonScaler2>();
    int ups = 0;
    scaler2->eventOnPointUp.AddListener([&] { ++ups; });
    // Moving 40 units from the centre stays within the half height of 50, so the drag, not the
    // position, has to silence this release. The up event still fires and the scale still returns;
    // just sound and vibration are held back.
    engine::ui::Drag(inner.go(), {0.0f, 40.0f});
    EXPECT_GT(scroll.Get<DragCatcher>()->drags, 0);
    EXPECT_EQ(ups, 1);
    Frames(3);
    ExpectScale(inner.go()->transform(), {1.0f, 1.0f});
    EXPECT_EQ(Plays(kClick), 1);
    EXPECT_EQ(Count(log, kVibrate), 1);
}

TEST_F(ButtonPressTest, ButtonSoundClicksAndVibratesOnItsButtonOnly) {
    auto node = Btn(canvas, "Close").Button();
    node.go()->AddComponent<ButtonSound>();
    engine::LogCapture log;
    EXPECT_TRUE(engine::ui::Click(node.go()));
    EXPECT_EQ(Plays(kClick), 1);
    EXPECT_EQ(Count(log, kVibrate), 1);

    // Without a button it does nothing.
    auto bare = Btn(canvas, "Bare");
    auto* sound = bare.go()->AddComponent<ButtonSound>();
    EXPECT_EQ(sound->btn.get(), nullptr);
    engine::ui::Click(bare.go());
    EXPECT_EQ(Plays(kClick), 1);

    // Gone with its object: the button it served is silent.
    engine::Object::Destroy(node.Get<ButtonSound>());
    Frames(1);
    engine::ui::Click(node.go());
    EXPECT_EQ(Plays(kClick), 1);
}

class ButtonDialogTest : public ButtonPressTest {
protected:
    // The info button with its bubble, wired before it wakes.
    ButtonDialog* Dialog() {
        engine::Prefab prefab{"InfoButton", [this](engine::Transform* parent) {
                                  auto node = Btn(parent->gameObject(), "Info").Button();
                                  auto bubble = engine::ui::Node(canvas, "Bubble").Rect({0.5f, 0.5f}, {300.0f, 120.0f});
                                  auto* dialog = node.go()->AddComponent<ButtonDialog>();
                                  dialog->btn = node.button();
                                  dialog->chatBox = bubble.rect();
                                  return node.go();
                              }};
        return engine::Instantiate<ButtonDialog>(prefab, canvas->transform());
    }
    static float BubbleScale(ButtonDialog* d) { return d->chatBox->localScale().x; }
};

TEST_F(ButtonDialogTest, ClickOpensTheBubbleAndTheNextTouchClosesIt) {
    ButtonDialog* dialog = Dialog();
    EXPECT_FALSE(dialog->isShowing);
    EXPECT_EQ(dialog->chatBox->localScale(), glm::vec3(0.0f));

    EXPECT_TRUE(engine::ui::Click(dialog->gameObject()));
    EXPECT_TRUE(dialog->isShowing);
    Frames(7); // 0.3 s
    EXPECT_NEAR(BubbleScale(dialog), 1.0f, 1e-4f);

    // This point is far from both the button and the bubble, so a touch elsewhere closes it too.
    // The press alone is enough; the release has no part in it.
    Press({100.0f, 1800.0f});
    EXPECT_FALSE(dialog->isShowing);
    Release({100.0f, 1800.0f});
    Frames(4); // 0.2 s
    EXPECT_NEAR(BubbleScale(dialog), 0.0f, 1e-4f);

    // A tap on the button while open closes it on the press and opens it again on the release.
    engine::ui::Click(dialog->gameObject());
    Frames(7);
    const glm::vec2 centre = engine::ui::ScreenCenterOf(dialog->gameObject());
    // The press hides the bubble as a touch elsewhere does, and the click comes with the release,
    // when the bubble already counts as closed. So one tap ends with it open.
    Press(centre);
    EXPECT_FALSE(dialog->isShowing);
    Frames(1);
    // The flag flips at once while the scale follows by tween, so the bubble is still shrinking
    // here.
    EXPECT_LT(BubbleScale(dialog), 1.0f);
    Release(centre);
    EXPECT_TRUE(dialog->isShowing);
    Frames(7);
    EXPECT_NEAR(BubbleScale(dialog), 1.0f, 1e-4f);

    // Destroyed mid-way: its tweens go with it and its button no longer reaches it.
    dialog->Hide();
    // Taken before the destruction, since the dialog's own field must not be read after it. Hide
    // has just started a tween, so there is one to be ended.
    engine::Button* button = dialog->btn.get();
    engine::Object::Destroy(dialog);
    Frames(1);
    EXPECT_FALSE(engine::DOTween::IsTweening(engine::TweenId(dialog)));
    EXPECT_EQ(button->onClick.GetListenerCount(), 0u);
}

} // namespace
