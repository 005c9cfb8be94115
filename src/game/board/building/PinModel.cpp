/*
 * Follows the select_knot channel while enabled and reacts to drops on its own hole. A knot
 * arriving on the channel is remembered; a null value means the drag ended, and the remembered
 * knot is then checked against the hole. Every delayed call and turn carries this component as its
 * id, so one Kill stops them all.
 */
#include "board/building/PinModel.h"

#include <memory>

#include "board/building/PinPoint.h"
#include "board/knots/KnotBase.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"

namespace Vornic {

void PinModel::Initialize(PinPoint* hole) { currentPinPoint = hole; }

void PinModel::SetColorRender(const glm::vec4& color) {
    engine::MeshRenderer* renderer = render.get();
    if (!renderer) return;
    // A copy of the shared material, so other models keep their colour.
    auto own = renderer->materials.empty() ? std::make_shared<engine::Material>()
                                           : std::make_shared<engine::Material>(*renderer->materials.front());
    own->SetColor("_Color", color);
    if (renderer->materials.empty()) renderer->materials.push_back(own);
    else renderer->materials.front() = own;
}

void PinModel::OnEnable() {
    if (hasRegisterEvent) return;
    // The channel hands over its current value while we subscribe: that one
    // is not a drop and is ignored.
    sub = master::Observer::GetObservable(master::ObserverName::select_knot)
              .Subscribe([this](const master::ObserverValue& v) {
                  if (hasRegisterEvent) OnSelectKnot(v);
              });
    // Set only after Subscribe returns: the lambda tests this flag, which is how the value handed
    // over during subscribing gets skipped.
    hasRegisterEvent = true;
}

void PinModel::OnDisable() {
    engine::DOTween::Kill(this);
    if (hasRegisterEvent) master::Observer::getReactiveProperty(master::ObserverName::select_knot).Unsubscribe(sub);
    hasRegisterEvent = false;
}

void PinModel::OnSelectKnot(const master::ObserverValue& value) {
    if (value.IsNull()) {
        KnotBase* knot = currentKnot.get();
        // Compares the knot's first hole at the moment of the drop, so ListPinPoint must be up to
        // date before null is published.
        const bool onOwnHole = knot && !knot->ListPinPoint.empty() && currentPinPoint &&
                               knot->ListPinPoint.front().get() == currentPinPoint.get();
        if (onOwnHole) {
            // The call fires 0.1 seconds later, when model or knot may be gone, hence the two
            // refs.
            engine::Ref<PinModel> self(this);
            engine::Ref<KnotBase> dropped(knot);
            engine::DOVirtual::DelayedCall(kPoseDelay, [self, dropped] {
                PinModel* me = self.get();
                if (!me) return;
                if (me->animator) me->animator->SetBool(kOverHolderFlag, true);
                KnotBase* k = dropped.get();
                if (!k || !k->modelHolder) return;
                engine::Transform* holder = k->modelHolder.get();
                // FastBeyond360 keeps the full turn: from 30 degrees it runs on to 390, where a
                // shortest-way rotation would not move.
                engine::DOLocalRotate(holder, holder->localEulerAngles() + glm::vec3(0.0f, kTurnDegrees, 0.0f),
                                      kTurnSeconds, engine::RotateMode::FastBeyond360)
                    .SetId(me);
            }).SetId(this);
        } else {
            engine::DOTween::Kill(this);
            if (animator) animator->SetBool(kOverHolderFlag, false);
        }
    }
    // Stays last, because the drop branch above still needs the previous knot. After a null no
    // knot is remembered.
    currentKnot = value.AsObject<KnotBase>();
}

} // namespace Vornic
