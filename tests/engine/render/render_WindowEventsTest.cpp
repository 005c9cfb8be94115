// The window's events as the game sees them: the left mouse button is the
// touch, y counted from the bottom; resizes reach the screen; closing asks
// to quit.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "engine/render/WindowEvents.h"
#include "tests/support/Sandbox.h"

using namespace engine;

namespace {

// Feeds hand-made SDL events to WindowEvents and reads the outcome from Input, Screen or the
// object's own flags. Pointer and key events are checked after an engine Step, while the screen
// size, the quit flag and the background state are read straight after Handle. Later tests send
// events through SDL's own queue, open a window on the dummy driver and change the environment
// variables that tell whether a display exists. The last one checks which app changes a run of
// window events yields, then sends such changes to a component.
constexpr int kWindowHeight = 960;

// Takes x and y as SDL gives them, with y growing downward from the top. Fields not set here stay
// zero.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The event's button state stays zero, so a motion counts as a drag only through a press handled
// earlier.
SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// For a size change data1 and data2 are the new width and height; the other window events used
// here leave them zero.
SDL_Event WindowEvent(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

class WindowEventsTest : public SandboxTest {
protected:
    // GoogleTest builds a new fixture for each test, so no held button or quit request carries
    // over. The height is the one y is flipped by until a resize comes in.
    WindowEvents events{kWindowHeight};
};

TEST_F(WindowEventsTest, TheLeftButtonPressesDragsAndReleasesTheTouch) {
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 60));
    engine_.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(Input::kPrimaryButton));
    EXPECT_TRUE(Input::GetMouseButton(Input::kPrimaryButton));
    // The flip is height minus y: 960 - 60 = 900.
    EXPECT_EQ(Input::mousePosition(), glm::vec3(100.0f, 900.0f, 0.0f));
    EXPECT_EQ(Input::touchCount(), 1);

    events.Handle(Motion(130, 100));
    engine_.Step();
    // The down flag lasts one frame, while the held state goes on until the release.
    EXPECT_FALSE(Input::GetMouseButtonDown(Input::kPrimaryButton));
    EXPECT_TRUE(Input::GetMouseButton(Input::kPrimaryButton));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(130.0f, 860.0f, 0.0f));
    // The delta is taken after the flip: 130 - 100 = 30 across and 860 - 900 = -40, so dragging
    // down the window is negative.
    EXPECT_EQ(Input::pointerDelta(), glm::vec2(30.0f, -40.0f));

    // The release comes at x = 140 with no motion before it, so the position has to be taken from
    // the release event itself.
    events.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 140, 100));
    engine_.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(Input::kPrimaryButton));
    EXPECT_FALSE(Input::GetMouseButton(Input::kPrimaryButton));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(140.0f, 860.0f, 0.0f));
}

TEST_F(WindowEventsTest, HoverAndOtherButtonsAreNoTouch) {
    events.Handle(Motion(50, 50));
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 50, 50));
    engine_.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(Input::kPrimaryButton));
    EXPECT_EQ(Input::touchCount(), 0);
    // Neither the hover nor the right button may move the pointer from its starting zero.
    EXPECT_EQ(Input::mousePosition(), glm::vec3(0.0f));
    // A release without a press (the press was outside the window) is ignored too.
    events.Handle(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 50));
    engine_.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(Input::kPrimaryButton));
    EXPECT_FALSE(events.pointerHeld());
}

TEST_F(WindowEventsTest, AResizeSetsTheScreenAndFlipsLaterTouchesByTheNewHeight) {
    events.Handle(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 800));
    EXPECT_EQ(Screen::width(), 600);
    EXPECT_EQ(Screen::height(), 800);
    // A press on the top edge tells the two heights apart: 800 - 0 = 800, where the starting
    // height would give 960.
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0));
    engine_.Step();
    EXPECT_EQ(Input::mousePosition(), glm::vec3(10.0f, 800.0f, 0.0f));
    EXPECT_FALSE(events.quitRequested());
}

TEST_F(WindowEventsTest, ClosingTheWindowAsksToQuit) {
    for (bool viaQuitEvent : {false, true}) {
        // A new object for each pass, since a quit request left from the first would let the
        // second pass without testing anything.
        WindowEvents fresh(kWindowHeight);
        SDL_Event e = WindowEvent(SDL_WINDOWEVENT_CLOSE);
        if (viaQuitEvent) e.type = SDL_QUIT;
        fresh.Handle(e);
        EXPECT_TRUE(fresh.quitRequested()) << viaQuitEvent;
    }
}

// keysym.mod stays zero, so the shift and control states expected of the strokes have to come from
// the modifier keys' own down and up events.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

