/*
 * Routes a list of gifts to one of several interchangeable contents, chosen by the kind of
 * presentation, and closes the popup when that content calls back.
 */
#include "economy/PopupReceiveGift.h"

#include "economy/AbsVisualShowGift.h"

void PopupReceiveGift::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    hideAllPopup();
}

void PopupReceiveGift::VisualShowGift(ETypeReceiveGiftt kind, const std::vector<DataResource>& gifts) {
    AbsVisualShowGift* content = getVisualShowGift(kind);
    // With no content for the kind, the popup stays as it is and no gift is shown.
    if (!content) return;
    engine::Ref<PopupReceiveGift> self(this);
    content->Show(
        [self] {
            if (self) self->Hide();
        },
        gifts);
}

AbsVisualShowGift* PopupReceiveGift::getVisualShowGift(ETypeReceiveGiftt kind) const {
    for (const auto& content : visualShowGifts)
        if (content && content->CanVisual(kind)) return content.get();
    return nullptr;
}

void PopupReceiveGift::hideAllPopup() {
    for (const auto& content : visualShowGifts)
        if (content) content->Hide();
}
