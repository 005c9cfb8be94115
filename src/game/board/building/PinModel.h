#pragma once
// The pin model standing in a colour-mode hole: when a knot is dropped on
// its hole it plays its "over the holder" pose and gives the knot's model
// one full turn; when the dragged knot goes elsewhere it drops the pose.

#include "core/Observer.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace Vornic {

class KnotBase;
class PinPoint;

class PinModel : public engine::Component {
    COMPONENT(Vornic, PinModel)
public:
    static constexpr const char* kOverHolderFlag = "IsOverHolder";
    // After a drop: the pose starts this late, the turn takes kTurnSeconds.
    static constexpr float kPoseDelay = 0.1f;
    static constexpr float kTurnSeconds = 0.25f;
    static constexpr float kTurnDegrees = 360.0f;

    bool hasRegisterEvent = false;
    engine::Ref<engine::Animator> animator;
    engine::EventToken sub{};
    engine::Ref<KnotBase> currentKnot;
    engine::Ref<PinPoint> currentPinPoint;
    engine::Ref<engine::MeshRenderer> render;

    void Initialize(PinPoint* hole);
    // Colours the model with a material of its own.
    void SetColorRender(const glm::vec4& color);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelectKnot(const master::ObserverValue& value);
};

} // namespace Vornic