TEST_F(WindowEventsTest, TheEditingKeysAndTheirRepeatsReachTheTypingInOrder) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "é", sizeof(text.text.text));
    events.Handle(text);
    events.Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    // An auto-repeat of a held key counts as a further stroke.
    events.Handle(Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1));
    events.Handle(Key(SDL_KEYUP, SDLK_BACKSPACE));
    events.Handle(Key(SDL_KEYDOWN, SDLK_RSHIFT));
    for (const SDL_Keycode sym : {SDLK_LEFT, SDLK_RIGHT, SDLK_HOME, SDLK_END, SDLK_DELETE})
        events.Handle(Key(SDL_KEYDOWN, sym));
    // Shift is released before Return is pressed, so it marks the editing keys but not that last
    // stroke.
    events.Handle(Key(SDL_KEYUP, SDLK_RSHIFT));
    events.Handle(Key(SDL_KEYDOWN, SDLK_LCTRL));
    events.Handle(Key(SDL_KEYDOWN, SDLK_KP_ENTER));
    events.Handle(Key(SDL_KEYDOWN, SDLK_F1));  // not a key the game reads
    engine_.Step();
    const std::vector<KeyStroke>& strokes = Input::keyStrokes();
    // Fourteen events give eleven strokes: the two key-ups and F1 add none. Text comes as a stroke
    // with KeyCode::None, and the keypad's Enter as Return.
    const std::vector<KeyCode> keys = {KeyCode::None,       KeyCode::Backspace, KeyCode::Backspace,
                                       KeyCode::RightShift, KeyCode::LeftArrow, KeyCode::RightArrow,
                                       KeyCode::Home,       KeyCode::End,       KeyCode::Delete,
                                       KeyCode::LeftControl, KeyCode::Return};
    // Stops the test on a mismatch, as the lines below index strokes up to 10.
    ASSERT_EQ(strokes.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(strokes[i].key, keys[i]) << i;
    EXPECT_EQ(strokes[0].text, "é");
    // Strokes 4 and 8 are the first and last editing keys pressed while shift was down.
    EXPECT_TRUE(strokes[4].shift);
    EXPECT_TRUE(strokes[8].shift);
    EXPECT_FALSE(strokes[10].shift);
    EXPECT_TRUE(strokes[10].control);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Backspace));
    // Left control was never released, so it still reads as held after the Step.
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftControl));
}

TEST_F(WindowEventsTest, EventsQueuedInSdlArePumpedIntoInput) {
    // SDL reads this variable when its video part starts, so it is set before the subsystem is
    // initialised.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    // Drops whatever is already queued, so that Pump meets just the two events pushed below.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // A y equal to the window's height is the bottom edge: 960 - 960 = 0.
    SDL_Event down = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 960);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "ok", sizeof(text.text.text));
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    ASSERT_EQ(SDL_PushEvent(&text), 1);
    events.Pump();
    engine_.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(Input::kPrimaryButton));
    EXPECT_EQ(Input::mousePosition(), glm::vec3(20.0f, 0.0f, 0.0f));
    // Press and text are pumped together but checked in successive frames, the press after the
    // first Step and the text after this one.
    engine_.Step();
    EXPECT_EQ(Input::inputString(), "ok");
    // SDL counts subsystem starts, so this balances the SDL_InitSubSystem above.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// SDL's dummy video driver stands in for a display.
TEST_F(WindowEventsTest, AWindowSetsTheScreenShowsFramesAndReportsItsClose) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::unique_ptr<Window> window = Window::Open("ropegame test", 300, 500);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 500);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 300, 500, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(frame, nullptr);
    window->Present(frame);
    // A null frame has no expectation of its own; the call just has to return.
    window->Present(nullptr);
    SDL_FreeSurface(frame);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, so a local variable will do.
    SDL_PushEvent(&quit);
    window->PumpEvents();
    EXPECT_TRUE(window->quitRequested());
}

TEST_F(WindowEventsTest, NoDisplayMeansNoWindow) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // The values are copied because changing the environment can invalidate what getenv returned.
    // From here on the two pointers serve only to tell whether each variable was set.
    const std::string savedDisplay = display ? display : "";
    const std::string savedWayland = wayland ? wayland : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_FALSE(Window::DisplayAvailable());
    setenv("DISPLAY", ":7", 1);
    EXPECT_TRUE(Window::DisplayAvailable());
    unsetenv("DISPLAY");
    // A variable that was unset at the start stays unset instead of becoming empty. The checks
    // above are EXPECTs, so the restore runs even when one fails.
    if (display) setenv("DISPLAY", savedDisplay.c_str(), 1);
    if (wayland) setenv("WAYLAND_DISPLAY", savedWayland.c_str(), 1);
}

} // namespace

namespace {

// What a component hears of the app leaving and coming back.
class AppStateListener : public Component {
    COMPONENT(window_test, AppStateListener)
public:
    // Pause and focus calls share one list, so their order relative to each other can be checked
    // too.
    std::vector<std::string> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
};

TEST_F(WindowEventsTest, MinimisingIsTheBackgroundAndTheFocusFollowsTheKeyboard) {
    using Change = WindowEvents::AppChange;
    // Each row: the window events in order, the changes the app takes.
    const struct {
        std::vector<Uint8> events;
        std::vector<Change> changes;
    } rows[] = {
        {{SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED},
         {Change::FocusLost, Change::Background, Change::Foreground, Change::FocusGained}},
        // Said twice, a change counts once; a restore of a window never minimised is nothing.
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED},
         {Change::Background, Change::Foreground}},
        {{SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED}, {}},
        {{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MAXIMIZED}, {Change::Background, Change::Foreground}},
    };
    for (const auto& row : rows) {
        // Minimised and focus states build up over events, so each row starts from a new object,
        // in the foreground and with focus.
        WindowEvents fresh(kWindowHeight);
        for (Uint8 what : row.events) fresh.Handle(WindowEvent(what));
        EXPECT_EQ(fresh.TakeAppChanges(), row.changes);
        EXPECT_TRUE(fresh.TakeAppChanges().empty()) << "taken once";
        // Holds for every row because each ends restored, maximised or never minimised.
        EXPECT_FALSE(fresh.inBackground());
    }
    events.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(events.inBackground());

    auto* listener = GameObject::Create("Listener")->AddComponent<AppStateListener>();
    engine_.Step();
    // The changes are sent directly, without WindowEvents, so this part checks only how each one
    // reaches a component. The exact list also shows that the Step before it brought no call.
    for (Change change : {Change::FocusLost, Change::Background, Change::Foreground, Change::FocusGained})
        SendAppChange(engine_, change);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

} // namespace
