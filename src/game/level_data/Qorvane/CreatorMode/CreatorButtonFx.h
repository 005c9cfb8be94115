#pragma once
// Effects of a level-creator button in click and build modes. The creator
// mode is dormant in this game: the switches change nothing.

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace Qorvane::CreatorMode {

class CreatorButtonFx : public engine::Component {
    COMPONENT(Qorvane::CreatorMode, CreatorButtonFx)
public:
    engine::Event<> OnClickEnabled;
    engine::Event<> OnClickDisabled;
    engine::Event<> OnBuildModeEnabled;
    engine::Event<> OnBuildModeDisabled;

    void SetClickableEnabled(bool enabled) {}
    void EnableClickable() {}
    void DisableClickable() {}
    void SetBuildModeEnabled(bool enabled) {}
    void EnableBuildMode() {}
    void DisableBuildMode() {}
};

} // namespace Qorvane::CreatorMode
