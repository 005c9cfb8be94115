// The card album's rules on the player's state: opening packs into cards
// (new cards marked, duplicates paying their stars, every tenth opened card
// drawing one missing card), the season's start and roll-over, the tables
// as the game ships them and as a broken file gives them, and card packs
// granted by rewards landing in the inventory.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/DB_SpriteResourceSO.h"
#include "core/GameEvent.h"
#include "core/ItemCardPackSO.h"
#include "core/ItemObjectContainerSO.h"
#include "economy/CollectionCardManager.h"
#include "economy/CollectionCardUI.h"
#include "economy/CollectionItemContainerSO.h"
#include "economy/NewCollectionPanel.h"
#include "economy/PopupOpenCard.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/GameRes.h"
#include "sdk/LogEvent.h"
#include "tests/support/DataManagerFixture.h"
#include "test_paths.h"

namespace {

using zentrik::sdk::RES_type;

// A small album: cards 0, 1, 2 with 1, 3 and 5 stars, one topic of them.
std::shared_ptr<CollectionItemContainerSO> SmallAlbum(int cards = 3) {
    auto album = std::make_shared<CollectionItemContainerSO>();
    // Card i takes entry i, so the album can have at most three cards.
    const int stars[] = {1, 3, 5};
    CollectionTopicData topic;
    topic.collectionTopic = CollectionTopic::RopeKnots;
    topic.dataResource = DataResource(RES_type::GOLD, 300);
    for (int i = 0; i < cards; ++i) {
        CollectionCardData card;
        // The id equals the position in the table, which lets the tests name cards by plain
        // integers.
        card.collectionCard = static_cast<CollectionCard>(i);
        card.cardName = "Card " + std::to_string(i);
        card.star = stars[i];
        album->collectionCardDatas.push_back(card);
        topic.collectionCards.push_back(card.collectionCard);
    }
    album->collectionTopicDatas.push_back(topic);
    return album;
}

// Base for the album tests. It loads the pack definitions but no album: a test picks its own
// through UseAlbum before it opens packs or rolls the season over.
class CardCollectionTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        // A fixed seed makes the draws repeat from run to run, so a failure can be reproduced.
        engine::Random::InitState(17);
        Data().itemObjectContainer = Vornic::ItemObjectContainerSO::Load("Items/CardPackContainer");
    }

    void UseAlbum(std::shared_ptr<CollectionItemContainerSO> album) { Data().collectionItemContainer = std::move(album); }

    // Called on a state without that card, so the number given is the number held afterwards.
    void Own(int card, int copies) {
        ItemData line(ItemType::Card, card);
        line.quantity = copies;
        Data().ModifyItemData(line);
    }
    int Copies(int card) { return Data().GetItemData(ItemType::Card, card).quantity; }
    int Packs(int id) { return Data().GetItemData(ItemType::CardPack, id).quantity; }
    // Looks at ids 0 to cards - 1, so the caller passes the size of the album in use; a mark on a
    // higher id would go uncounted.
    static int NewMarks(int cards) {
        int marked = 0;
        for (int i = 0; i < cards; ++i) marked += CollectionCardData::IsNewCard(static_cast<CollectionCard>(i)) ? 1 : 0;
        return marked;
    }
};

} // namespace

