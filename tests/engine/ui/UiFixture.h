#pragma once
// A running engine, a 1080 x 1920 screen, a fresh input state and the
// fixed-width text metric, for the UI tests.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetric.h"
#include "tests/support/Sandbox.h"

class UiTest : public SandboxTest {
protected:
    void SetUp() override { engine::SetTextMetric(nullptr); }
    void TearDown() override { engine::SetTextMetric(nullptr); }

    // A UI box with no UI parent: its rect is its sizeDelta around its pivot.
    static engine::RectTransform* Box(const char* name, glm::vec2 size, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        rt->set_sizeDelta(size);
        return rt;
    }

    // A child's box in its parent's local space.
    static engine::Rect BoxInParent(const engine::RectTransform* child) {
        const engine::Rect r = child->rect();
        return engine::Rect(glm::vec2(child->localPosition()) + r.min(), r.size());
    }

};

#define EXPECT_VEC2_NEAR(actual, ex, ey)          \
    do {                                          \
        const glm::vec2 a_ = (actual);            \
        EXPECT_NEAR(a_.x, (ex), 1e-3f) << "x";    \
        EXPECT_NEAR(a_.y, (ey), 1e-3f) << "y";    \
    } while (0)

#define EXPECT_RECT_NEAR(actual, ex, ey, ew, eh)          \
    do {                                                  \
        const engine::Rect r_ = (actual);                 \
        EXPECT_NEAR(r_.x, (ex), 1e-3f) << "x";            \
        EXPECT_NEAR(r_.y, (ey), 1e-3f) << "y";            \
        EXPECT_NEAR(r_.width, (ew), 1e-3f) << "width";    \
        EXPECT_NEAR(r_.height, (eh), 1e-3f) << "height";  \
    } while (0)
