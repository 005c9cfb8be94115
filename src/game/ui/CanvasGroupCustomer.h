#pragma once
// Cross-fades a panel with its shadows and skeletal graphics: FadeIn shows
// it, FadeOut hides it, each at most once in a row. The fade-out starts at
// the tween library's next update, so a fade-in right after it wins. Its
// tweens are tagged with the component.

#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shadow.h"

class CanvasGroupCustomer : public engine::Component {
    COMPONENT(, CanvasGroupCustomer)
public:
    // Seconds of each fade.
    static constexpr float kGroupFadeInTime = 0.6f;
    static constexpr float kGroupFadeOutTime = 0.5f;
    static constexpr float kShadowFadeTime = 0.3f;
    static constexpr float kGraphicFadeInTime = 0.6f;
    static constexpr float kGraphicFadeOutTime = 0.5f;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::Shadow>> shadows;
    std::vector<engine::Ref<engine::SkeletonGraphic>> skeletonGraphics;
    bool isFadeIn = false;

    void FadeIn();
    void FadeOut();

protected:
    void OnDestroy() override;

private:
    void StartFadeOut();

    // The fade-out waiting for the next update.
    engine::Sequence delayedFadeOut_;
    engine::Sequence fadeSequence_;
};