TEST_F(CardCollectionTest, TheShippedAlbumHoldsEightyOneCardsInNineTopicsAndOpensEveryPack) {
    auto album = CollectionItemContainerSO::Load(CollectionItemContainerSO::kResource);
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->collectionCardDatas.size(), 81u);
    ASSERT_EQ(album->collectionTopicDatas.size(), 9u);
    // One set is shared by the nine topics, so a card listed twice, in the same topic or in two,
    // fails its insert. Nine topics of nine cards then have to give 81 different ids.
    std::set<int> seen;
    for (const CollectionTopicData& topic : album->collectionTopicDatas) {
        EXPECT_EQ(topic.collectionCards.size(), 9u) << topic.collectionTopicName;
        EXPECT_GT(topic.dataResource.amount, 0) << topic.collectionTopicName;
        for (CollectionCard card : topic.collectionCards) EXPECT_TRUE(seen.insert(static_cast<int>(card)).second);
    }
    EXPECT_EQ(seen.size(), 81u);
    for (const CollectionCardData& card : album->collectionCardDatas) {
        EXPECT_FALSE(card.cardName.empty());
        EXPECT_GE(card.star, 1);
    }
    engine::LogCapture log;
    // The check removes packs from the container it is given. Five packs left and no error line
    // together show that none was refused.
    album->RefuseUnopenablePacks(*Data().itemObjectContainer);
    EXPECT_EQ(Data().itemObjectContainer->container.size(), 5u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CardCollectionTest, NumbersTheirFieldsCannotHoldRefuseTheirEntryWithOneLineEach) {
    const std::string previous = engine::Application::dataPath();
    engine::Application::SetDataPath(TEST_FIXTURES_DIR);
    engine::LogCapture log;
    auto album = CollectionItemContainerSO::Load("collection/HugeNumbersAlbum");
    // Restored right after the load and before the first ASSERT: a failing ASSERT leaves the test
    // at once and would keep the fixture path set for whatever runs next.
    engine::Application::SetDataPath(previous);
    ASSERT_NE(album, nullptr);
    // Stars of 1e10, 1e300 and -2^63; a topic's card id of 1e300, a prize of
    // 1e10 gold, an icon id past 16 bits and a resource kind past 32 bits.
    ASSERT_EQ(album->collectionCardDatas.size(), 2u);
    EXPECT_EQ(album->collectionCardDatas[1].star, 3);
    ASSERT_EQ(album->collectionTopicDatas.size(), 1u);
    EXPECT_EQ(album->collectionTopicDatas[0].collectionTopicName, "Kept");
    EXPECT_EQ(album->collectionTopicDatas[0].dataResource.amount, 300);
    // Three star entries and four topic entries are refused, 3 + 4 = 7 lines. A refused entry is
    // dropped whole, while its valid neighbours stay in the album.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 7);
    // The line names the field and the number found, so that the bad entry can be located in the
    // table.
    EXPECT_TRUE(log.Contains("\"star\" holds 10000000000.0"));
    EXPECT_TRUE(log.Contains("\"collectionCards\" holds 1e+300"));
}

