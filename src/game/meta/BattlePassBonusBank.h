#pragma once
// The bonus bank behind the pass's last tier: locked, claimable or opened,
// each with its idle pose and dot; claiming moves the bank to the middle of
// a full-screen panel, opening it lets the reward rise out, and continuing
// puts the bank back exactly where and as large as it was.

#include <functional>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class BattlePassBonusBank : public engine::Component {
    COMPONENT(, BattlePassBonusBank)
public:
    // The bank's poses.
    static constexpr const char* kIdleClosed = "Idle_2";
    static constexpr const char* kIdleClaim = "Idle";
    static constexpr const char* kIdleOpen = "Idle_open";
    static constexpr const char* kOpen = "Open";
    // The fade of track 0 before a pose (seconds).
    static constexpr float kPoseFade = 0.2f;
    // The bank's size in the opening panel, and where it waits there: this
    // far below the screen's middle (pixels).
    static constexpr float kOpenScale = 1.25f;
    static constexpr int kOpenBelowMiddle = 300;
    // The reward's rise out of the opened bank: distance (canvas units),
    // rise and growth time (seconds), starting scale.
    static constexpr float kGiftRise = 500.0f;
    static constexpr float kGiftRiseSeconds = 0.3f;
    static constexpr float kGiftGrowSeconds = 0.2f;
    static constexpr float kGiftStartScale = 0.3f;

    engine::Ref<engine::SkeletonGraphic> skeletonAnimation;
    engine::Ref<engine::Button> btnClaim;
    engine::Ref<engine::Button> btnOpen;
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::GameObject> objLock;
    engine::Ref<engine::GameObject> objClaim;
    engine::Ref<engine::GameObject> noti;
    engine::Ref<engine::RectTransform> visualGiftClaim;
    engine::Ref<engine::RectTransform> panelOpen;
    float durMove1 = 0.3f;
    glm::vec2 offsetGift{0.0f, 0.0f};

    void Initialized(bool locked, bool claimed);
    void Idle();
    void IdleClaim();
    void IdleOpen();
    // The claim's opening; onDone runs once, when the player continues.
    void VisualClaimBonusBank(std::function<void()> onDone);
    void OnOpen();
    void OnContinue();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Pose(std::string_view animation, bool dot);

    std::function<void()> onDone_;
    glm::vec2 savedPosition_{0.0f, 0.0f};
    glm::vec3 savedScale_{1.0f, 1.0f, 1.0f};
    engine::Ref<engine::Transform> savedParent_;
};
