// Reward entry views and the reward list: amount texts by kind, which views
// draw which kinds, reuse of entries, hidden kinds and the staggered reveal.

#include "ui/ListResUI.h"
#include "ui/ResGeneralUI.h"
#include "ui/ResUI.h"
#include "ui/ResUIImp.h"
#include "ui/VisualResGeneral.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/RewardVisualClaim.h"
#include "economy/VisualClaimBase.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "tests/game/ui/UiGameFixture.h"

using zentrik::sdk::RES_type;

namespace {

class RewardListTest : public UiGameTest {
protected:
    // A template entry: a ResUI whose claim item has one default drawing.
    static engine::Prefab EntryTemplate() {
        return {"ResEntry", [](engine::Transform* parent) {
                    auto root = engine::ui::Node(parent, "ResEntry").Rect({0.5f, 0.5f}, {100.0f, 100.0f});
                    auto* entry = root.go()->AddComponent<ResUI>();
                    // The claim item gets a default drawing and none for a particular kind, so any
                    // kind of line falls back to that one drawing.
                    auto* claim = root.go()->AddComponent<RewardVisualClaim>();
                    auto drawing = engine::ui::Node(root, "Default").Stretch();
                    auto* visual = drawing.go()->AddComponent<VisualClaimBase>();
                    visual->icon = engine::ui::Node(drawing, "Icon").Stretch().Image().image();
                    claim->visualDefault = visual;
                    entry->rewardVisualClaim = claim;
                    return root.go();
                }};
    }

    ListResUI* List() {
        auto* list = engine::ui::Node(canvas, "List").Stretch().go()->AddComponent<ListResUI>();
        list->resPf = EntryTemplate();
        return list;
    }

