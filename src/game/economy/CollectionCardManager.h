#pragma once
// The card collection's rules: opening a pack into cards (new cards marked,
// duplicates paying stars, every tenth opened card turning one draw into a
// draw among cards not owned yet), topic progress, and the queues that open
// the unopened packs one popup at a time and then offer every completed
// topic's prize. The state lives in the preferences and the inventory.

#include <vector>

#include "core/DataResource.h"
#include "economy/CollectionCardData.h"
#include "economy/CollectionTopic.h"

class CollectionItemContainerSO;
class DataManager;
class UIManager;

class CollectionCardManager {
public:
    CollectionCardManager() = delete;

    static constexpr const char* kKeyNumStar = "num_star_collection";
    static constexpr const char* kKeyNumCardOpened = "num_card_opened";
    // The pack kinds, opened in this order.
    static constexpr int kFirstPackId = 0;
    static constexpr int kLastPackId = 4;

    // The resource sprite table's icons of pack kinds 0 to 4 start here; a
    // card-pack line with one of them grants packs of that kind.
    static constexpr int kFirstPackIconId = 20;

    // Opened cards per bonus draw among the cards not owned yet.
    static inline int numCardCount = 10;

    static int NumStar();
    static void NumStar(int value);
    // Cards opened since the last bonus draw (0 to 9).
    static int numOpenedCard();
    static void numOpenedCard(int value);

    // The pack kind a card-pack line grants: the kind whose icon the line's
    // sprite-table icon id names, else kind 0.
    static int CardPackId(const DataResource& line);

    // The scene's data manager and interface manager, or null; looking
    // never creates one.
    static DataManager* Data();
    static UIManager* UI();

    // The album's tables of the data manager, or null.
    static const CollectionItemContainerSO* Album();

    // Opens one pack's worth of cards; the cards drawn, in order.
    static std::vector<CollectionCardData> ClaimCard(int numCard, int numNewCard);
    // Owned cards of the topic over its card count (0 for an unknown topic).
    static float CheckProcessTopic(CollectionTopic topic);
    static bool IsDoneTopic(CollectionTopic topic);
    // Owned cards of the topic, and cards of the whole album owned.
    static int OwnedCards(CollectionTopic topic);
    static int OwnedCards();

    // Opens the first unopened pack (kinds 0 to 4) in the pack-opening
    // popup, whose closing opens the next; with none left, offers the
    // completed topics.
    static void CheckCardPackShowPopup();
    // Shows the claim popup of the first completed topic whose prize was not
    // taken; its closing offers the next.
    static void CheckAllTopicShowPopup();
    // Marks the prize of every completed topic as taken, granting nothing.
    static void CheckAllTopicClaim();
};
