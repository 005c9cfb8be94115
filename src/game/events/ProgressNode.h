#pragma once
// One round's node on the round race's progress bar: the done mark, the
// current-round mark and the button that previews the round's prizes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

class ProgressNode : public engine::Component {
    COMPONENT(, ProgressNode)
public:
    engine::Ref<engine::GameObject> completeObj;
    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::Button> button;

    void EnableComplete(bool on);
    void EnablePlayer(bool on);
};
