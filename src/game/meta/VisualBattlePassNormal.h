#pragma once
// The pass screen's tier list: one row per tier from the row template in a
// scroll view (rows reused in order, missing ones made, surplus ones
// hidden), and an animated scroll that brings a tier to the top.

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "meta/AbsVisualBattlePass.h"

class VisualBattlePassNormal : public AbsVisualBattlePass {
    COMPONENT(, VisualBattlePassNormal)
public:
    // How long the scroll to a tier lasts (seconds).
    static constexpr float kScrollSeconds = 0.3f;

    engine::Prefab visualGiftPf;
    // The row template's height (its layout box).
    float rowHeight = 0.0f;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> giftContainer;
    float space = 0.0f;
    engine::RectOffset padding;
    std::vector<GiftBattlePassContainer*> listGift;
    SetupGift onSetupGift;

    void Initialized(const std::vector<DB_GiftBattlePass>& tiers, std::int32_t progress, SetupGift onSetup) override;
    // Always animated, whatever the flag says.
    void ScrollTo(int index, std::function<void()> onDone, bool animate) override;
    void SetCanScroll(bool canScroll) override;
    // Runs the set-up action for the row of item at index.
    void provideData(GiftBattlePassContainer* item, std::int16_t index);

protected:
    void OnDestroy() override;
};
