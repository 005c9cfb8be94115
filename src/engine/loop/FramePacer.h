#pragma once
// Keeps a windowed frame loop to a display's steady pace. Each frame is due
// one period after the previous frame's due time, not one period after the
// frame itself ended: a wait that oversleeps (a sleep is only as fine as a
// millisecond, and often later) is taken back from the next wait, so the
// loop holds its rate on average instead of losing a frame now and then.
// A frame that ends more than a period after it was due is followed at
// once, and the count starts again from there rather than rushing the
// frames after it.
//
// It reads no clock and sleeps nowhere: the caller gives it the time and
// waits as long as it says.

namespace engine {

class FramePacer {
public:
    explicit FramePacer(double periodSeconds) : period_(periodSeconds) {}

    // How long to wait (seconds, 0 or more) after a frame that ended at
    // `nowSeconds` (any steady clock's time) before the next one starts.
    double WaitAfterFrame(double nowSeconds);

    double period() const { return period_; }

private:
    double period_;
    // When the frame being run was due to start; unset before the first
    // frame ended.
    double due_ = 0.0;
    bool started_ = false;
};

} // namespace engine
