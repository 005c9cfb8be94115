#pragma once
// The XCup popup's chest, a skeletal animation on the canvas: it idles
// ("Idle"), opens after a while ("Open", calling its start-open action as it
// starts and its end-open action when it is over) and idles open
// ("Idle_open"). Its waits run on real time and end when it is disabled.
//
// Main thread only.

#include <functional>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VisualChest : public engine::Component {
    COMPONENT(, VisualChest)
public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kOpen = "Open";
    static constexpr const char* kIdleOpen = "Idle_open";
    // The wait before the chest opens (seconds of real time).
    static constexpr float kOpenDelay = 2.4f;
    // The fade of the tracks into each animation.
    static constexpr float kMixSeconds = 0.2f;

    engine::Ref<engine::SkeletonGraphic> skeleton;
    std::function<void()> onStartOpen;
    std::function<void()> onEndOpen;

    void Initialized(std::function<void()> startOpen, std::function<void()> endOpen);
    // Idles, then opens after kOpenDelay.
    void Show();
    void Hide();

protected:
    void OnDisable() override;

private:
    void Open();
    // Fades every track out and plays the animation on track 0.
    void Play(const char* animation, bool loop);
};
