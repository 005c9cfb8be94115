#pragma once
// An on/off switch: a click flips it (within a group, switches it on) and
// calls onValueChanged with the new state. Its graphic (the check mark) is
// shown only while on.

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    COMPONENT(engine, Toggle)
public:
    using ToggleEvent = UIEvent<bool>;
    ToggleEvent onValueChanged;
    Ref<Graphic> graphic;

    ~Toggle() override;

    bool isOn() const { return isOn_; }
    void set_isOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    void set_group(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void ShowGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

} // namespace engine
