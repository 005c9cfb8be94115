#pragma once
// One stage mark of the win streak: filled once the player's stage reaches
// it, labelled with the wins in a row it takes.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class StreakFillUI : public engine::Component {
    COMPONENT(, StreakFillUI)
public:
    engine::Ref<engine::GameObject> _objFill;
    engine::Ref<engine::Text> _txtWinStreak;

    void Setup(int streakCurrent, int streak);
};
