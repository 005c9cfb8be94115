#pragma once
// An engine stepped by whole frames of 1/60 s, for the tween tests.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/tween/DOTween.h"
#include "tests/support/Sandbox.h"

namespace tween_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class TweenTest : public SandboxTest {
protected:
    void Frames(int n) { engine_.RunFrames(n, kFrame); }

    engine::GameObject* go = engine::GameObject::Create("tweened");
    engine::Transform* tr = go->transform();
};

} // namespace tween_test
