#include "engine/loop/DelayedCalls.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/loop/CaughtThrow.h"
#include "engine/loop/TimeState.h"

namespace engine {

DelayedCallId DelayedCalls::Add(const TimeState& now, float seconds, std::function<void()> fn, bool realtime,
                                Ref<Object> owner) {
    if (!fn) return 0;
    Call call;
    call.id = nextId_++;
    call.due = (realtime ? now.realtime : now.time) + static_cast<double>(std::max(0.0f, seconds));
    call.realtime = realtime;
    call.hasOwner = owner.WasAssigned();
    call.owner = std::move(owner);
    call.fn = std::move(fn);
    waiting_.push_back(std::move(call));
    return waiting_.back().id;
}

bool DelayedCalls::Cancel(DelayedCallId id) {
    for (Call& call : waiting_) {
        if (call.id == id && call.fn) {
            call.fn = nullptr;
            return true;
        }
    }
    return false;
}

void DelayedCalls::Run(const TimeState& now) {
    if (waiting_.empty()) return;
    // Due calls move out (in their order) and the rest close up; calls
    // added while the due ones run wait for a later frame.
    std::vector<Call> due;
    due.swap(dueSpare_);
    std::size_t kept = 0;
    for (Call& call : waiting_) {
        if (!call.fn) continue;
        if (call.due <= (call.realtime ? now.realtime : now.time)) due.push_back(std::move(call));
        else waiting_[kept++] = std::move(call);
    }
    waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(kept), waiting_.end());
    // Earliest first, ties in the order they were added (ids grow), with a
    // plain sort, which needs no buffer of its own.
    std::sort(due.begin(), due.end(),
              [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.id < b.id; });
    for (Call& call : due) {
        if (call.hasOwner && !call.owner) continue;
        RunCaught(call.fn, [&call] {
            std::string what = "The delayed call " + std::to_string(call.id);
            if (call.hasOwner) what += " of " + DescribeObject(call.owner.get());
            return what;
        });
    }
    due.clear();
    dueSpare_.swap(due);
}

void DelayedCalls::Clear() {
    waiting_.clear();
    dueSpare_.clear();
}

} // namespace engine
