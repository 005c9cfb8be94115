#pragma once
// The state of a tween of one value: the elapsed fraction of a loop is eased
// and handed to the kind of value (ApplyFraction). Yoyo loops run every other
// loop backwards.

#include <cmath>
#include <functional>
#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

class TweenerCore : public TweenCore {
public:
    TweenerCore() : TweenCore(Kind::Tweener) {}

    void ApplyCycle(int loopIndex, double fromPos, double pos, bool withCallbacks) override;
    void ApplyStart() override;

    // Turns the tween into one that runs from the given value (or, without
    // one, from its end value) to the value the target has now, and shows the
    // start at once. False when the kind of value has no such form.
    virtual bool MakeFrom(bool isRelative) { return false; }

protected:
    // Shows the value at eased fraction f of the way (exactly the start at 0
    // and the end at 1); `t` is the uneased fraction of the loop.
    virtual void ApplyFraction(float f, float t) = 0;
};

// Values between start and end; whole-unit rounding for snapped tweens and
// round-half-to-even for integers (counters land on the nearest whole number).
template <typename T>
T LerpTweenValue(const T& a, const T& b, float f) {
    if constexpr (std::is_same_v<T, int>) {
        const double v = static_cast<double>(a) + (static_cast<double>(b) - static_cast<double>(a)) * f;
        return static_cast<int>(std::nearbyint(v));
    } else {
        return a + (b - a) * f;
    }
}

template <typename T>
T SnapTweenValue(const T& v) {
    if constexpr (std::is_same_v<T, float>) return std::round(v);
    else if constexpr (std::is_same_v<T, int>) return v;
    else {
        T r = v;
        for (int i = 0; i < T::length(); ++i) r[i] = std::round(r[i]);
        return r;
    }
}

// A tween of one value reached through a getter and a setter.
template <typename T>
class ValueTweenerCore final : public TweenerCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T startValue{};
    T endValue{};
    T givenEnd{};           // the end as given (an offset when relative)
    bool snapping = false;
    bool hasFrom = false;   // From(value): the start is given
    T fromValue{};
    // Adjusts start and end once they are known (e.g. the short way round).
    std::function<void(T& start, T& end)> adjust;

    bool Startup() override {
        if (!getter || !setter) return false;
        startValue = getter();
        endValue = relative ? startValue + givenEnd : givenEnd;
        if (adjust) adjust(startValue, endValue);
        return true;
    }

    bool MakeFrom(bool isRelative) override {
        if (!getter || !setter || startupDone || TargetGone()) return false;
        const T current = getter();
        if (hasFrom) {
            // From(value): from that value to the end given at creation.
            startValue = isRelative ? current + fromValue : fromValue;
            endValue = relative ? current + givenEnd : givenEnd;
        } else {
            // From(): from the given end back to where the target is now.
            startValue = isRelative ? current + givenEnd : givenEnd;
            endValue = current;
        }
        if (adjust) adjust(startValue, endValue);
        relative = false;
        startupDone = true;
        setter(startValue);
        return true;
    }

protected:
    void ApplyFraction(float f, float) override {
        T v = f == 1.0f ? endValue : (f == 0.0f ? startValue : LerpTweenValue(startValue, endValue, f));
        if (snapping) v = SnapTweenValue(v);
        setter(v);
    }
};

extern template class ValueTweenerCore<float>;
extern template class ValueTweenerCore<int>;
extern template class ValueTweenerCore<glm::vec2>;
extern template class ValueTweenerCore<glm::vec3>;
extern template class ValueTweenerCore<glm::vec4>;

} // namespace engine::detail
