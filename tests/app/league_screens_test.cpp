// The league views on a canvas of their own (nothing in the game opens
// them): the order panel with its tiers, claimed ticks and progress bar, the
// congratulation's medal and its one-shot hide action, the XCup popup whose
// chest idles, opens (showing the x2 mark) and idles open, and the ranking's
// menu button with its end-of-league notice. Each is drawn and its pixels
// checked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppScreens.h"
#include "core/DataUserManager.h"
#include "core/MutilLanguage.h"
#include "core/Observer.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpritePalette.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "online/DataLeagues.h"
#include "online/DataUser.h"
#include "online/LeagueLook.h"
#include "online/RankingCongratulationJoinTopLeagues.h"
#include "online/RankingGlobalPanel.h"
#include "online/RankingMainBtn.h"
#include "online/RankingManager.h"
#include "online/RankingOrderPanel.h"
#include "online/UIRankUser.h"
#include "online/UIRanking.h"
#include "online/UIRankingReceiveXCup.h"
#include "ui/GameLook.h"

namespace {

using app_test::kFrame;

// Canvas units of the 1080 x 1920 reference screen to pixels of the test's
// 270 x 480 screen.
constexpr int Px(float units) { return static_cast<int>(units / 4.0f); }

class LeagueScreensTest : public app_test::AppScreens {
protected:
    void SetUp() override {
        AppScreens::SetUp();
        canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f}, 0.0f).go();
    }

    // The pictures of the frame just drawn whose names begin with stem.
    std::vector<std::string> Drawn(const std::string& stem) const {
        std::vector<std::string> names;
        const engine::DrawList& list = renderer_->drawList();
        for (const engine::DrawCommand& command : list.commands())
            if (command.shape == engine::DrawShape::Picture && list.picture(command.first).name.starts_with(stem))
                names.push_back(list.picture(command.first).name);
        return names;
    }

    static std::string Playing(const engine::SkeletonGraphic& chest) {
        const engine::AnimationState::EntryPtr entry =
            const_cast<engine::SkeletonGraphic&>(chest).AnimationState().GetCurrent(0);
        return entry ? entry->AnimationName() + (entry->loop ? " loop" : " once") : std::string();
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(LeagueScreensTest, TheOrderPanelLightsTheReachedTiersTicksTheClaimedGiftsAndRunsItsBar) {
    RankingOrderPanel* panel = RankingOrderPanel::Build(canvas->transform());
    ASSERT_EQ(panel->groupRank.size(), 6u) << "Bronze to Diamond";
    for (const GroupOrderRank& group : panel->groupRank)
        for (const engine::Sprite& sprite : {group.spBgTitle, group.spBgCup, group.spTextTitle})
            EXPECT_TRUE(engine::LookOfSprite(sprite.name).drawn) << sprite.name;
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "hidden until shown";

    const std::vector<DataClaimGiftLeagues> claims = {{ELeaguesRank::Bronze, 1}, {ELeaguesRank::Silver, 0}};
    panel->Show();
    panel->Initialied(nullptr, ELeaguesRank::Silver, ELeaguesRank::Gold, &claims);
    EXPECT_EQ(panel->imgTitleLeagues->sprite().name, "league_emblem_gold");
    EXPECT_EQ(panel->imgBgTitle->sprite().name, "league_plate_gold");
    for (const auto& cup : panel->imgCup) EXPECT_EQ(cup->sprite().name, "league_cup_gold");
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const GroupOrderRank& group = panel->groupRank[static_cast<std::size_t>(i)];
        EXPECT_EQ(group.txtActive->gameObject()->activeSelf(), i <= 2) << "lit up to the current tier";
        EXPECT_EQ(group.objTick->activeSelf(), i == 0) << "only Bronze's gift is claimed";
        EXPECT_EQ(group.objGift->activeSelf(), i != 0);
        EXPECT_EQ(group.objActive2->activeSelf(), i == 2) << "the player's tier is marked";
    }
    // The bar runs from the previous tier (1 of 6) to the current (2 of 6) in 1 s.
    Frames(30);
    EXPECT_GT(panel->imgProgress->fillAmount(), 1.0f / 6.0f + 0.01f);
    EXPECT_LT(panel->imgProgress->fillAmount(), 2.0f / 6.0f - 0.01f);
    EXPECT_TRUE(panel->groupRank[2u].objActive->activeSelf()) << "the reached tier glows";
    Frames(40);
    EXPECT_NEAR(panel->imgProgress->fillAmount(), 2.0f / 6.0f, 1e-4f);

    ASSERT_TRUE(std::filesystem::exists(Shot("league_order_panel")));
    // The bar (x 200, from 1450 up) is gold up to a third of its 790 units,
    // dark above; the gold tier's cup stands in the title row.
    EXPECT_TRUE(app_test::Near(Pixel(Px(200), Px(1400)), league_look::Colour(GameLook::kAccent), 12))
        << app_test::Describe(Pixel(Px(200), Px(1400)));
    EXPECT_TRUE(app_test::Near(Pixel(Px(200), Px(800)), league_look::Colour(GameLook::kPanelEdge), 12))
        << app_test::Describe(Pixel(Px(200), Px(800)));
    EXPECT_EQ(Drawn("league_cup_gold").size(), 4u) << "the three cups of the title and the Gold line's";

    // A tier past the groups shows the last one; no claims tick nothing.
    panel->Initialied(nullptr, ELeaguesRank::Diamond, static_cast<ELeaguesRank>(9), nullptr);
    EXPECT_EQ(panel->imgTitleLeagues->sprite().name, "league_emblem_diamond");
    for (const GroupOrderRank& group : panel->groupRank) EXPECT_FALSE(group.objTick->activeSelf());
    ASSERT_TRUE(engine::ui::Click(panel->btnContinue->gameObject(), kFrame));
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "continue hides the panel";
}

