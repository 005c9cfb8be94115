/*
 * Chainable calls that put tweens, gaps and callbacks on a sequence's time line. Each gets the
 * SequenceCore through AsSequence, passes the work on to it and returns the same Sequence.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

namespace {
// The kind check is what makes the static_cast valid. An empty handle or another kind of core
// gives null, and the calling method then does nothing but still returns itself for chaining.
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
    return core && core->kind == detail::TweenCore::Kind::Sequence ? static_cast<detail::SequenceCore*>(core.get())
                                                                    : nullptr;
}
} // namespace

Sequence& Sequence::Append(const Tween& tween) {
    // The current duration is the end of the time line, so a sequence of 2 seconds takes the tween
    // at 2.
    if (auto* s = AsSequence(core_)) s->Insert(s->duration, tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // Uses lastInsertTime, not the end, so the tween can run beside an earlier one.
    if (auto* s = AsSequence(core_)) s->Insert(s->lastInsertTime, tween.core());
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (auto* s = AsSequence(core_)) s->Insert(atPosition, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = AsSequence(core_)) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = AsSequence(core_)) s->PrependInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = AsSequence(core_)) s->InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (auto* s = AsSequence(core_)) s->InsertCallback(atPosition, std::move(callback));
    return *this;
}

} // namespace engine
