#pragma once
// A "+N" label that pops and fades above a reward, followed by up to N icons
// that jump one after another from their places in the effect to a counter.
// On a double reward a tag first jumps into the label, which then shows the
// doubled number in green.
//
// A new FlyTo cuts the running one short without running its actions.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Animator;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
} // namespace engine

class ItemFlyCurveUI : public engine::Component {
    COMPONENT(, ItemFlyCurveUI)
public:
    static constexpr const char* kPunchClip = "ScalePunch";
    static constexpr const char* kFlyInSound = "SFX_Item_Fly_In";
    static constexpr const char* kJumpEndSound = "SFX_Item_Jump_End_1";
    // Seconds an icon's jump to the counter takes.
    static constexpr float kIconJumpTime = 0.35f;
    // The label rises this far (UI units) while it fades out.
    static constexpr float kLabelRise = 90.0f;

    // The icons, laid out in the effect.
    std::vector<engine::Ref<engine::Image>> images;
    // One per image, gathered on first use (an image may have none).
    std::vector<engine::Ref<engine::Animator>> animations;
    // Each image's anchored position, gathered on first use.
    std::vector<glm::vec2> anchorOrg;
    engine::Ref<engine::Text> txtPoint;
    float jumpPower = 0.65f;
    // Seconds.
    float timeDelay = 0.08f;
    float timeFade = 0.25f;
    engine::Ref<engine::ParticleSystem> fxExplosion;
    // The double-reward tag.
    engine::Ref<engine::Image> tagImg;
    engine::Ref<engine::ParticleSystem> fxText;
    glm::vec2 orgPosTag{0.0f, 0.0f};

    // Shows "+count" (half of it on a double reward, doubled when the tag
    // lands) and flies min(count, images) icons to target; onFirstArrive runs
    // when the first lands, onComplete when the last does. Answers the
    // sequence, already playing.
    engine::Sequence FlyTo(engine::RectTransform* target, int count, std::function<void()> onComplete,
                           bool isDouble, std::function<void()> onFirstArrive);
    // Stops everything and hides the icons, the tag and the label.
    void StopJump();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void GatherOnce();
    void HideAll();
    bool gathered_ = false;
};
