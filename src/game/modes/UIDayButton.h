#pragma once
// One day of the daily-challenge calendar: its number (or the completed
// tick), a look per state (locked, playable, completed, and the selected
// look last) and the fade and bounce it plays. A tap selects a playable
// day; locked and completed days ignore taps.
//
// Main thread only.

#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/DailyChallengeData.h"

class UIDailyChallengePopup;

class UIDayButton : public engine::Component {
    COMPONENT(, UIDayButton)
public:
    // Seconds: the fade-in of a day, the stagger per day, the selection
    // bounce each way, the completed tick's fall.
    static constexpr float kFadeTime = 0.3f;
    static constexpr float kStaggerPerDay = 0.03f;
    static constexpr float kBounceTime = 0.15f;
    static constexpr float kBounceScale = 1.15f;
    static constexpr float kTickTime = 0.5f;
    static constexpr float kTickStartScale = 3.0f;

    engine::Ref<engine::Button> button;
    // The part that scales.
    engine::Ref<engine::RectTransform> holder;
    engine::Ref<engine::Image> image;
    // Index 0 locked, 1 playable, 2 completed, the last one selected.
    std::vector<engine::Sprite> statusSprs;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::GameObject> completeTick;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<UIDailyChallengePopup> challengePopup;
    DailyChallengeData::DayData dayData;

    void Initialize(UIDailyChallengePopup* popup);
    void Setup(const DailyChallengeData::DayData& data);
    void OnSelect();
    void OnDeselect();
    // The won day's tick falls into place.
    void Complete();
    void Dispose();

protected:
    void OnDestroy() override;

private:
    // The sprite of index (clamped to the table).
    void SetSprite(int index);
};
