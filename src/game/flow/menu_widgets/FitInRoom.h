#pragma once
// Keeps a box inside its parent's rectangle. Where the parent is shorter or
// narrower than the box (a window much wider than a phone leaves the home
// page little height between its bars), the box is scaled down to fit; with
// room again it is back at full size.

#include "engine/core/Component.h"

class FitInRoom : public engine::Component {
    COMPONENT(, FitInRoom)
public:
    void LateUpdate() override;

    // The scale the box needs in its parent now: 1 when it fits.
    float FittingScale() const;
};
