#pragma once
// One "+N" item of a reward-icon group: the line's icon and amount, popping
// up, rising and fading. Durations show as hours and minutes.

#include <string>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
} // namespace engine

class VisualResGeneral;

class RewardUI : public engine::Component {
    COMPONENT(, RewardUI)
public:
    static constexpr const char* kClaimSound = "SFX_Claim";

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<VisualResGeneral> visualRes;
    engine::Ref<engine::Text> txtNumber;
    engine::Ref<engine::RectTransform> rectTF;

    engine::RectTransform* RectTF() const { return rectTF.get(); }

    void Initialize(const DataResource& line);
    void Fly();

    // The amount as the item writes it, without the "+": a duration of
    // `seconds` as "{m}m", "{h}h" or "{h}h{mm}m".
    static std::string DurationText(int seconds);

protected:
    void OnDestroy() override;
};
