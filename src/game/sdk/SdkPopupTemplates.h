#pragma once
// The SDK popups' templates, made in code as the scene editor would: the
// update popup ("Popup/PopupUpdate"), the five-star rate popup
// ("Popup/PopupRate"), the no-connection message ("Popup/PopupNotConnection"),
// the purchases-unavailable message ("Popup/PopupNotSupportIAP") and the
// house app-open ad ("Popup/PopupMyOpenAds"). Each is built
// inactive with its fields wired; the SDK manager shows it.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Prefab.h"
#include "engine/ui/UiBuilder.h"

class SdkPopupTemplates {
public:
    SdkPopupTemplates() = delete;

    static constexpr const char* kMyOpenAdsTemplate = "Popup/PopupMyOpenAds";

    static engine::Prefab UpdateTemplate();
    static engine::Prefab RateTemplate();
    static engine::Prefab NoConnectionTemplate();
    static engine::Prefab NotSupportIAPTemplate();
    static engine::Prefab MyOpenAdsTemplate();
    // Registers the five templates that are not registered yet.
    static void RegisterAll();
    // A coloured button named name, centred at `at` in parent, with its
    // icon and its label in white (the SDK's popups and the first-run popups
    // share it); without a label the icon stands alone in the middle.
    static engine::ui::Node Button(engine::ui::Node& parent, const char* name, const char* label, glm::vec2 at,
                                   glm::vec4 color, glm::vec2 size, int textSize, const std::string& icon);
};
