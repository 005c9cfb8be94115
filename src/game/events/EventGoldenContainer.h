#pragma once
// One stage row of the golden event popup's ladder: the stage number, its
// reward (an icon with amount and ribbon, or a chest), the lines joining it
// to its neighbours, and its claimed, unlocked or locked look. A click on
// the reward shows what the stage gives.

#include <cstdint>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "events/EventGoldenConfig.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class SkeletonGraphic;
class Text;
} // namespace engine

class EventGoldenContainer : public engine::Component {
    COMPONENT(, EventGoldenContainer)
public:
    // When the ribbon holder's layout is rebuilt after setup (seconds).
    static constexpr float kRibbonLayoutDelay = 0.1f;

    std::vector<engine::Ref<engine::GameObject>> unlock;
    std::vector<engine::Ref<engine::GameObject>> locked;
    engine::Ref<engine::GameObject> ribbonObject;
    engine::Ref<engine::Image> infinityImage;
    engine::Ref<engine::Image> gift;
    engine::Ref<engine::Text> giftAmount;
    engine::Ref<engine::Text> giftAmountRibbon;
    engine::Ref<engine::Text> stage;
    engine::Ref<engine::Image> lineTop;
    engine::Ref<engine::Image> lineBot;
    engine::Ref<engine::ParticleSystem> fxState;
    engine::Ref<engine::Button> infoButton;
    engine::Ref<engine::Animator> animButton;
    engine::Ref<engine::SkeletonGraphic> chestSkeleton;
    engine::Ref<engine::RectTransform> holderRibbon;
    engine::Ref<engine::Image> containerImage;
    engine::Sprite bgLastGiftSprite;
    engine::Ref<engine::GameObject> titleLastGift;
    engine::Ref<engine::GameObject> fxLastGift;
    bool isLocked = false;

    void SetupGift(const GoldenReward& dataGiftGolden, std::int32_t id, bool isUnlock);
    // 0 hides the top line, 1 the bottom one.
    void TurnOffLine(std::int32_t line);
    void TurnOnLastGift();
    void ChangeClaimed();
    void Unlocked();
    void ShowToolTipCollectMore();

    std::int32_t Id() const { return id_; }

private:
    void OnChestClick();
    void OnRewardClick();
    engine::Transform* TooltipParent() const;

    GoldenReward stage_;
    std::int32_t id_ = 0;
};
