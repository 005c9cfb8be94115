#pragma once
// A ranking row of the animated list: its lift, settle and visual are those
// of the ranking row it wraps.

#include "engine/core/Ref.h"
#include "online/AbsRowInScroll.h"

class UIRankUser;

class RowInforUserInScroll : public AbsRowInScroll {
    COMPONENT(, RowInforUserInScroll)
public:
    engine::Ref<UIRankUser> rankUser;

    // Without a wrapped row the lift and settle end at once.
    void VisualOnStartMove(std::function<void()> done) override;
    void VisualOnEndMove(std::function<void()> done) override;
    void SetActiveVisual(bool on) override;
};
