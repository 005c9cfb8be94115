#pragma once
// Base of the main menu's tab pages (shop, home, journey, ...). The main menu
// screen initialises each page once with itself and shows and hides them as
// the player switches tabs.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class MainScreenUI;

class MenuTabPanel : public engine::Component {
    COMPONENT(, MenuTabPanel)
public:
    // The main menu screen the page belongs to.
    engine::Ref<MainScreenUI> mainScreen;

    virtual void Initialize(MainScreenUI* screen);
    virtual void Active();
    virtual void Deactive();
    // Frees the page's content.
    virtual void DisposePanel() = 0;

    // The page's own box, looked up once.
    engine::RectTransform* rectTransform();

protected:
    MenuTabPanel() = default;

    // The page's box once looked up; empty before.
    engine::Ref<engine::RectTransform> _rect;
};
