#pragma once
// Base of every full screen (the main menu, the in-level screens, the result
// screens). The UI manager makes one from its template, initialises it once,
// and activates it when it becomes the current screen; the screen it
// replaces is deactivated. A screen not kept for reuse announces, when it is
// deactivated, that it is done, and the manager destroys it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

class UIManager;

class ScreenUI : public engine::Component {
    COMPONENT(, ScreenUI)
public:
    // Raised when a screen not kept for reuse has been deactivated.
    static inline engine::Event<ScreenUI*> OnDestroyScreen;

    // Kept: the instance survives deactivation and the manager reuses it.
    bool isCache = false;
    engine::Ref<UIManager> uiManager;

    virtual void Initialize(UIManager* manager);
    virtual void Active();
    virtual void Deactive();
    // Runs after the screen announced that it is done; screens release what
    // they hold here.
    virtual void OnScreenDestroyed();

protected:
    ScreenUI() = default;
};
