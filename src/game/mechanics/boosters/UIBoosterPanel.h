#pragma once
// The booster bar at the bottom of the in-level screen: four buttons (freeze
// time, scissors, flip board, hammer, in that order). A tap on an owned
// booster arms it (scissors, hammer) or opens its confirm panel (freeze time,
// flip board); the effect runs through the active level controller and one
// booster is spent as it starts. An empty booster pauses the game and opens
// the buy popup.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "core/EBoosterType.h"
#include "core/ItemBoosterSO.h"
#include "core/ObserverValue.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class Button;
class Image;
class Transform;
} // namespace engine

class UIBoosterButton;

class UIBoosterPanel : public engine::Component {
    COMPONENT(, UIBoosterPanel)
public:
    // Index of each booster's button in boosterButtons.
    static constexpr int kIndexFreeze = 0;
    static constexpr int kIndexScissor = 1;
    static constexpr int kIndexFlip = 2;
    static constexpr int kIndexHammer = 3;
    // A hidden bar stands this far (canvas units) below where it rests, out
    // of the window; it slides in and out in this time (seconds).
    static constexpr float kHiddenDrop = 400.0f;
    static constexpr float kSlideSeconds = 0.5f;
    // The mask starts this many times its size and shrinks onto the board.
    static constexpr float kMaskStartScale = 10.0f;
    // The board hole of the mask is this much (world units) smaller than the board.
    static constexpr float kMaskInset = 0.5f;
    // The ice ball's flight to the explosion (seconds).
    static constexpr float kIceBallSeconds = 1.0f;
    // Freeze time holds a running clock: before the level's clock starts
    // (the first knot picked up) the tap spends nothing and says why.
    static constexpr const char* kClockNotStartedText = "The clock has not started yet. Move a knot first!";
    static constexpr const char* kClockNotStartedKey = "des_freeze_clock_not_started";

    std::vector<std::shared_ptr<const Vornic::ItemBoosterSO>> itemBoosters;
    std::vector<engine::Ref<UIBoosterButton>> boosterButtons;

    engine::Ref<engine::GameObject> scissorPanel;
    engine::Ref<engine::RectTransform> rectContentScissor;
    engine::Ref<engine::RectTransform> maskRect;
    engine::Ref<engine::Button> cancelScissorButton;
    bool usingScissor = false;

    engine::Ref<engine::GameObject> hammerPanel;
    engine::Ref<engine::RectTransform> contentHammer;
    engine::Ref<engine::RectTransform> maskHammer;
    engine::Ref<engine::Button> cancelHammerButton;
    bool usingHammer = false;
    // The hammer created for each use, and the layers of the knot colliders.
    engine::Prefab hammerTemplate;
    std::uint32_t knotLayer = ~(1u << 2);

    engine::Ref<engine::GameObject> shufflePanel;
    engine::Ref<engine::RectTransform> contenShuffle;
    engine::Ref<engine::RectTransform> maskShuffle;
    engine::Ref<engine::Button> shuffleButton;
    engine::Ref<engine::Button> cancelShuffleButton;

    engine::Ref<engine::GameObject> freezeTimePanel;
    engine::Ref<engine::Button> freezeTimeButton;
    engine::Ref<engine::Button> cancelFreezeTimeButton;
    engine::Ref<engine::Image> fillIceImage;
    engine::Ref<engine::RectTransform> iceBall;
    engine::Ref<engine::RectTransform> iceExplosion;
    engine::Ref<engine::GameObject> bgFreeze;
    std::vector<engine::Ref<engine::GameObject>> freezeImgs;
    std::string soundFreeTimeBoom;
    glm::vec2 iceBallPosition{0.0f};
    float freezeTimer = 0.0f;

    engine::Ref<engine::RectTransform> bottomRect;
    // Anchored Y where the bar's buttons rest, taken from the layout when
    // the bar is first initialised.
    float bottomRestY = 0.0f;
    std::function<void()> OnComplete;
    float timeAnimation = 0.2f;

    // Once, by the hosting screen at its creation.
    void Initialize();
    // Each time the hosting screen is activated for a level, before Refresh;
    // the bar stands where it rests again, whatever the last level did to it.
    void Renew();
    void Refresh();
    // By the hosting screen when it is destroyed.
    void Dispose();

    // A tap on a booster button; completion spends the booster.
    void SelectBooster(EBoosterType type, std::function<void()> completion);
    // The first button of that booster, else the first button.
    UIBoosterButton* GetBoosterButton(EBoosterType type) const;
    std::shared_ptr<const Vornic::ItemBoosterSO> GetItemBooster(EBoosterType type) const;
    // Slides the bar in to where it rests, or out below the window.
    void SetActiveButton(bool active);
    void ChangeThemeButtonBooster(const engine::Sprite& sprite);
    void SetActionCancelButton(EBoosterType type, bool active);

    void ActiveScissors();
    void CancelScissors();
    void ActiveHammer();
    void CancelHammer();
    void ActiveShuffle();
    void ShuffleMap();
    void CancelShuffle();
    void ActiveFreezeTime();
    void FreezeTime();
    void CancelFreezeTime();
    void OnFinshBooster(int value);

    // Builds the bar (buttons, panels, masks, freeze visuals) into the box.
    static UIBoosterPanel* Build(engine::Transform* box);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MaskIntro(engine::RectTransform* mask, engine::RectTransform* content, engine::Button* cancel, int index);
    void OpenBuyPopup(EBoosterType type);
    // A tap while the hammer is armed: strikes a locked knot under the pointer.
    void HammerTap(const glm::vec3& pointer);
    void HideFreezeVisuals();
    // The level's clock is counting down (started, not held by a tutorial).
    static bool ClockRuns();
    static void TellClockNotStarted();

    bool initialized_ = false;
    bool subscribed_ = false;
    engine::EventToken itemToken_ = engine::kNoEventToken;
    engine::EventToken finishToken_ = engine::kNoEventToken;
    engine::EventToken loadToken_ = engine::kNoEventToken;
};
