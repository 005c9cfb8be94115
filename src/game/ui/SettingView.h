#pragma once
// The music, sound and vibration switches. The same group sits in the main
// menu's settings tab and in the settings popup; its owner wires it once
// (Initialized), lets it act while shown (Show) and stops it when hidden
// (Hide). Each setting is an integer where exactly 1 means on.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "ui/ToggleButton.h"

class SettingView : public engine::Component {
    COMPONENT(, SettingView)
public:
    engine::Ref<ToggleButton> _btnMusic;
    engine::Ref<ToggleButton> _btnSound;
    engine::Ref<ToggleButton> _btnVibrate;

    // The switches act only while this is true.
    bool isShowing() const { return isShowing_; }
    void set_isShowing(bool value) { isShowing_ = value; }

    // Stops the switches acting and routes their clicks; wiring again
    // replaces the earlier routes, so a click still acts once.
    void Initialized();
    // Lets the switches act and shows each at its saved setting.
    void Show();
    void Hide();

    void OnChangeMusic();
    void OnChangeSound();
    void OnChangeVibrate();

private:
    // Wires one switch's clicks to a handler, dropping an earlier wiring.
    void Route(ToggleButton* toggle, engine::EventToken& token, void (SettingView::*handler)());
    static void ShowState(ToggleButton* toggle, int setting);

    bool isShowing_ = false;
    engine::EventToken musicClick_{};
    engine::EventToken soundClick_{};
    engine::EventToken vibrateClick_{};
};
