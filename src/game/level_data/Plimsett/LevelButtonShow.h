#pragma once
// A level button of the early level list, which can pulse to draw the eye.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Plimsett {

class LevelButtonShow : public engine::Component {
    COMPONENT(Plimsett, LevelButtonShow)
public:
    std::vector<engine::Ref<engine::GameObject>> ImageButtons;
    std::vector<engine::Ref<engine::GameObject>> ImageTags;
    engine::Ref<engine::Text> levelTxt;

    // The button shows the same whatever the level.
    void SetLevel(int level, int currentLevel) {}
    // Pulses to 1.1 times its size and back, forever.
    void AnimScale();

protected:
    void OnDisable() override;
};

} // namespace Plimsett
