#pragma once
// The pack-opening popup: the cards of one opened pack in two rows of
// cells (fewer than 4 in the first row alone, else split with the larger
// half on top), each new one marked.

#include <vector>

#include "economy/CollectionCardData.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/PopupUI.h"

class CollectionCardUI;

class PopupOpenCard : public PopupUI {
    COMPONENT(, PopupOpenCard)
public:
    // Cells in each row of the template.
    static constexpr int kCellsPerRow = 5;

    engine::Ref<engine::Button> btnClose;
    std::vector<engine::Ref<CollectionCardUI>> collectionCardsRow1;
    std::vector<engine::Ref<CollectionCardUI>> collectionCardsRow2;
    std::vector<CollectionCardData> collectionCardsDataGet;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    // Opens a pack of numCard cards (numNewCard of them among cards not
    // owned yet) and shows them.
    void OpenCard(int numCard, int numNewCard);
    void OnClickClose() override;

    static engine::Prefab Template();
};