TEST_F(LeagueScreensTest, TheCongratulationShowsThePlacesMedalAndRunsItsHideActionOnce) {
    RankingCongratulationJoinTopLeagues* view = RankingCongratulationJoinTopLeagues::Build(canvas->transform());
    ASSERT_EQ(view->spRank.size(), 3u);
    const DataLeagues record;
    struct Case {
        int position;
        const char* medal;
    };
    for (const Case& c : {Case{0, "icon_rank_1"}, Case{1, "icon_rank_2"}, Case{7, "icon_rank_3"}, Case{-2, "icon_rank_1"}}) {
        view->Show(record, c.position);
        EXPECT_TRUE(view->gameObject()->activeSelf());
        EXPECT_EQ(view->imgRank->sprite().name, c.medal) << c.position;
    }
    view->Show(record, 1);
    Frames(2);
    ASSERT_TRUE(std::filesystem::exists(Shot("league_congratulation")));
    EXPECT_EQ(Drawn("icon_rank_"), std::vector<std::string>{"icon_rank_2"});
    // The medal covers the middle of the body, in colours of its own.
    const SDL_Color middle = Pixel(Px(540), Px(1000));
    EXPECT_FALSE(app_test::Near(middle, league_look::Colour(GameLook::kPanel), 20)) << app_test::Describe(middle);

    int hidden = 0;
    view->OnHide = [&hidden] { ++hidden; };
    ASSERT_TRUE(engine::ui::Click(view->btnClose->gameObject(), kFrame));
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(hidden, 1);
    view->Show(record, 0);
    Frames(1);
    ASSERT_TRUE(engine::ui::Click(view->btnClose->gameObject(), kFrame));
    EXPECT_EQ(hidden, 1) << "the action was cleared after it ran";
}

TEST_F(LeagueScreensTest, TheXCupChestIdlesOpensWithTheX2MarkAndIdlesOpen) {
    engine::Ref<UIRankingReceiveXCup> popup(
        engine::Instantiate<UIRankingReceiveXCup>(UIRankingReceiveXCup::Template(), canvas->transform()));
    ASSERT_TRUE(popup);
    // Kept, to be shown again.
    popup->isCache = true;
    engine::SkeletonGraphic* chest = popup->visualChest->skeleton.get();
    ASSERT_NE(chest, nullptr);
    popup->Show({});
    EXPECT_EQ(Playing(*chest), "Idle loop");
    EXPECT_FALSE(popup->objX2Leagues->activeSelf());
    EXPECT_FALSE(popup->fxOpenchest->activeSelf());
    Frames(138);  // 2.3 s
    EXPECT_EQ(Playing(*chest), "Idle loop") << "the chest waits 2.4 s";
    EXPECT_FALSE(popup->objX2Leagues->activeSelf());
    Frames(12);
    EXPECT_EQ(Playing(*chest), "Open once");
    EXPECT_TRUE(popup->objX2Leagues->activeSelf()) << "the opening shows the x2 mark";
    EXPECT_TRUE(popup->fxOpenchest->activeSelf());

    // Half way through the opening: its third frame and the red x2 mark
    // (a disc of 70 units at (720, 780), its text across the middle).
    Frames(27);
    ASSERT_TRUE(std::filesystem::exists(Shot("league_xcup")));
    EXPECT_EQ(Drawn("xcup_chest"), std::vector<std::string>{"xcup_chest_Open_2"});
    const SDL_Color mark = Pixel(Px(720), Px(835));
    EXPECT_GT(mark.r, mark.g + 60) << app_test::Describe(mark);
    EXPECT_GT(mark.r, mark.b + 60) << app_test::Describe(mark);

    Frames(40);
    EXPECT_EQ(Playing(*chest), "Idle_open loop");
    Frames(2);
    Shot("league_xcup_open");
    EXPECT_EQ(Drawn("xcup_chest_Idle_open_").size(), 1u);

    // Shown again, the chest starts over; hidden, its waits end with it.
    popup->Hide();
    popup->Show({});
    EXPECT_EQ(Playing(*chest), "Idle loop");
    EXPECT_FALSE(popup->objX2Leagues->activeSelf());
    popup->Hide();
    Frames(180);
    EXPECT_EQ(Playing(*chest), "Idle loop") << "no opening behind a hidden popup";
}

