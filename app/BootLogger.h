#pragma once
// Marks the boot scene's object in the log: one line when it wakes and one
// when it starts, so a run shows that scene 0 came up.

#include "engine/core/Component.h"

class BootLogger : public engine::Component {
    COMPONENT(, BootLogger)
protected:
    void Awake() override;
    void Start() override;
};
