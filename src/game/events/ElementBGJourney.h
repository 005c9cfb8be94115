#pragma once
// A background row of the journey tab: the background's picture, place name
// and level range, locked until reached and claimed; once unlocked it offers
// a use button, or a tick while it is the background worn.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "events/AbsElementJourney.h"

namespace engine {
class Button;
class Image;
class Text;
class ParticleSystem;
class Animator;
} // namespace engine

namespace EventJourney {

class ElementBGJourney : public AbsElementJourney {
    COMPONENT(EventJourney, ElementBGJourney)
public:
    // Seconds of the unlock: the lock's shake, the fade, the effect.
    static constexpr float kUnlockShakeSeconds = 0.2f;
    static constexpr float kUnlockFadeSeconds = 0.5f;
    static constexpr float kUnlockEffectSeconds = 0.45f;

    // --- template references ---
    engine::Ref<engine::Image> _imgIconBG;
    engine::Ref<engine::Button> _btnUse;
    engine::Ref<engine::Button> _btnTick;
    engine::Ref<engine::Text> _txtNameLocation;
    engine::Ref<engine::Text> _txtLevelLocation;
    engine::Ref<engine::GameObject> _objLock;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Image> _imgFade;
    engine::Ref<engine::ParticleSystem> _vfxUnlock;

    // --- run-time ---
    bool isActive = false;
    int index = 0;
    EventJourney::DataRewardJourney dataReward;
    engine::Ref<JourneyPanel> journeyPanel;

    bool IsElementBackground() const override { return true; }
    const EventJourney::DataRewardJourney& DataRewardJourney() const override { return dataReward; }
    int Index() const override { return index; }
    void Initialized(const EventJourney::DataRewardJourney& milestone, JourneyPanel* panel, int position) override;
    void ResetUI() override;
    engine::Routine ClaimReward(std::function<void()> onCompleted, std::vector<DataResource> merged,
                                bool isClaim) override;

    // The level range text: "beat_levels_x" filled with " {min} - {max}".
    static void SetLevelRange(engine::Text* text, int levelMin, int levelMax);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace EventJourney
