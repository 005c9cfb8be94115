#pragma once
// The gift popup with interchangeable contents: it shows the prizes through
// the first content that takes the kind of presentation asked for.

#include <vector>

#include "core/DataResource.h"
#include "economy/ETypeReceiveGiftt.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "ui/PopupUI.h"

class AbsVisualShowGift;

class PopupReceiveGift : public PopupUI {
    COMPONENT(, PopupReceiveGift)
public:
    std::vector<engine::Ref<AbsVisualShowGift>> visualShowGifts;


    void Initialize(UIManager* manager) override;
    // The content for the kind shows the gifts; closing it hides the popup.
    void VisualShowGift(ETypeReceiveGiftt kind, const std::vector<DataResource>& gifts);
    // The first content that takes the kind, or none.
    AbsVisualShowGift* getVisualShowGift(ETypeReceiveGiftt kind) const;
    void hideAllPopup();
};
