#include "engine/ui/UiFrame.h"

#include <memory>

#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

namespace {

struct Hooks {
    Engine* engine = nullptr;
    // Owned by the engine's handlers: it expires with the engine, so a new
    // engine (even at the same address) gets the hooks again.
    std::weak_ptr<int> alive;
};

Hooks& State() {
    static Hooks hooks;
    return hooks;
}

void OnInput() {
    Input::BeginFrame();
    if (EventSystem* es = EventSystem::current(); es && es->isActiveAndEnabled()) es->Process();
}

void OnRender() { LayoutRebuilder::RebuildPending(); }

} // namespace

void EnsureFrameHooks() {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return;
    Hooks& h = State();
    if (h.engine == engine && !h.alive.expired()) return;
    auto token = std::make_shared<int>(0);
    h.engine = engine;
    h.alive = token;
    engine->inputPhase.Subscribe([token] { OnInput(); });
    engine->renderPhase.Subscribe([token] { OnRender(); });
}

} // namespace engine::ui
