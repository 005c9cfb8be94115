#pragma once
// The picture of one unlockable feature in the feature-unlock popup, which
// shows the picture of the unlocked feature and hides the others.

#include "core/EFeature.h"
#include "engine/core/Component.h"

class VisualNewItem : public engine::Component {
    COMPONENT(, VisualNewItem)
public:
    EFeature eFeature = EFeature::Scissor;

    void Show();
    void Hide();
};
