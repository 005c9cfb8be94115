#include "economy/StreakFillUI.h"

#include <string>

#include "engine/text/Format.h"
#include "ui/UIExtention.h"

void StreakFillUI::Setup(int streakCurrent, int streak) {
    if (engine::GameObject* fill = _objFill.get()) fill->SetActive(streakCurrent >= streak);
    if (engine::Text* text = _txtWinStreak.get())
        UIExtention::SetText(text, "win_x_streak_time", zentrik::sdk::StateCapText::None,
                             zentrik::sdk::FormatText::F_String, engine::FormatArg(std::to_string(streak + 1)));
}