TEST_F(LeagueScreensTest, TheMenuButtonOpensTheRankingAndShowsTheEndOfLeagueNotice) {
    MutilLanguage::Instance().initRes();
    auto* users = engine::GameObject::Create("DataUserManager")->AddComponent<master::DataUserManager>();
    users->dataUser = std::make_shared<DataUser>();
    users->dataUser->player_uuid = "me";
    users->dataUser->name = "Me";
    auto* manager = engine::GameObject::Create("RankingManager")->AddComponent<RankingManager>();
    engine::ui::Node page(canvas, "Page");
    page.Stretch();
    UIRanking* ranking = UIRanking::Build(page);
    ranking->manager = manager;
    ranking->rankGlobal->gameObject()->SetActive(false);
    RankingMainBtn* button = RankingMainBtn::Build(canvas->transform(), ranking);
    Frames(2);
    EXPECT_FALSE(button->noti->activeSelf()) << "no league has ended";

    ASSERT_TRUE(engine::ui::Click(button->btn->gameObject(), kFrame));
    Frames(2);
    EXPECT_TRUE(ranking->rankGlobal->gameObject()->activeSelf()) << "the button opens the global ranking";
    EXPECT_EQ(ranking->rankGlobal->myRank->txtName->text(), UIRankUser::kPlayerName);
    ranking->rankGlobal->gameObject()->SetActive(false);

    master::Observer::Notify(master::ObserverName::end_leagues, true, true);
    EXPECT_TRUE(button->noti->activeSelf());
    EXPECT_EQ(button->textNoti->text(), "The league has ended! Come and see your results.");
    Frames(1);
    ASSERT_TRUE(std::filesystem::exists(Shot("league_menu_button")));
    // The notice's red plate beside the button (from 200 to 720 units from
    // the left, 150 high at mid-height), below its text.
    const SDL_Color plate = Pixel(Px(215), Px(1025));
    EXPECT_TRUE(app_test::Near(plate, league_look::Colour(GameLook::kWarning), 16)) << app_test::Describe(plate);

    // Asked to go, the notice stays 4 s; a second ask starts no second wait.
    button->HideNoti();
    Frames(120);
    button->HideNoti();
    Frames(114);
    EXPECT_TRUE(button->noti->activeSelf()) << "3.9 s";
    Frames(12);
    EXPECT_FALSE(button->noti->activeSelf()) << "4.1 s";
    EXPECT_FALSE(button->hideNoti);

    master::Observer::Notify(master::ObserverName::end_leagues, true, true);
    EXPECT_TRUE(button->noti->activeSelf());
    master::Observer::Notify(master::ObserverName::end_leagues, false, true);
    EXPECT_FALSE(button->noti->activeSelf()) << "a claimed season takes the notice away";

    // Disabled, the button hears the channel no more.
    const std::size_t listening =
        master::Observer::getReactiveProperty(master::ObserverName::end_leagues).SubscriberCount();
    button->gameObject()->SetActive(false);
    EXPECT_EQ(master::Observer::getReactiveProperty(master::ObserverName::end_leagues).SubscriberCount(), listening - 1);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(master::Observer::getReactiveProperty(master::ObserverName::end_leagues).SubscriberCount(), listening);
}

} // namespace