TEST_F(CardCollectionTest, BrokenTablesAndUnopenablePacksAreRefusedWithOneLineEach) {
    const std::string previous = engine::Application::dataPath();
    engine::Application::SetDataPath(TEST_FIXTURES_DIR);
    engine::LogCapture log;
    auto album = CollectionItemContainerSO::Load("collection/BadAlbum");
    engine::Application::SetDataPath(previous);
    ASSERT_NE(album, nullptr);
    // Cards past or before the album, a repeated id and a text id; topics
    // past the album and naming cards the album lacks.
    EXPECT_EQ(album->collectionCardDatas.size(), 2u);
    ASSERT_EQ(album->collectionTopicDatas.size(), 1u);
    EXPECT_EQ(album->collectionTopicDatas[0].collectionTopicName, "Kept");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 7);

    // Starts the count again, so that the seven lines above do not mix with the one expected for
    // the absent file.
    log.Clear();
    // An absent table gives null, unlike a table with bad entries, which still gives an album of
    // the good ones.
    EXPECT_EQ(CollectionItemContainerSO::Load("Collection/NoSuchAlbum"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    // Ordinary draws beyond the album's 2 cards, or negative counts, are refused.
    Vornic::ItemObjectContainerSO items;
    auto pack = [&items](int id, int cards, int fresh) {
        auto definition = std::make_shared<Vornic::ItemCardPackSO>();
        definition->ID = id;
        definition->itemType = ItemType::CardPack;
        definition->numCard = cards;
        definition->numNewCard = fresh;
        items.container.push_back(definition);
    };
    // Ordinary draws are the cards less the reserved ones. Packs 0 and 1 need 2 - 0 = 2 and 5 - 3
    // = 2, which two cards can serve; pack 2 needs 3, and pack 3 has a negative count.
    pack(0, 2, 0);
    pack(1, 5, 3);
    pack(2, 3, 0);
    pack(3, -1, 0);
    log.Clear();
    album->RefuseUnopenablePacks(items);
    ASSERT_EQ(items.container.size(), 2u);
    // The packs that pass keep their order in the container.
    EXPECT_EQ(items.container[0]->ID, 0);
    EXPECT_EQ(items.container[1]->ID, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(CardCollectionTest, OpeningPacksMarksNewCardsPaysDuplicatesAndDrawsAMissingCardEveryTenth) {
    struct Case {
        const char* name;
        int albumCards;
        std::vector<int> owned;  // cards held once before the opening
        int openedBefore;
        int numCard;
        // Draws reserved for missing cards. They are part of numCard, not added to it.
        int numNewCard;
        // Opened cards are counted up to ten, then the counter starts over with the remainder.
        // Reserved draws count as well.
        int openedAfter;
        int newMarks;
        std::vector<int> mustDraw;  // cards the opening certainly draws
    };
    // Worked numbers: drawing all three owned cards pays 1 + 3 + 5 = 9 stars. With 9 opened
    // before, one more makes ten, so the counter returns to 0 and that draw must be card 2, the
    // missing one. With five more, 9 + 5 = 14 leaves 4, and the bonus draw is one of the five
    // cards, not a sixth.
    const Case cases[] = {
        {"first copies are new and pay nothing", 3, {}, 0, 3, 0, 3, 3, {0, 1, 2}},
        {"duplicates pay their stars", 3, {0, 1, 2}, 0, 3, 0, 3, 0, {0, 1, 2}},
        {"with every card owned the reserved draws fall back and pay", 3, {0, 1, 2}, 0, 2, 2, 2, 0, {}},
        {"the tenth opened card is drawn among the missing", 3, {0, 1}, 9, 1, 0, 0, 1, {2}},
        {"reserved draws go to the missing card", 3, {0, 2}, 0, 1, 1, 1, 1, {1}},
        {"9 + 5 opened: one bonus draw, 4 counted on", 81, {}, 9, 5, 0, 4, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The prefs are emptied before the relaunch so that the state comes up without the
        // previous case's cards, stars and marks. The pack table and the album are then set again.
        engine::PlayerPrefs::DeleteAll();
        Relaunch();
        Data().itemObjectContainer = Vornic::ItemObjectContainerSO::Load("Items/CardPackContainer");
        UseAlbum(c.albumCards == 81 ? CollectionItemContainerSO::Load(CollectionItemContainerSO::kResource)
                                    : SmallAlbum(c.albumCards));
        for (int card : c.owned) Own(card, 1);
        // Set before the opening, because the counter decides which draw is the tenth.
        CollectionCardManager::numOpenedCard(c.openedBefore);

        const std::vector<CollectionCardData> drawn = CollectionCardManager::ClaimCard(c.numCard, c.numNewCard);
        ASSERT_EQ(static_cast<int>(drawn.size()), c.numCard);
        EXPECT_EQ(CollectionCardManager::numOpenedCard(), c.openedAfter);
        EXPECT_EQ(NewMarks(c.albumCards), c.newMarks);
        // Chance decides which cards come, so the expected stars are added up from the cards
        // actually drawn.
        int paid = 0;
        for (const CollectionCardData& card : drawn) {
            // Looks at ownership before the opening alone. A new card drawn twice in one opening
            // would pay too and is not in this sum; these cases do not produce one, and the next
            // test covers it.
            const bool ownedBefore = std::count(c.owned.begin(), c.owned.end(), static_cast<int>(card.collectionCard)) > 0;
            if (ownedBefore) paid += card.star;
        }
        EXPECT_EQ(CollectionCardManager::NumStar(), paid);
        // The list is a minimum, and it is empty where chance decides.
        for (int card : c.mustDraw)
            EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                                    [card](const CollectionCardData& d) { return static_cast<int>(d.collectionCard) == card; }))
                << "card " << card;
        std::set<int> distinct;
        for (const CollectionCardData& card : drawn) distinct.insert(static_cast<int>(card.collectionCard));
        for (int card : distinct) {
            const int before = std::count(c.owned.begin(), c.owned.end(), card) > 0 ? 1 : 0;
            const int times = static_cast<int>(std::count_if(drawn.begin(), drawn.end(), [card](const CollectionCardData& d) {
                return static_cast<int>(d.collectionCard) == card;
            }));
            // Copies grow by the number of times the card was drawn. An owned card drawn twice
            // goes from 1 to 3, which is why the loop runs over distinct ids.
            EXPECT_EQ(Copies(card), before + times) << "card " << card;
        }
    }
}

TEST_F(CardCollectionTest, ACardDrawnTwiceInOneOpeningIsNewOnceAndADuplicateOnce) {
    // A one-card album of a 1-star card: two reserved draws can only find it twice.
    UseAlbum(SmallAlbum(1));
    // The first reserved draw finds the card missing and marks it new. For the second nothing is
    // missing, so it falls back to the same card, which now counts as a duplicate and pays its 1
    // star.
    const std::vector<CollectionCardData> drawn = CollectionCardManager::ClaimCard(2, 2);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(Copies(0), 2);
    EXPECT_EQ(CollectionCardManager::NumStar(), 1);
    // The mark belongs to the first copy, and the second copy in the same opening does not take it
    // away.
    EXPECT_TRUE(CollectionCardData::IsNewCard(CollectionCard::Card1));

    // The pack-opening popup marks new only a card whose one copy this is.
    engine::GameObject* canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f}).go();
    auto* popup = engine::Instantiate<PopupOpenCard>(PopupOpenCard::Template(), canvas->transform());
    ASSERT_NE(popup, nullptr);
    popup->Show({});
    // Two copies are already held, so this opening brings the card to four and neither cell may
    // carry the mark, although the card's stored mark is still set.
    popup->OpenCard(2, 2);
    EXPECT_FALSE(popup->collectionCardsRow1[0]->imgNew->activeSelf());
    EXPECT_FALSE(popup->collectionCardsRow1[1]->imgNew->activeSelf());
}

