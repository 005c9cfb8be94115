/*
 * Claims a pack of cards and lays them out over two rows of cells. OpenCard hides all the cells,
 * picks those to use, claims the cards and pairs the two lists by index. Show empties the claimed
 * list, so OpenCard belongs after it.
 */
#include "economy/PopupOpenCard.h"

#include <utility>

#include "core/audio/AudioManager.h"
#include "economy/CollectionCardManager.h"
#include "economy/CollectionCardUI.h"
#include "economy/CollectionItemContainerSO.h"
#include "ui/AUDIO_CLIP_NAME.h"

void PopupOpenCard::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<PopupOpenCard> self(this);
    if (engine::Button* button = btnClose.get())
        button->onClick.AddListener([self] {
            if (self) self->OnClickClose();
        });
}

void PopupOpenCard::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    if (engine::Button* button = btnClose.get()) button->gameObject()->SetActive(true);
    collectionCardsDataGet.clear();
}

void PopupOpenCard::OpenCard(int numCard, int numNewCard) {
    for (const auto* row : {&collectionCardsRow1, &collectionCardsRow2})
        for (const engine::Ref<CollectionCardUI>& cell : *row)
            if (cell) cell->gameObject()->SetActive(false);
    std::vector<CollectionCardUI*> cells;
    auto take = [&cells](const std::vector<engine::Ref<CollectionCardUI>>& row, int count) {
        // Stops at the end of the row, so a count larger than the row takes just the cells there
        // are.
        for (int i = 0; i < count && i < static_cast<int>(row.size()); ++i) cells.push_back(row[static_cast<std::size_t>(i)].get());
    };
    if (numCard < 4) {
        take(collectionCardsRow1, numCard);
    } else {
        // The odd card goes on top: 7 cards give 4 and 3, while 4 give 2 and 2.
        take(collectionCardsRow1, numCard - numCard / 2);
        take(collectionCardsRow2, numCard / 2);
    }
    collectionCardsDataGet = CollectionCardManager::ClaimCard(numCard, numNewCard);
    // Bounded by both lists, since the claim may return a different number of cards than there are
    // cells. Extra cells stay hidden.
    for (std::size_t i = 0; i < collectionCardsDataGet.size() && i < cells.size(); ++i) {
        CollectionCardUI* cell = cells[i];
        if (!cell) continue;
        const CollectionCardData& card = collectionCardsDataGet[i];
        cell->gameObject()->SetActive(true);
        // Marked new only while this is the card's one copy.
        cell->SetUp(card, true, CollectionItemContainerSO::Quantity(card.collectionCard) == 1);
    }
}

void PopupOpenCard::OnClickClose() {
    AudioManager::PlayOnce(AUDIO_CLIP_NAME::CLICK_BUTTON);
    if (engine::Button* button = btnClose.get()) button->gameObject()->SetActive(false);
    Hide();
}
