#pragma once
// The golden event's info bar: its title, the time left and the multiplier
// strip, which plays the win or loss of the streak since it was last shown,
// or the warning of a streak about to be lost.

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "events/AbsBarInforBottom.h"

namespace engine {
class Text;
}

class EventGoldenMultiPointControl;

class EventGoldenBottomBar : public AbsBarInforBottom {
    COMPONENT(, EventGoldenBottomBar)
public:
    engine::Ref<EventGoldenMultiPointControl> eventGoldenMultiPointControl;
    engine::Ref<engine::Text> clockTxt;
    engine::Ref<engine::Text> titleTxt;

    bool IsEventActive() override;
    void Initialized(BarBottomManager* manager) override;
    void SetUpVisual() override {}
    void AnimLoseStreak();

    static engine::Prefab Template();

protected:
    void Update() override;
};
