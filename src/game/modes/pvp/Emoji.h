#pragma once
// One button of the race screen's emoji picker: the emoji's picture and the
// button that sends it.
//
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class Emoji : public engine::Component {
    COMPONENT(, Emoji)
public:
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Button> btn;
};
