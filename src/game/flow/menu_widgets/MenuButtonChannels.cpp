/*
 * Hands the countdown to UIExtention::CountTime, with a callback that writes "_finish" into the
 * same text.
 */
#include "flow/menu_widgets/MenuButtonChannels.h"

#include "sdk/FormatText.h"
#include "sdk/StateCapText.h"
#include "ui/UIExtention.h"

void CountDownToFinish(engine::Text* text, std::int64_t startTime, std::int64_t spanMs) {
    UIExtention::CountTime(text, startTime, spanMs, [text] {
        UIExtention::SetText(text, "_finish", 1.0f, zentrik::sdk::StateCapText::None, zentrik::sdk::FormatText::None);
    });
}
