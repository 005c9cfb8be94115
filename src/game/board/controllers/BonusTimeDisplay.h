#pragma once
// How a level controller shows seconds added to its clock: the in-level
// screen's notice first when asked, then the bonus animation, after which
// the controller's time display is refreshed; without the in-level screen
// only the refresh. The controller may be gone by the time either step runs.

#include "board/controllers/ILevelScreens.h"
#include "engine/core/Ref.h"

namespace Vornic {

template <class Controller>
void ShowBonusTime(Controller* controller, int seconds, bool withNotice) {
    engine::Ref<Controller> self(controller);
    auto animate = [self, seconds] {
        if (!self) return;
        auto shown = [self] {
            if (self) self->RefreshTimeDisplay();
        };
        if (self->ingameScreen)
            ILevelScreens::Current().AnimBonusTime(Controller::kBonusAnimSeconds, seconds, false, 0.0f, -1, shown);
        else
            shown();
    };
    if (withNotice && controller->ingameScreen)
        ILevelScreens::Current().ShowNotiBonusTime(seconds, animate);
    else
        animate();
}

} // namespace Vornic