TEST_F(CardCollectionTest, ThePackOpeningSplitsItsCardsOverTwoRows) {
    // The full album is needed because the last case makes 8 draws with none reserved, more than
    // the small album could serve.
    UseAlbum(CollectionItemContainerSO::Load(CollectionItemContainerSO::kResource));
    engine::GameObject* canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f}).go();
    auto* popup = engine::Instantiate<PopupOpenCard>(PopupOpenCard::Template(), canvas->transform());
    ASSERT_NE(popup, nullptr);
    // Counts the cells switched on, since a row holds spare cells that stay inactive when fewer
    // cards come.
    auto shown = [](const std::vector<engine::Ref<CollectionCardUI>>& row) {
        return static_cast<int>(std::count_if(row.begin(), row.end(), [](const engine::Ref<CollectionCardUI>& cell) {
            return cell->gameObject()->activeSelf();
        }));
    };
    struct Case {
        int cards, row1, row2;
    };
    // Three cards fit in one row. From four on they are split in half and the top row takes the
    // odd one, so 7 becomes 4 + 3. Going from 3 to 4 also shrinks the top row from three cells to
    // two, so a cell left on from the previous opening would show.
    for (const Case& c : {Case{3, 3, 0}, Case{4, 2, 2}, Case{6, 3, 3}, Case{7, 4, 3}, Case{8, 4, 4}}) {
        popup->Show({});
        popup->OpenCard(c.cards, 0);
        EXPECT_EQ(shown(popup->collectionCardsRow1), c.row1) << c.cards;
        EXPECT_EQ(shown(popup->collectionCardsRow2), c.row2) << c.cards;
        // The list is filled afresh for an opening: the second pass holds 4 cards, not 3 + 4 = 7.
        EXPECT_EQ(static_cast<int>(popup->collectionCardsDataGet.size()), c.cards);
        popup->Hide();
    }
}

