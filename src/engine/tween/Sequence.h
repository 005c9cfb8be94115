#pragma once
// A handle to a sequence: tweens, pauses and callbacks on one time line,
// made by DOTween::Sequence(). Build it in one go, before it first runs:
//   Append       at the current end;  Join     with the tween added last;
//   Insert(at)   at a time;           AppendInterval / PrependInterval: a pause;
//   AppendCallback / InsertCallback(at): a call at that point.
// A nested tween is played by the sequence: its own delay becomes part of its
// place, its id and time mode are not used, it cannot be killed alone.

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public TweenChain<Sequence> {
public:
    using TweenChain<Sequence>::TweenChain;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);
};

} // namespace engine
