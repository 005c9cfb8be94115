/*
 * Keeps a switch's state, its graphic and its group in step. A click goes through Set, which
 * stores the state, updates the graphic, has the group switch the others off, and only then calls
 * its own listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void Toggle::set_group(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    if (group) {
        group->RegisterToggle(this);
        // A toggle that joins while on wins: those already on go off.
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (value == isOn_) return;
    ToggleGroup* g = group_.get();
    // The last one on in a group that must keep one stays on.
    if (!value && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        const auto on = g->ActiveToggles();
        // With two on, either may still go off.
        if (on.size() == 1 && on.front() == this) return;
    }
    isOn_ = value;
    ShowGraphic();
    if (isOn_ && g) g->NotifyToggleOn(this, sendCallback);
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->set_enabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    set_isOn(!isOn_);
}

} // namespace engine
