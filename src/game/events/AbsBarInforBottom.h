#pragma once
// The base of an event's info bar shown at the bottom of a popup by
// BarBottomManager: whether its event runs, then its set-up with the host,
// then its look.

#include "engine/core/Component.h"

class BarBottomManager;

class AbsBarInforBottom : public engine::Component {
public:
    virtual bool IsEventActive() = 0;
    virtual void Initialized(BarBottomManager* manager) = 0;
    virtual void SetUpVisual() = 0;

protected:
    AbsBarInforBottom() = default;
};
