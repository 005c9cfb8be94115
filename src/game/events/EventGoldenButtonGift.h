#pragma once
// The golden event's button on the home tab. It is hidden, locked (a teaser
// with the unlock level) or running (countdown, current stage's reward and
// progress); a click opens the tutorial popup or the event popup, or says
// why not. On every return to the menu it plays the event's visual: the
// items won fly into it, the bar fills stage after stage while each
// completed stage's rewards are shown by the reward hub, and the multiplier
// strip shows a changed win-streak step. It is one of the menu's event
// icons: it knows the screen half it sits on, and its item is where flying
// items land.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "events/EventGoldenConfig.h"
#include "events/IconEventMainBase.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Slider;
class Text;
class Transform;
namespace ui {
class Node;
}
} // namespace engine

class EventGoldenGift;
class EventGoldenMultiPointControl;
class EventGolenCurrentPoint;
class FlyingObject;

class EventGoldenButtonGift : public IconEventMainBase {
    COMPONENT(, EventGoldenButtonGift)
public:
    // The fill of one stage, the presentation's scale, how far above the
    // gift the rewards appear (world units of the reward presentation), and
    // the gift image's pop (to 0, to kGiftPopScale, back to 1).
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kRewardScale = 0.85f;
    static constexpr float kRewardLift = 0.2f;
    static constexpr float kGiftShrinkSeconds = 0.1f;
    static constexpr float kGiftPopScale = 1.25f;
    static constexpr float kGiftPopSeconds = 0.3f;
    static constexpr float kGiftSettleSeconds = 0.2f;
    // The strip's slides and the marker's move in the multiplier animation.
    static constexpr float kStripSlideSeconds = 0.6f;
    static constexpr float kMarkerMoveSeconds = 0.4f;
    static constexpr float kStripStaySeconds = 0.7f;

    struct Group {
        ::TypeItemCollect typeItemCollect = ::TypeItemCollect::Varnet;
        engine::Sprite bg;
        engine::Sprite clockBg;
        engine::Sprite lockBg;
    };

    engine::Ref<EventGoldenGift> eventGoldenGift;
    engine::Ref<engine::Button> goldenGiftButton;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Image> goldenItem;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::GameObject> lockGoldenGift;
    engine::Prefab flyingObject;
    engine::Ref<engine::Transform> spawnPos;
    engine::Ref<engine::ParticleSystem> fxItemGold;
    engine::Ref<engine::ParticleSystem> fxGift;
    engine::Ref<engine::ParticleSystem> fxSpawnPos;
    engine::Ref<engine::ParticleSystem> fxMultiPoint;
    engine::Ref<EventGoldenMultiPointControl> eventGoldenMultiPointControl;
    engine::Ref<EventGolenCurrentPoint> eventGolenCurrentPoint;
    engine::Ref<engine::GameObject> unLockObject;
    engine::Ref<engine::Image> lockObject;
    engine::Ref<engine::Text> levelUnlockText;
    engine::Ref<engine::RectTransform> holderButton;
    float upHolderButtonAnchor = 0.0f;
    float downHolderButtonAnchor = 0.0f;
    engine::Ref<engine::AudioSource> adi_CounterFill;
    engine::Ref<engine::Image> img_FadeX2;
    engine::Ref<engine::Image> bgButton;
    engine::Ref<engine::Image> bgClock;
    std::vector<Group> groups;
    std::vector<DataResource> dataResources;

    // While the player's level is below the current variant's show level
    // (the button is not shown).
    static bool IsActiveVisualEventGoldenButtonGift();

    // The visual hook: state 1 on a return from a level, 0 at the first menu
    // of a launch; onDone continues the menu sequence.
    void ActionVisual(int state, std::function<void()> onDone);
    void ShowGoldenGiftPopup();
    void TurnOnButton();
    void ReceiveFirebaseDataDone();
    void Initialize();
    void Active();
    void SetLockSlider();
    void SetValue();
    void SetBgPopup();
    void SetMultiPoint();
    void Hide();
    void UpHolderButton();
    void DownHolderButton();
    void OpenNotify();
    void FadeX2(bool isActive, bool isFade);
    void VisualGoldItem(std::int32_t amount, std::function<void()> onDone);
    void VisualFillAmount(std::int32_t toAmount, std::function<void()> onComplete);
    void PlayAnimMultiPoint(std::function<void()> onDone);

    // The fill's progress text at a bar value: whole items (halves to the
    // even neighbour) of the requirement.
    static std::string FillText(float value, std::int32_t requirement);

    // The button's widget tree under the holder (the home tab's side buttons).
    static EventGoldenButtonGift* Build(engine::ui::Node& holder);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetHolderTop(float top);
    void FinishFill(std::function<void()> onDone, bool thenMultiplier);
    void StageFilled(std::int32_t toAmount, std::int32_t req, std::function<void()> onComplete);

    bool hookRegistered_ = false;
    engine::ScopedSubscription<> firebaseDone_;
    engine::ScopedSubscription<> updateButton_;
};
