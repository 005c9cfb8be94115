#pragma once
// A curve drawn by keys: editor-set easing curves and speed factors along a
// path. Between two keys the curve is the cubic Hermite segment given by their
// values and tangents; before the first key and after the last it holds the
// end values. A curve without keys evaluates to 0.

#include <initializer_list>
#include <vector>

#include "engine/tween/Keyframe.h"

namespace engine {

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two points (tangents along it).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A smooth step between two points (flat tangents at both ends).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // The same value everywhere between the two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    float Evaluate(float time) const;

    // Keeps the keys sorted by time; returns the index of the new key.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    void SortKeys();
    std::vector<Keyframe> keys_;
};

} // namespace engine
