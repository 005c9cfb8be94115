#pragma once
// The settings popup with the music, sound and vibration switches: it wires
// them when it is set up, lets them act while it shows and stops them when
// it hides.

#include "engine/core/Ref.h"
#include "ui/PopupUI.h"

class SettingView;

class PopUpSetting : public PopupUI {
    COMPONENT(, PopUpSetting)
public:
    // The vibration switch: preference "key_config_vibrate", 1 (on) when never set.
    static constexpr const char* kKeyVibrate = "key_config_vibrate";
    static int vibrateSetting();
    static void set_vibrateSetting(int value);

    engine::Ref<SettingView> _settingView;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void Hide() override;
};
