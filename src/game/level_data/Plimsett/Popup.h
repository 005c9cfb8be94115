#pragma once
// Base of the early sliding popups: a popup slides in from the left when
// shown and out again when closed; a tap on its backdrop closes it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIManager.h"

namespace Plimsett {

class Popup : public engine::Component {
    COMPONENT(Plimsett, Popup)
public:
    engine::Ref<UIManager> uiManager;
    engine::Ref<engine::RectTransform> mainPopUp; // the sliding panel, optional
    engine::Ref<engine::RectTransform> bg;        // the backdrop, optional

    ~Popup() override = 0;

    virtual void Initialize(UIManager* manager);
    virtual void Active();
    virtual void Deactive();

protected:
    void OnDisable() override;
};

} // namespace Plimsett
