#pragma once
// The win-streak warning of the quit-level popup: the three stage marks
// against the stage the running level started with, each with its bonus
// seconds, so the player sees what leaving the level loses.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class StreakFillUI;
class StreakTimeManager;

class VisualLoseStreakTime : public engine::Component {
    COMPONENT(, VisualLoseStreakTime)
public:
    std::vector<engine::Ref<StreakFillUI>> _streakFills;
    std::vector<engine::Ref<engine::Text>> _txtTimes;
    engine::Ref<StreakTimeManager> streakTimeManager;

    void Setup();
};
