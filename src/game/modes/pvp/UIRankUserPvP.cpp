/*
 * Fills a ranking row in two steps: SetBaseInfor hides the gift list, so SetGift has to come after
 * it on a row that has a gift.
 */
#include "modes/pvp/UIRankUserPvP.h"

#include "engine/text/Format.h"

void UIRankUserPvP::SetBaseInfor(const DataUser& user, bool isPlayerRow, bool isGoldenName) {
    UIRankUser::SetBaseInfor(user, isPlayerRow, isGoldenName);
    if (giftHolder) giftHolder->SetActive(false);
}

void UIRankUserPvP::SetGift(const std::string& groupName, const std::vector<DataResource>& lines) {
    if (giftHolder) giftHolder->SetActive(true);
    if (txtGiftName) txtGiftName->set_text(groupName);
    for (std::size_t i = 0; i < txtGiftLines.size(); ++i) {
        engine::Text* text = txtGiftLines[i].get();
        if (!text) continue;
        // Texts beyond the given lines are hidden, which clears a reused row; with 3 texts and 4
        // lines the fourth line is not shown.
        const bool shown = i < lines.size();
        text->gameObject()->SetActive(shown);
        if (shown) text->set_text(engine::Format("x{0}", lines[i].amount));
    }
}
