/*
 * Turns injected pointer, text and key events into one state per frame. The Inject calls only
 * append to a queue; BeginFrame, subscribed to the engine's input phase, clears the last frame's
 * results, applies the waiting key changes and then takes events off the queue up to one press
 * change. The getters read the outcome from a single static State, which EnsureHooked replaces and
 * subscribes anew when the current engine changes.
 */
#include "engine/input/Input.h"

#include <array>
#include <deque>
#include <memory>

#include "engine/loop/Engine.h"

namespace engine {

namespace {

enum class Kind { Down, Move, Up, Text, KeyDown, KeyUp, KeyRepeat };

struct Pending {
    Kind kind;
    glm::vec2 point{0.0f};
    std::string text;
    KeyCode key = KeyCode::None;
    // A key event's change to the keys' state is applied at once; the event
    // waits in the queue for its place in the typing order.
    bool keyApplied = false;
};

// One flag per key code.
using KeyFlags = std::array<bool, kKeyCodeCount>;

struct State {
    bool held = false;
    bool down = false;
    bool up = false;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    std::string typed;
    std::vector<KeyStroke> strokes;
    KeyFlags keyHeld{};
    KeyFlags keyDown{};
    KeyFlags keyUp{};
    // The keys held at the point the typing order has reached: the modifiers
    // of the next stroke.
    KeyFlags strokeHeld{};
    std::deque<Pending> queue;
    int appliedFrame = -1;
    // The engine whose input phase applies the queue; the weak flag expires
    // with that engine's handlers.
    Engine* hookedEngine = nullptr;
    std::weak_ptr<int> hookAlive;
};

State& S() {
    static State s;
    return s;
}

void EnsureHooked() {
    Engine* engine = Engine::CurrentOrNull();
    State& s = S();
    // Comparing addresses is not enough, since a new engine may be created where a destroyed one
    // stood; the expired flag tells them apart. Without an engine the state is left alone.
    if (!engine || (s.hookedEngine == engine && !s.hookAlive.expired())) return;
    // A new engine is a new session: nothing is held, nothing pending.
    s = State{};
    auto token = std::make_shared<int>(0);
    s.hookedEngine = engine;
    s.hookAlive = token;
    // The captured token is what keeps hookAlive from expiring once this function returns. Without
    // the capture, every later call would wipe the state and subscribe again.
    engine->inputPhase.Subscribe([token] { Input::BeginFrame(); });
}

std::size_t KeySlot(KeyCode key) {
    const int code = static_cast<int>(key);
    // Codes out of range share slot 0 with None. No code here sets that slot, so asking about such
    // a key answers false.
    return code > 0 && code < kKeyCodeCount ? static_cast<std::size_t>(code) : 0;
}

// Applies every waiting key event to the keys' state (they do not wait on
// the pointer's rule of one press change per frame).
void ApplyKeys(State& s) {
    s.keyDown.fill(false);
    s.keyUp.fill(false);
    for (Pending& p : s.queue) {
        // Key events stay in the queue for their typing order, so one waiting behind a press
        // change is met again next frame; keyApplied stops it from counting twice.
        if ((p.kind != Kind::KeyDown && p.kind != Kind::KeyUp) || p.keyApplied) continue;
        p.keyApplied = true;
        const std::size_t slot = KeySlot(p.key);
        if (slot == 0) continue;
        const bool down = p.kind == Kind::KeyDown;
        // Only a real change counts, so a second KeyDown without a KeyUp is no new press. A down
        // and an up waiting together set both flags in one frame and leave the key not held.
        if (down && !s.keyHeld[slot]) s.keyDown[slot] = true;
        if (!down && s.keyHeld[slot]) s.keyUp[slot] = true;
        s.keyHeld[slot] = down;
    }
}

bool Held(const KeyFlags& held, KeyCode key) { return held[KeySlot(key)]; }

// A stroke with the modifiers held at its place in the typing order.
KeyStroke StrokeOf(const State& s, KeyCode key, std::string text) {
    KeyStroke stroke;
    stroke.key = key;
    stroke.text = std::move(text);
    stroke.shift = Held(s.strokeHeld, KeyCode::LeftShift) || Held(s.strokeHeld, KeyCode::RightShift);
    stroke.control = Held(s.strokeHeld, KeyCode::LeftControl) || Held(s.strokeHeld, KeyCode::RightControl);
    return stroke;
}

// Takes one waiting typing event into the frame's typing.
void ApplyTyping(State& s, Pending& p) {
    const std::size_t slot = KeySlot(p.key);
    switch (p.kind) {
    case Kind::Text:
        // Appended before the next line moves the text out of the event.
        s.typed += p.text;
        s.strokes.push_back(StrokeOf(s, KeyCode::None, std::move(p.text)));
        break;
    case Kind::KeyDown:
    case Kind::KeyRepeat:
        if (slot == 0) break;
        // The stroke is recorded before the key counts as held, so the first press of a shift key
        // does not carry its own modifier.
        s.strokes.push_back(StrokeOf(s, p.key, {}));
        if (p.kind == Kind::KeyDown) s.strokeHeld[slot] = true;
        break;
    case Kind::KeyUp:
        if (slot != 0) s.strokeHeld[slot] = false;
        break;
    default: break;
    }
}

void Enqueue(Pending p) {
    // Must come before the push: hooking to a new engine replaces the state, and the event just
    // queued would be lost with it.
    EnsureHooked();
    S().queue.push_back(std::move(p));
}

} // namespace

void Input::BeginFrame() {
    EnsureHooked();
    State& s = S();
    if (Engine* engine = Engine::CurrentOrNull()) {
        const int frame = engine->time().frameCount;
        // A second run in the same frame would clear the down and up flags before their readers
        // saw them. With no engine there is no such guard, and each call applies more of the
        // queue.
        if (frame == s.appliedFrame) return;
        s.appliedFrame = frame;
    }
    const glm::vec2 before = s.position;
    s.down = false;
    s.up = false;
    s.typed.clear();
    s.strokes.clear();
    ApplyKeys(s);
    bool pressChanged = false;
    // With Down, Text, Up waiting, this frame takes only Down; the next takes Text and Up
    // together.
    while (!s.queue.empty() && !pressChanged) {
        Pending& p = s.queue.front();
        // A Down while held, or an Up while not held, only moves the pointer and does not end the
        // frame's share of events.
        if (p.kind == Kind::Down && !s.held) {
            s.held = s.down = pressChanged = true;
        } else if (p.kind == Kind::Up && s.held) {
            s.held = false;
            s.up = pressChanged = true;
        }
        if (p.kind == Kind::Down || p.kind == Kind::Move || p.kind == Kind::Up)
            s.position = p.point;
        else
            ApplyTyping(s, p);
        s.queue.pop_front();
    }
    s.delta = s.position - before;
}

// The hook survives because the engine still holds the subscription; forgetting it would add a
// second one. appliedFrame goes back to -1, so BeginFrame can run again within the same frame.
void Input::Reset() {
    State& s = S();
    Engine* engine = s.hookedEngine;
    std::weak_ptr<int> alive = s.hookAlive;
    s = State{};
    s.hookedEngine = engine;
    s.hookAlive = alive;
}

bool Input::GetMouseButtonDown(int button) { return button == kPrimaryButton && S().down; }
bool Input::GetMouseButton(int button) { return button == kPrimaryButton && S().held; }
bool Input::GetMouseButtonUp(int button) { return button == kPrimaryButton && S().up; }
glm::vec3 Input::mousePosition() { return glm::vec3(S().position, 0.0f); }
glm::vec2 Input::pointerDelta() { return S().delta; }
const std::string& Input::inputString() { return S().typed; }
const std::vector<KeyStroke>& Input::keyStrokes() { return S().strokes; }

bool Input::GetKey(KeyCode key) { return S().keyHeld[KeySlot(key)]; }
bool Input::GetKeyDown(KeyCode key) { return S().keyDown[KeySlot(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().keyUp[KeySlot(key)]; }

int Input::touchCount() {
    const State& s = S();
    return (s.held || s.up) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const State& s = S();
    Touch t;
    t.fingerId = 0;
    t.position = s.position;
    t.deltaPosition = s.delta;
    // The position and delta are filled in even for a touch that does not exist, so callers must
    // go by the phase.
    if (index != 0 || touchCount() == 0) {
        t.phase = TouchPhase::Canceled;
        return t;
    }
    // A press wins over movement in the same frame; deltaPosition still tells how far the pointer
    // moved.
    if (s.down)
        t.phase = TouchPhase::Began;
    else if (s.up)
        t.phase = TouchPhase::Ended;
    else if (s.delta.x != 0.0f || s.delta.y != 0.0f)
        t.phase = TouchPhase::Moved;
    else
        t.phase = TouchPhase::Stationary;
    return t;
}

void Input::InjectPointerDown(glm::vec2 p) { Enqueue({Kind::Down, p, {}, KeyCode::None, false}); }
void Input::InjectPointerMove(glm::vec2 p) { Enqueue({Kind::Move, p, {}, KeyCode::None, false}); }
void Input::InjectPointerUp(glm::vec2 p) { Enqueue({Kind::Up, p, {}, KeyCode::None, false}); }
// The text is copied because the event outlives the caller's view.
void Input::InjectText(std::string_view utf8) { Enqueue({Kind::Text, {}, std::string(utf8), KeyCode::None, false}); }
void Input::InjectKeyDown(KeyCode key) { Enqueue({Kind::KeyDown, {}, {}, key, false}); }
void Input::InjectKeyUp(KeyCode key) { Enqueue({Kind::KeyUp, {}, {}, key, false}); }
void Input::InjectKeyRepeat(KeyCode key) { Enqueue({Kind::KeyRepeat, {}, {}, key, false}); }

} // namespace engine
