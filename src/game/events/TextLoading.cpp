/*
 * Redraws a loading label every 0.25 seconds from an endless coroutine started on enable, passing
 * the dots as a format argument.
 */
#include "events/TextLoading.h"

#include <string>

#include "ui/UIExtention.h"

void TextLoading::OnEnable() { StartCoroutine(Loop()); }

engine::Routine TextLoading::Loop() {
    while (true) {
        co_await engine::WaitForSeconds(kStepSeconds);
        UIExtention::SetText(txtLoading.get(), kKeyLoading, zentrik::sdk::StateCapText::None,
                             zentrik::sdk::FormatText::F_String,
                             engine::FormatArg(std::string(static_cast<std::size_t>(dotCount), '.')));
        // Cycles through 0, 1, 2, 3 and back to 0 dots.
        dotCount = (dotCount + 1) % 4;
    }
}
