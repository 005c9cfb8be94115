#include "engine/loop/FramePacer.h"

namespace engine {

double FramePacer::WaitAfterFrame(double nowSeconds) {
    if (!started_ || nowSeconds - due_ > period_) {
        // The first frame, or one that ended more than a period after it
        // was due: the next starts at once, and the pace counts from it.
        started_ = true;
        due_ = nowSeconds - period_;
    }
    due_ += period_;
    const double wait = due_ - nowSeconds;
    return wait > 0.0 ? wait : 0.0;
}

} // namespace engine
