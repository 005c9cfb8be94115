#pragma once
// A row of the animated ranking list (VisualScroll): it knows the list index
// it shows and plays its own lift and settle when it changes place.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class AbsRowInScroll : public engine::Component {
    COMPONENT(, AbsRowInScroll)
public:
    // The list index the row shows.
    int Index = 0;

    // The row's own box, looked up once.
    engine::RectTransform* rectTransform() {
        if (!_rectTranform) _rectTranform = engine::RectTransformOf(this);
        return _rectTranform.get();
    }

    virtual void VisualOnStartMove(std::function<void()> done) = 0;
    virtual void VisualOnEndMove(std::function<void()> done) = 0;
    virtual void SetActiveVisual(bool on) = 0;

protected:
    AbsRowInScroll() = default;

    engine::Ref<engine::RectTransform> _rectTranform;
};
