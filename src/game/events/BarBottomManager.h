#pragma once
// Places the info bar of the first running event (templates in priority
// order) under a popup, while the switch "cf_active_bar_infor_event_bottom"
// is on (default 1).

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class AbsBarInforBottom;
class PopupUI;

class BarBottomManager : public engine::Component {
    COMPONENT(, BarBottomManager)
public:
    static constexpr const char* kKeyActiveBar = "cf_active_bar_infor_event_bottom";

    // Templates whose root holds an AbsBarInforBottom, in priority order.
    std::vector<engine::Prefab> listBarInfoEventPrefab;
    engine::Ref<engine::RectTransform> rect_Spawn;
    engine::Ref<AbsBarInforBottom> absBarCurrent;
    engine::Ref<PopupUI> popupUI;

    static int CF_ActiveBarBottom();
    static bool IsActiveBarBottom() { return CF_ActiveBarBottom() > 0; }

    // Removes the bar in place and shows the first running event's bar;
    // false when the switch is off or no event runs.
    bool ShowBarInfoEvent(PopupUI* popup);
    void ClosePopup();
    void ActivePopup();
    void AnimationShow() {}
};
