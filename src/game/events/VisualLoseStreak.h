#pragma once
// The loss-warning panel of the quit-level popup: one entry per event kind,
// in the order they were placed, of which at most one shows what leaving the
// level would lose. The popup calls Hide, then CheckAnyLoseStreak and, when
// that is true, ShowVisual.
//
// Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ItemEventLose;

class VisualLoseStreak : public engine::Component {
    COMPONENT(, VisualLoseStreak)
public:
    std::vector<engine::Ref<ItemEventLose>> itemEventLoseStreaks;

    // Whether any entry has something to show (asked in order until one has).
    bool CheckAnyLoseStreak();
    // Activates the panel and shows the first entry whose kind the event
    // controller reports running and that has something to show; whether
    // one was shown (the panel stays up either way).
    bool ShowVisual();
    // Hides every entry, then the panel.
    void Hide();

protected:
    void OnDestroy() override;
};
