#pragma once
// One row of a skeleton event dispatcher: the event's name and the calls it
// triggers.

#include <string>

#include "engine/ui/UIEvent.h"

class SpineEventHolder {
public:
    std::string eventName;
    engine::UIEvent<> callbacks;
};
