#pragma once
// The menu's notice that the player's next level is a level challenge,
// shown at the end of the way back from a level. Play starts the level;
// close only closes.
//
// Main thread only.

#include <functional>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

namespace engine {
class SkeletonGraphic;
}

class UINotificationLevelChallenge : public PopupUI {
    COMPONENT(, UINotificationLevelChallenge)
public:
    static constexpr const char* kAnim = "Anim";
    static constexpr const char* kIdle = "Idle";

    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::SkeletonGraphic> skeleton;

    // Plays the entrance once, then loops the idle.
    void Show(std::function<void()> onClose) override;

    static engine::Prefab Template();

protected:
    void Start() override;
    void OnDisable() override;
};
