/*
 * Fills the notice line, then sets the grid's top padding to the line's height or to the fixed
 * margin.
 */
#include "ui/NoticeTextGroupRes.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIExtention.h"

void NoticeTextGroupRes::SetNotice(const std::string& key, const std::string& text, const std::string& argument) {
    if (!txtMove) return;
    if (key.empty()) UIExtention::SetValue(txtMove.get(), text);
    else
        UIExtention::SetText(txtMove.get(), key, zentrik::sdk::StateCapText::None, zentrik::sdk::FormatText::F_String,
                             engine::FormatArg(argument));
    // Starts from the grid's current padding, so only the top changes and the other sides stay.
    engine::RectOffset padding = gridLayoutGroup ? gridLayoutGroup->padding() : engine::RectOffset{};
    if (!key.empty()) {
        txtMove->gameObject()->SetActive(true);
        padding.top = static_cast<int>(txtMove->rectTransform()->rect().height);
    } else {
        txtMove->gameObject()->SetActive(false);
        padding.top = kTopWithoutNotice;
    }
    if (gridLayoutGroup) gridLayoutGroup->set_padding(padding);
}
