/*
 * Lays tweens and callbacks out on one time line and moves them as that line is played. While it
 * is being built, the insert and interval calls keep the items sorted by start and grow the
 * duration; once it runs they are refused. ApplyCycle then turns loop positions into eased,
 * possibly mirrored times and hands them to RunForward or RunBackward. An item's done flag carries
 * from call to call what the current loop has passed, and BeginLoop sets it anew.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine::detail {

bool SequenceCore::CanChange(const char* what) const {
    if (!active) {
        Log::Warning(std::string("Tween sequence: ") + what + " on a sequence that was killed; ignored");
        return false;
    }
    if (startupDone || startFired) {
        Log::Warning(std::string("Tween sequence: ") + what + " on a sequence that already runs; ignored");
        return false;
    }
    return true;
}

// upper_bound finds the slot after items with the same start, which keeps their adding order.
// RunForward relies on this sorting to stop early.
void SequenceCore::Place(Item item) {
    auto it = std::upper_bound(items_.begin(), items_.end(), item.start,
                               [](double t, const Item& i) { return t < i.start; });
    duration = std::max(duration, item.end);
    items_.insert(it, std::move(item));
}

bool SequenceCore::Insert(double at, std::shared_ptr<TweenCore> tween) {
    if (!CanChange("adding a tween")) return false;
    if (!tween || !tween->active) {
        Log::Warning("Tween sequence: a tween that was killed cannot be added; ignored");
        return false;
    }
    if (tween.get() == this || tween->sequenced) {
        Log::Warning("Tween sequence: a tween can be in one sequence only; ignored");
        return false;
    }
    if (tween->startupDone && tween->kind == Kind::Sequence) {
        Log::Warning("Tween sequence: a sequence that already runs cannot be added; ignored");
        return false;
    }
    if (tween->startFired) {
        Log::Warning("Tween sequence: a tween that already runs cannot be added; ignored");
        return false;
    }
    // Has to happen before FullDuration is read below, so that item.end is finite.
    if (tween->loops < 0) {
        Log::Warning("Tween sequence: a tween with endless loops plays its loop once inside a sequence");
        tween->loops = 1;
    }
    if (at < 0.0) at = 0.0;
    tween->sequenced = true;
    tween->playing = true;
    // Inside a sequence the tween's own delay becomes part of its place.
    Item item;
    // Placed at 1 s with a delay of 0.5 s and a full length of 2 s, the item spans 1.5 to 3.5 s.
    // The delay is cleared afterwards so that it does not count twice.
    item.start = at + tween->delay;
    item.end = item.start + tween->FullDuration();
    tween->delay = 0.0f;
    tween->delayComplete = true;
    item.tween = std::move(tween);
    // The asked time, not item.start: a tween joined next does not inherit this one's delay.
    lastInsertTime = at;
    Place(std::move(item));
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!CanChange("adding a callback")) return false;
    if (at < 0.0) at = 0.0;
    Item item;
    // Zero length, yet a callback past the current end still extends the duration. lastInsertTime
    // stays, so Join keeps pairing with the last tween.
    item.start = item.end = at;
    item.callback = std::move(callback);
    Place(std::move(item));
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!CanChange("adding an interval")) return false;
    if (seconds > 0.0) duration += seconds;
    return true;
}

bool SequenceCore::PrependInterval(double seconds) {
    if (!CanChange("adding an interval")) return false;
    if (!(seconds > 0.0)) return true;
    // Equal shifts keep the items sorted, so no new sort is needed.
    for (Item& item : items_) {
        item.start += seconds;
        item.end += seconds;
    }
    lastInsertTime += seconds;
    duration += seconds;
    return true;
}

double SequenceCore::LocalTime(double pos) const {
    if (duration <= 0.0) return 0.0;
    const Ease e = ResolvedEase();
    if (e == Ease::Linear) return pos;
    // The clamp keeps overshooting eases on the time line. With a duration of 4 s and an eased
    // fraction of 0.25, the items stand at 1 s.
    const double t = std::clamp(EaseFraction(static_cast<float>(pos / duration)), 0.0f, 1.0f);
    return t * duration;
}

void SequenceCore::ApplyCycle(int loopIndex, double fromPos, double pos, bool withCallbacks) {
    if (TargetGone()) {
        Kill(true);
        return;
    }
    const bool backwards = loopType == LoopType::Yoyo && (loopIndex % 2) == 1;
    double from = LocalTime(fromPos);
    double to = LocalTime(pos);
    // A curve need not end at 1; the end of a loop must still reach the last items.
    if (pos >= duration) to = duration;
    if (backwards) {
        // With a duration of 4 s, going from 1 to 1.5 s becomes 3 to 2.5 s, which runs backward.
        from = duration - from;
        to = duration - to;
    }
    // Standing still counts as forward, so items that start exactly here still run. An ease that
    // dips back takes the backward path even in a forward loop.
    if (to + kTweenTimeEpsilon >= from) RunForward(from, to, withCallbacks);
    else RunBackward(to);
}

void SequenceCore::RunForward(double, double to, bool withCallbacks) {
    // Items are walked by index: a callback may not add items (the sequence
    // runs), but it may kill the sequence.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.done) continue;
        if (item.start > to + kTweenTimeEpsilon) break;
        if (item.callback) {
            // Marked before the call, and also on a silent pass, so the callback does not fire
            // later in this loop.
            item.done = true;
            if (withCallbacks) item.callback();
            if (!active) return;
            continue;
        }
        TweenCore& t = *item.tween;
        if (!t.active) {
            item.done = true;
            continue;
        }
        t.Goto(to - item.start, withCallbacks);
        if (!active) return;
        if (t.complete || !t.active) item.done = true;
    }
}

void SequenceCore::RunBackward(double to) {
    // Last item first: where several tweens drive one value, the earliest writes last and wins.
    for (std::size_t n = items_.size(); n-- > 0;) {
        Item& item = items_[n];
        // Whatever reaches past `to` is open again for a later forward move.
        if (item.start > to + kTweenTimeEpsilon || item.end > to) item.done = false;
        if (item.callback) continue;
        TweenCore& t = *item.tween;
        if (!t.active || !t.startupDone) continue;
        if (item.start >= to) {
            t.ResetToStart(false);
        } else {
            t.Goto(to - item.start, false);
        }
        if (!active) return;
    }
}

void SequenceCore::BeginLoop(int loopIndex) {
    if (loopType == LoopType::Yoyo) {
        // The next loop runs the other way from where this one ended.
        const bool backwards = (loopIndex % 2) == 1;
        // An odd loop starts at the far end, where everything has been passed; RunBackward reopens
        // items as it goes.
        for (Item& item : items_) item.done = !backwards ? false : true;
        if (!backwards) ApplyStart();
        return;
    }
    ApplyStart();
}

void SequenceCore::ApplyStart() {
    // Reverse order again: after moves 0 to 5 and 5 to 9, the resets write 5, then 0.
    for (std::size_t n = items_.size(); n-- > 0;) {
        Item& item = items_[n];
        item.done = false;
        if (item.tween && item.tween->active) item.tween->ResetToStart(false);
    }
}

void SequenceCore::KillOwned() {
    for (Item& item : items_) {
        // Nested tweens refuse Kill through their own handles, so they have to end here.
        if (item.tween) item.tween->Kill(true);
    }
}

} // namespace engine::detail
