#pragma once
// A panel that fades out while the player holds a finger on it and fades
// back in when the finger lifts.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventTrigger.h"
#include "ui/CanvasGroupCustomer.h"

namespace Vornic {

class FadeCanvasGroup : public engine::Component {
    COMPONENT(Vornic, FadeCanvasGroup)
public:
    engine::Ref<engine::EventTrigger> eventTriggerPanel;
    engine::Ref<CanvasGroupCustomer> _canvasGroup;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace Vornic
