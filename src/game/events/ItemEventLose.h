#pragma once
// One entry of the loss-warning panel of the quit-level popup: what a running
// event of one kind would lose if the player left the level now. The plain
// entry never has anything to show; entries with a rule of their own derive
// from it.

#include <string>

#include "engine/core/Component.h"
#include "events/EEventConfig.h"
#include "events/TypeEventLose.h"

class ItemEventLose : public engine::Component {
    COMPONENT(, ItemEventLose)
public:
    std::string nameEvent;
    EEventConfig eventConfig = EEventConfig::Event_Golden;
    TypeEventLose typeEventLose = TypeEventLose::Lose;

    virtual bool CanShow();
    // Activates the entry's object.
    virtual void Show();
    // Deactivates it.
    virtual void Hide();
    virtual std::string GetName();
};
