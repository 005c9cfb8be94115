/*
 * Writes one string to the visible text and its mask in the same pass, so the two layers cannot
 * drift apart; an unset layer is skipped.
 */
#include "ui/GoldenText.h"

#include "engine/ui/Text.h"
#include "ui/UIExtention.h"

using zentrik::sdk::FormatText;
using zentrik::sdk::StateCapText;

void GoldenText::Initialize(const std::string& name, bool isKey, const std::string& value) {
    for (engine::Text* text : {txtVisual.get(), txtMask.get()}) {
        if (!text) continue;
        if (isKey) UIExtention::SetText(text, name, StateCapText::None, FormatText::F_String, engine::FormatArg(value));
        else if (isIgnoreChangeFont) text->set_text(name);
        else UIExtention::SetValue(text, name, 1.0f);
    }
}
