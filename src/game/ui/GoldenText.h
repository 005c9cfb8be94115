#pragma once
// A two-layer text (the visible text over its golden mask): both layers
// always show the same words.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class GoldenText : public engine::Component {
    COMPONENT(, GoldenText)
public:
    engine::Ref<engine::Text> txtVisual;
    engine::Ref<engine::Text> txtMask;
    // Write the name as it is, without the localisation component.
    bool isIgnoreChangeFont = false;

    // isKey: the localised text of the key name formatted with value;
    // otherwise the name itself.
    void Initialize(const std::string& name, bool isKey, const std::string& value);
};
