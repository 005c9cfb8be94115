#pragma once
// The state of a sequence: other tweens and callbacks placed on one time
// line. The sequence's own ease warps that time line as a whole. Its items
// are kept in order of their start times (items starting together keep the
// order they were added in) and are moved in that order, so a tween that
// starts where another ends reads the value the other left.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(Kind::Sequence) {}

    struct Item {
        double start = 0.0;
        double end = 0.0;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
        bool done = false;                 // passed in the current loop
    };

    // Places a tween or a callback at `at` seconds. False (with a log line)
    // when the sequence already runs or the tween cannot be nested.
    bool Insert(double at, std::shared_ptr<TweenCore> tween);
    bool InsertCallback(double at, std::function<void()> callback);
    bool AppendInterval(double seconds);
    bool PrependInterval(double seconds);
    double lastInsertTime = 0.0; // where Join places the next tween

    const std::vector<Item>& items() const { return items_; }

    void ApplyCycle(int loopIndex, double fromPos, double pos, bool withCallbacks) override;
    void BeginLoop(int loopIndex) override;
    void ApplyStart() override;
    void KillOwned() override;

private:
    bool CanChange(const char* what) const;
    void Place(Item item);
    double LocalTime(double pos) const;
    void RunForward(double from, double to, bool withCallbacks);
    void RunBackward(double to);

    std::vector<Item> items_;
};

} // namespace engine::detail