TEST_F(CardCollectionTest, TheSeasonStartReadsOneTextFormAndFallsBackWithALine) {
    using engine::DateTime;
    const DateTime firstSeason(2024, 8, 10);
    EXPECT_EQ(NewCollectionPanel::StartDay(), firstSeason);
    // The date goes out in the full form, with zero-padded parts and milliseconds, and the read
    // below must give back the same moment.
    NewCollectionPanel::StartDay(DateTime(2026, 5, 3, 7, 8, 9));
    EXPECT_EQ(engine::PlayerPrefs::GetString(NewCollectionPanel::kKeyStartDay, ""), "2026-05-03 07:08:09.000");
    EXPECT_EQ(NewCollectionPanel::StartDay(), DateTime(2026, 5, 3, 7, 8, 9));
    // Matching the pattern is not enough: month 13 and 30 February have the right shape but name
    // no real day. The last text is a real date with the wrong separators.
    for (const char* bad : {"", "yesterday", "2026-13-01 00:00:00.000", "2026-02-30 00:00:00", "2026/05/03 07:08:09"}) {
        engine::PlayerPrefs::SetString(NewCollectionPanel::kKeyStartDay, bad);
        // A new capture for each text, so that one warning is expected every time instead of a
        // growing total.
        engine::LogCapture log;
        EXPECT_EQ(NewCollectionPanel::StartDay(), firstSeason) << bad;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << bad;
    }
}

