#pragma once
// Keeps a nested canvas above the root canvas it is shown under: its sorting
// order becomes the root's order plus the order it was made with.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

class ControlSortIdCanvas : public engine::Component {
    COMPONENT(, ControlSortIdCanvas)
public:
    // The canvas sorted; the component's own when unset.
    engine::Ref<engine::Canvas> canvas;
    int defaultOrderInLayer = 0;
    // The root order last applied.
    int idxRoot = 0;

protected:
    void Awake() override;
    void OnEnable() override;
};
