#pragma once
// One reward row of the tooltip: the line's view, shifted sideways when the
// row sits in the short column of an odd two-column list, and the plus sign
// drawn after it.

#include <functional>

#include "core/DataResource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/ResUIBase.h"

class TooltipResUI : public engine::Component {
    COMPONENT(, TooltipResUI)
public:
    // How far a shifted row's view moves right, in UI units.
    static constexpr float kDefaultDeviatedOffsetX = 70.0f;

    engine::Ref<engine::RectTransform> plusSymbols;
    float deviatedOffsetX = kDefaultDeviatedOffsetX;
    engine::Ref<ResUIBase> visual;
    DataResource data;
    bool isInit = false;

    // Nothing for a missing line; otherwise keeps the line and shows it in the
    // view, shifted by deviatedOffsetX when deviated.
    void Init(const DataResource* line, bool deviated, std::function<void()> onClick = {});
    void ShowPlusSymbols();
    void HidePlusSymbols();
    // Puts the plus sign at (x, 0).
    void ChangePlusSymbolsOffset(float x);

protected:
    void Awake() override { InitOnce(); }

private:
    // The row's one-time set-up: the view stays hidden until a line is given.
    void InitOnce();
};
