#pragma once
// One stage mark of the win streak: filled once the player's stage reaches
// it, labelled with the wins in a row it takes.

#include <vector>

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

    // The three stage marks against a stage, each text showing its stage's
    // seconds ("+{0}s").
    static void SetupMarks(const std::vector<engine::Ref<StreakFillUI>>& marks,
                           const std::vector<engine::Ref<engine::Text>>& texts, int streakCurrent);
};
