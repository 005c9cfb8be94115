/*
 * Shows win-streak stages as marks, with the seconds taken from StreakTimeManager's configuration.
 */
#include "economy/StreakFillUI.h"

#include <string>

#include "economy/StreakTimeManager.h"
#include "engine/text/Format.h"
#include "ui/UIExtention.h"

// Stages count from 0 and wins from 1, so stage 0 is labelled with 1. At streakCurrent 1, marks 0
// and 1 are filled and 2 is not; at -1 none is.
void StreakFillUI::Setup(int streakCurrent, int streak) {
    if (engine::GameObject* fill = _objFill.get()) fill->SetActive(streakCurrent >= streak);
    if (engine::Text* text = _txtWinStreak.get())
        UIExtention::SetText(text, "win_x_streak_time", zentrik::sdk::StateCapText::None,
                             zentrik::sdk::FormatText::F_String, engine::FormatArg(std::to_string(streak + 1)));
}

void StreakFillUI::SetupMarks(const std::vector<engine::Ref<StreakFillUI>>& marks,
                              const std::vector<engine::Ref<engine::Text>>& texts, int streakCurrent) {
    const std::vector<std::int32_t>& seconds = StreakTimeManager::Config().timeStreak;
    for (int i = 0; i < StreakTimeManager::STAGE_MAX; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (index < marks.size() && marks[index]) marks[index]->Setup(streakCurrent, i);
        // seconds[index] stays in range because ParseConfig rejects lists shorter than STAGE_MAX.
        if (index < texts.size() && texts[index])
            UIExtention::SetValue(texts[index].get(), engine::Format("+{0}s", seconds[index]));
    }
}
