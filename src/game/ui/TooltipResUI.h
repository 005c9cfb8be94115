#pragma once
// One reward row of the tooltip: the line's view, shifted sideways when the
// row sits in the short column of an odd two-column list, and the plus sign
// drawn after it. A row may hold views for particular kinds (a skin's icon,
// the heart's pictures); a line is shown in the first of them that takes it,
// else in the row's general view.

#include <functional>
#include <vector>

#include "core/DataResource.h"
#include "core/RES_type.h"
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

    // A view for the listed kinds (for any kind when none are listed); it
    // takes a line of those kinds that it can draw.
    struct KindView {
        std::vector<zentrik::sdk::RES_type> kinds;
        engine::Ref<ResUIBase> view;
    };
    // Tried in order before visual.
    std::vector<KindView> kindViews;

    // The view the line is drawn in: the first kind view that takes it, else
    // visual.
    ResUIBase* VisualFor(const DataResource& line) const;
    // The view showing the row's line; none before a line was given.
    ResUIBase* Shown() const { return shown_.get(); }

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
    // The row's one-time set-up: the views stay hidden until a line is given.
    void InitOnce();

    engine::Ref<ResUIBase> shown_;
};
