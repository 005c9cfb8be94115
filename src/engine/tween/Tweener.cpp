/*
 * Turns a tween that has not begun into its From form through MakeFrom, and logs a warning and
 * changes nothing when that is refused.
 */
#include "engine/tween/Tweener.h"

namespace engine {

Tweener& Tweener::From(bool isRelative) {
    auto* t = dynamic_cast<detail::TweenerCore*>(core_.get());
    if (!t || !t->active) return *this;
    if (t->startupDone || t->startFired) {
        Log::Warning("Tween: From on a tween that already began; ignored");
        return *this;
    }
    if (!t->MakeFrom(isRelative)) Log::Warning("Tween: this tween has no From form; ignored");
    return *this;
}

} // namespace engine