TEST_F(CardCollectionTest, TheRollOverClearsTheAlbumAndKeepsStarsCounterAndPacks) {
    UseAlbum(SmallAlbum());
    // The device is at UTC+2; the clock reads 2026-06-01 00:00 UTC, 02:00 there.
    engine::SystemInfo::SetBaseUtcOffsetMs(2 * 3'600'000);
    struct Case {
        const char* name;
        const char* storedStart;
        // Picks the expected side for the card copies, the new mark, the topic prize and the grand
        // prize together: the roll-over clears all four or none.
        bool cleared;
        engine::DateTime startAfter;
    };
    // The start moves on in whole 60-day steps and keeps its time of day. From 10 August 2024, 11
    // x 60 = 660 days lead to 1 June 2026. A start on 2 April at 01:59:59 ends on 1 June at
    // 01:59:59; at 02:00:00 that is one second over and still accepted, while 01:59:58 is two
    // seconds over and rolls.
    const Case cases[] = {
        // From 10 August 2024, the 12th season of 60 days starts on 2026-06-01.
        {"the default season, long over", nullptr, true, engine::DateTime(2026, 6, 1)},
        {"a season still running", "2026-05-01 00:00:00.000", false, engine::DateTime(2026, 5, 1)},
        {"one second past its end is still that season", "2026-04-02 01:59:59.000", false,
         engine::DateTime(2026, 4, 2, 1, 59, 59)},
        {"two seconds past its end rolls over", "2026-04-02 01:59:58.000", true, engine::DateTime(2026, 6, 1, 1, 59, 58)},
        {"an unreadable start is the default season", "no date", true, engine::DateTime(2026, 6, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        Relaunch();
        UseAlbum(SmallAlbum());
        // Null leaves the key absent, which is a different path from a stored text that cannot be
        // read, though both lead to the default season.
        if (c.storedStart) engine::PlayerPrefs::SetString(NewCollectionPanel::kKeyStartDay, c.storedStart);
        Own(0, 2);
        CollectionCardData::SetNewCard(CollectionCard::Card1, true);
        CollectionTopicData::SetGetPrize(CollectionTopic::RopeKnots, true);
        NewCollectionPanel::IS_GET_PRIZE(true);
        // Stars, opened-card counter and packs get values other than zero, so that a roll-over
        // which wrongly reset them would be noticed.
        CollectionCardManager::NumStar(12);
        CollectionCardManager::numOpenedCard(7);
        ItemData packs(ItemType::CardPack, 2);
        packs.quantity = 3;
        Data().ModifyItemData(packs);

        NewCollectionPanel::CheckStartDay();
        EXPECT_EQ(NewCollectionPanel::StartDay(), c.startAfter);
        EXPECT_EQ(Copies(0), c.cleared ? 0 : 2);
        EXPECT_EQ(CollectionCardData::IsNewCard(CollectionCard::Card1), !c.cleared);
        EXPECT_EQ(CollectionTopicData::IsGetPrize(CollectionTopic::RopeKnots), !c.cleared);
        EXPECT_EQ(NewCollectionPanel::IS_GET_PRIZE(), !c.cleared);
        // From here on the expected values are the same whether or not the album was cleared.
        EXPECT_EQ(CollectionCardManager::NumStar(), 12);
        EXPECT_EQ(CollectionCardManager::numOpenedCard(), 7);
        EXPECT_EQ(Packs(2), 3);
    }
    // Returns the device to UTC for later tests. The checks above are all EXPECTs, so this line is
    // reached even when one fails.
    engine::SystemInfo::SetBaseUtcOffsetMs(0);
}

// Every first start rolls the first season over to today's: the album holds
// no marks then, and clearing it writes none.
TEST_F(CardCollectionTest, ClearingAnAlbumWithoutMarksWritesNoMark) {
    UseAlbum(SmallAlbum());
    // With no stored start the first season applies, and it is long over, so the check below has
    // to roll it.
    engine::PlayerPrefs::DeleteAll();
    NewCollectionPanel::CheckStartDay();
    // Proves that the roll-over ran; without it the loop could pass simply because nothing had
    // happened.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(NewCollectionPanel::kKeyStartDay)); // the seasons rolled over
    for (const std::string& key : engine::PlayerPrefs::Keys()) {
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test: npos means the key does not begin with that text.
        EXPECT_EQ(key.rfind("new_card_collection_", 0), std::string::npos) << key;
        EXPECT_EQ(key.rfind("get_prize_collection_", 0), std::string::npos) << key;
        EXPECT_NE(key, NewCollectionPanel::kKeyGetGrandPrize);
    }
}

TEST_F(CardCollectionTest, GrantedCardPacksWaitInTheInventoryByTheirIcon) {
    UseAlbum(SmallAlbum());
    std::shared_ptr<DB_SpriteResourceSO> table = DB_SpriteResourceSO::Load("DB_SpriteResourceSO");
    ASSERT_NE(table, nullptr);
    table->Initialize();
    // The static pointer does not own the table. The local shared pointer keeps it alive, and the
    // last line of the test clears the static one before the table can go.
    DB_SpriteResourceSO::instance = table.get();
    DataResource plain(RES_type::CARD_PACK, 2);
    DataResource gold(RES_type::CARD_PACK, 1);
    // The icon tells which pack is meant: three past the first pack icon is pack 3. The plain
    // line, whose icon is not set, lands in pack 0.
    gold._idIcon = static_cast<std::int16_t>(CollectionCardManager::kFirstPackIconId + 3);
    // Both lines travel in one event and must be booked separately, each to its own pack.
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "", {plain, gold});
    EXPECT_EQ(Packs(0), 2);
    EXPECT_EQ(Packs(3), 1);
    // Taking 5 from the 2 held stops at 0 instead of going negative.
    DataResource spend(RES_type::CARD_PACK, -5);
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::use, "", {spend});
    EXPECT_EQ(Packs(0), 0);
    DB_SpriteResourceSO::instance = nullptr;
}