    // Gives one flag for each entry in the pool, in order. Entries left over from a longer list
    // are included, so the result can be longer than the items last passed in.
    static std::vector<bool> Shown(const ListResUI& list) {
        std::vector<bool> out;
        for (const auto& e : list.ListRes()) out.push_back(e->gameObject()->activeSelf());
        return out;
    }
};

TEST_F(RewardListTest, AmountTextsByKind) {
    struct Row {
        RES_type type;
        int amount;
        const char* text;
    };
    // Gold is shortened from 10,000 on, and keeps one decimal when there is one: 12,500 is 12.5k,
    // while 9,999 stays whole. Tickets get an "x" in front. Heart amounts are seconds, split into
    // days, hours, minutes and seconds with the zero parts left out: 90,061 = 86,400 + 3,600 + 60
    // + 1 gives 1d:1h:1m:1s, and 86,400 gives only 1d. Zero seconds leave the text empty.
    const Row rows[] = {
        {RES_type::GOLD, 10'000, "10k"}, {RES_type::GOLD, 9'999, "9999"},  {RES_type::GOLD, 12'500, "12.5k"},
        {RES_type::Ticket, 3, "x3"},     {RES_type::Heart, 5'400, "1h:30m"}, {RES_type::Heart, 90'061, "1d:1h:1m:1s"},
        {RES_type::Heart, 0, ""},        {RES_type::Heart, 86'400, "1d"},   {RES_type::Heart, 59, "59s"},
    };
    for (const Row& r : rows) EXPECT_EQ(ResUIImp::AmountText(r.type, r.amount), r.text) << r.amount;

    auto node = engine::ui::Node(canvas, "Imp");
    auto* imp = node.go()->AddComponent<ResUIImp>();
    imp->textValue = engine::ui::Node(node, "Text").Text("").text();
    imp->icon = engine::ui::Node(node, "Icon").Image().image();
    DataResource line(RES_type::Ticket, 3);
    line.icon(engine::Sprite("ticket"));
    bool ran = false;
    // Here the action runs inside Init itself, as the check below comes before any frame or tap.
    // ResGeneralUI differs: it keeps its action for the tap.
    imp->Init(line, [&] { ran = true; });
    EXPECT_EQ(imp->textValue->text(), "x3");
    EXPECT_EQ(imp->icon->sprite().name, "ticket");
    EXPECT_TRUE(ran);
    EXPECT_EQ(imp->GetData().amount, 3);
    // Writes the bare number, without the "x" that Init put before the amount of the same kind,
    // and so suits a running count.
    imp->VisualTextAmount(42);
    EXPECT_EQ(imp->textValue->text(), "42");
}

TEST_F(RewardListTest, GeneralViewDrawsMostKindsWithPrefixAndSuffix) {
    auto node = engine::ui::Node(canvas, "General");
    auto* view = node.go()->AddComponent<ResGeneralUI>();
    auto* visual = node.go()->AddComponent<VisualResGeneral>();
    visual->icon = engine::ui::Node(node, "Icon").Image().image();
    view->visual = visual;
    view->txtValue = engine::ui::Node(node, "Text").Text("").text();
    // Prefix and suffix are fields of the view and are put around the amount, so 250 reads
    // "x250!".
    view->xValue = "x";
    view->endValue = "!";

    DataResource gold(RES_type::GOLD, 250);
    gold.icon(engine::Sprite("coin_pile"));
    int taps = 0;
    view->Init(gold, [&] { ++taps; });
    EXPECT_EQ(view->txtValue->text(), "x250!");
    EXPECT_EQ(view->Icon()->sprite().name, "coin_pile") << "the line's own sprite comes first";
    // The action given to Init is stored and runs only now; one call gives one tap.
    view->OnClickRes();
    EXPECT_EQ(taps, 1);
    // An amount below 1 clears the whole text, prefix and suffix included, so no lone "x!" stays
    // on screen.
    view->VisualTextAmount(0);
    EXPECT_EQ(view->txtValue->text(), "") << "nothing below 1";

    // These four kinds are refused by the general view. UnlimitedHeart is accepted although Heart
    // is not, so the two heart kinds must be kept apart.
    for (RES_type t : {RES_type::Heart, RES_type::ROPE, RES_type::PIN, RES_type::CARD_PACK})
        EXPECT_FALSE(view->CanVisual(DataResource(t, 1))) << static_cast<int>(t);
    for (RES_type t : {RES_type::GOLD, RES_type::Ticket, RES_type::UnlimitedHeart})
        EXPECT_TRUE(view->CanVisual(DataResource(t, 1))) << static_cast<int>(t);

    // Set up once, on the first showing.
    node.go()->SetActive(false);
    // One call does both the setup and the activation, on an object that was inactive before it.
    view->Show();
    EXPECT_TRUE(view->isSetup);
    EXPECT_TRUE(node.go()->activeSelf());
    view->Hide();
    EXPECT_FALSE(node.go()->activeSelf());
}

TEST_F(RewardListTest, EntryDrawsThroughItsClaimItem) {
    engine::GameObject* root = engine::Instantiate(EntryTemplate(), canvas->transform());
    auto* entry = root->GetComponent<ResUI>();
    EXPECT_EQ(entry->GetVisual(), nullptr) << "no drawing before a line";
    // A null line is ignored: no drawing is chosen and the entry stays as it was.
    entry->Init(nullptr);
    EXPECT_EQ(entry->GetVisual(), nullptr) << "a missing line changes nothing";
    DataResource line(RES_type::Ticket, 4);
    // The entry is given a pointer, and its data member holds the amount afterwards. The drawing
    // chosen is the default one and Init also switches it on.
    entry->Init(&line);
    EXPECT_EQ(entry->data.amount, 4);
    EXPECT_EQ(entry->GetVisual(), entry->rewardVisualClaim->visualDefault.get());
    EXPECT_TRUE(entry->GetVisual()->gameObject()->activeSelf());
}

TEST_F(RewardListTest, OnlyKindsShownAreRevealedInRealTime) {
    ListResUI* list = List();
    // The filter does not shorten the list: every item gets an entry at its own index, and those
    // of other kinds stay hidden.
    list->onlyType = {RES_type::GOLD};
    const std::vector<DataResource> items{{RES_type::Ticket, 1}, {RES_type::GOLD, 10}, {RES_type::Heart, 60},
                                          {RES_type::GOLD, 20}, {RES_type::Ticket, 2}};
    // With game time stopped, a reveal driven by scaled time would never come. The scale is
    // static, so it is set back to 1 at the end of the test.
    engine::Time::set_timeScale(0.0f); // the reveal runs on real time
    list->Init(items, true);
    ASSERT_EQ(list->ListRes().size(), 5u);
    // Only the two gold entries wait for a reveal. Their delays count shown entries and not
    // indices, so the gold at index 3 follows at 0.15 s, not at 0.45 s.
    EXPECT_EQ(list->listAnimRes.size(), 2u);
    // New entries start hidden, and even the first reveal needs a frame, though its delay is 0.
    EXPECT_EQ(Shown(*list), (std::vector<bool>{false, false, false, false, false}));
    Frames(1);
    EXPECT_EQ(Shown(*list), (std::vector<bool>{false, true, false, false, false})) << "the first at 0 s";
    EXPECT_EQ(list->ListRes()[1]->data.amount, 10);
    Frames(2); // 0.15 s
    EXPECT_EQ(Shown(*list), (std::vector<bool>{false, true, false, true, false})) << "the second at 0.15 s";
    engine::Time::set_timeScale(1.0f);
}

TEST_F(RewardListTest, ANewInitCancelsThePendingReveals) {
    ListResUI* list = List();
    const std::vector<DataResource> four(4, DataResource(RES_type::GOLD, 5));
    list->Init(four, true);
    // At 0.1 s the second reveal, due at 0.15 s, is still pending, and so are the third and
    // fourth. They are what the next Init has to cancel.
    Frames(2); // 0.1 s: only the first has appeared
    EXPECT_EQ(Shown(*list), (std::vector<bool>{true, false, false, false}));
    list->ignoreType = {RES_type::Ticket};
    // Two items meet a pool of four entries. Entry 0 gets the ignored ticket and is hidden, entry
    // 1 shows the gold, and entries 2 and 3 have no item.
    list->Init({{RES_type::Ticket, 1}, {RES_type::GOLD, 7}});
    // One second is well past the last old reveal at 0.45 s, so one that was not cancelled would
    // have shown entry 2 or 3.
    Frames(20);
    EXPECT_EQ(list->ListRes().size(), 4u) << "entries are reused in order";
    EXPECT_EQ(Shown(*list), (std::vector<bool>{false, true, false, false}))
        << "ignored kind hidden, entries past the items hidden, the old reveals never ran";

    // Disabling the list cancels pending reveals too.
    list->Init(four, true);
    // Lets the first reveal run and stops before the second. Entry 1 was already active from the
    // Init before, and an animated Init does not switch it off, so it still reads as shown after
    // its reveal is cancelled. Entries 2 and 3 were hidden and remain so.
    Frames(1);
    list->gameObject()->SetActive(false);
    // Enabling the list again does not restart the cancelled reveals.
    list->gameObject()->SetActive(true);
    Frames(20);
    EXPECT_EQ(Shown(*list), (std::vector<bool>{true, true, false, false}))
        << "the first appeared, the second kept its state, the others were cancelled";
}

TEST_F(RewardListTest, NothingToShowHidesTheHolder) {
    ListResUI* list = List();
    // With this flag the list switches its own object off when no entry is shown. That covers both
    // an empty item list and items that are all filtered out.
    list->isOffOnNotData = true;
    list->Init({{RES_type::GOLD, 1}});
    EXPECT_TRUE(list->gameObject()->activeSelf());
    list->onlyType = {RES_type::Ticket};
    list->Init({{RES_type::GOLD, 1}});
    EXPECT_FALSE(list->gameObject()->activeSelf()) << "no entry shown";
    // Switched on by hand first, so that the next check can only pass if the empty Init switches
    // the list off again.
    list->gameObject()->SetActive(true);
    list->Init({});
    EXPECT_FALSE(list->gameObject()->activeSelf());
    // The entry made by the first Init stays in the pool, hidden, and is not destroyed.
    EXPECT_EQ(Shown(*list), (std::vector<bool>{false}));
}

} // namespace

#include "engine/ui/GridLayoutGroup.h"
#include "ui/NoticeTextGroupRes.h"

namespace {

// The fixture of the list tests is used only for its canvas and language setup; no list takes
// part.
TEST_F(RewardListTest, NoticeAboveTheGridOnlyForAKey) {
    MutilLanguage::Instance().dicStringCurr = {{"_win_x", "Win {0} more"}};
    auto root = engine::ui::Node(canvas, "Notice");
    auto* notice = root.go()->AddComponent<NoticeTextGroupRes>();
    // The fractional height shows how the padding is made: 64.6 is cut to 64, not rounded to 65.
    notice->txtMove = engine::ui::Node(root, "Text").Rect({0.5f, 1.0f}, {600.0f, 64.6f}).Text("").text();
    notice->gridLayoutGroup =
        engine::ui::Node(root, "Grid").With<engine::GridLayoutGroup>().Get<engine::GridLayoutGroup>();

    // The first argument is a language key and the last fills the {0} in the translated text.
    notice->SetNotice("_win_x", "", "3");
    EXPECT_EQ(notice->txtMove->text(), "Win 3 more");
    EXPECT_TRUE(notice->txtMove->gameObject()->activeSelf());
    EXPECT_EQ(notice->gridLayoutGroup->padding().top, 64) << "the text's height in whole units";

    // Without a key the plain words are still written, but the text object is hidden, so the grid
    // gets the small top padding of 20 in place of the text's height.
    notice->SetNotice("", "plain words", "");
    EXPECT_EQ(notice->txtMove->text(), "plain words");
    EXPECT_FALSE(notice->txtMove->gameObject()->activeSelf());
    EXPECT_EQ(notice->gridLayoutGroup->padding().top, 20);
}

} // namespace
