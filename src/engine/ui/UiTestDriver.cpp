/*
 * Turns test actions into injected input followed by engine steps, so widgets react through the
 * normal frame path. Pointer actions first make sure that an event system exists.
 */
#include "engine/ui/UiTestDriver.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

void EnsureEventSystem() {
    if (EventSystem::current()) return;
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

glm::vec2 ScreenCenterOf(const GameObject* object) {
    const auto* rt = object ? dynamic_cast<const RectTransform*>(object->transform()) : nullptr;
    // Without a UI box the point is (0, 0), and a click or drag still happens there.
    if (!rt) return glm::vec2(0.0f);
    const auto corners = rt->GetWorldCorners();
    return RectTransformUtility::WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
}

bool IsTopmostAt(const GameObject* object) {
    EnsureEventSystem();
    const auto hits = EventSystem::current()->RaycastAll(ScreenCenterOf(object));
    if (hits.empty()) return false;
    // Walks up from the first hit, so a label inside a button counts as the button.
    for (const GameObject* o = hits.front().gameObject.get(); o; o = o->parent())
        if (o == object) return true;
    return false;
}

void ClickAt(glm::vec2 p, float dt) {
    EnsureEventSystem();
    Input::InjectPointerDown(p);
    // Stepping here puts press and release in separate frames.
    Engine::Current().Step(dt);
    Input::InjectPointerUp(p);
    Engine::Current().Step(dt);
}

bool Click(const GameObject* object, float dt) {
    // Checked before the click, whose handlers may move or hide the object.
    const bool reaches = object && IsTopmostAt(object);
    ClickAt(ScreenCenterOf(object), dt);
    return reaches;
}

void Drag(glm::vec2 from, glm::vec2 to, int moveFrames, float dt) {
    EnsureEventSystem();
    if (moveFrames < 1) moveFrames = 1;
    Input::InjectPointerDown(from);
    Engine::Current().Step(dt);
    for (int i = 1; i <= moveFrames; ++i) {
        // From x 0 to 100 in 5 frames, the moves land on 20, 40, 60, 80 and 100.
        Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moveFrames)));
        Engine::Current().Step(dt);
    }
    Input::InjectPointerUp(to);
    Engine::Current().Step(dt);
}

void Drag(const GameObject* object, glm::vec2 delta, int moveFrames, float dt) {
    const glm::vec2 from = ScreenCenterOf(object);
    Drag(from, from + delta, moveFrames, dt);
}

void Type(std::string_view utf8, float dt) {
    Input::InjectText(utf8);
    Engine::Current().Step(dt);
}

void PressKey(KeyCode key, KeyCode modifier, float dt) {
    // The modifier goes down first and up last, all before the single step.
    if (modifier != KeyCode::None) Input::InjectKeyDown(modifier);
    Input::InjectKeyDown(key);
    Input::InjectKeyUp(key);
    if (modifier != KeyCode::None) Input::InjectKeyUp(modifier);
    Engine::Current().Step(dt);
}

} // namespace engine::ui
