/*
 * Hands callers the installed screens, or one shared null object while none are installed.
 */
#include "board/controllers/ILevelScreens.h"

#include "board/controllers/NullLevelScreens.h"

namespace Vornic {

ILevelScreens& ILevelScreens::Current() {
    static NullLevelScreens none;
    return installed_ ? *installed_ : none;
}

void ILevelScreens::Install(ILevelScreens* screens) { installed_ = screens; }

} // namespace Vornic
