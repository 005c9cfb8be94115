#pragma once
// One key of an AnimationCurve: a value at a time, with the slopes the curve
// has when it arrives at the key (inTangent) and when it leaves it (outTangent).

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    Keyframe() = default;
    Keyframe(float t, float v) : time(t), value(v) {}
    Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

} // namespace engine
