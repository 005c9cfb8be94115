// The whole app's ranking tab, reached by taps: without a ranking server it
// shows a generated top 100 (levels 6000 to 6999) on a podium and a list,
// and the player's fixed row with the same rank at every opening and after
// a restart; with a loopback ranking server, the list it sends is shown at
// the next opening with the player placed by level.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "core/ItemObjectContainerSO.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/Find.h"
#include "engine/device/Screen.h"
#include "engine/net/HttpClient.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/RankPanel.h"
#include "online/DataUser.h"
#include "online/RankingAPI.h"
#include "online/RankingGlobalPanel.h"
#include "online/RankingManager.h"
#include "online/UIRankUser.h"
#include "online/UIRanking.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/app_world.h"

namespace {

constexpr int kRankPage = 5;

class RankingTabRoadTest : public AppWorld {
protected:
    void TearDown() override {
        StopApp();
        RankingAPI::ResetClient();
        RankingAPI::baseUrl.clear();
    }

    // Taps the ranking tab of the menu; its panel once the page has settled.
    RankingGlobalPanel* OpenRankTab(MainScreenUI* menu) {
        engine::Transform* tab = menu->gameObject()->transform()->Find("TabBar/Tab_Rank");
        if (!tab || !engine::ui::Click(tab->gameObject(), kDt)) {
            ADD_FAILURE() << "the ranking tab was not tapped";
            Shot("ranking_tab_not_tapped");
            return nullptr;
        }
        if (!engine_.RunUntil([menu] { return menu->currentIndex == kRankPage; }, 120, kDt)) {
            ADD_FAILURE() << "the ranking page did not come";
            return nullptr;
        }
        engine_.RunFrames(40, kDt);
        RankPanel* page = menu->GetMenuTabPanel<RankPanel>();
        return page && page->ranking ? page->ranking->rankGlobal.get() : nullptr;
    }
    void TapHome(MainScreenUI* menu) {
        ASSERT_TRUE(engine::ui::Click(menu->gameObject()->transform()->Find("TabBar/Tab_Home")->gameObject(), kDt));
        ASSERT_TRUE(engine_.RunUntil([menu] { return menu->currentIndex == MainScreenUI::kHomePanel; }, 120, kDt));
    }
    static int RankOf(UIRankUser* row) { return std::stoi(row->txtRank()->text()); }

    // The colour of the frame at a point of the row: fraction (0..1) of its
    // width from the left, at half its height.
    static SDL_Color RowPixel(const engine::SdlRenderer& renderer, UIRankUser* row, float across) {
        const auto corners = engine::RectTransformOf(row)->GetWorldCorners();
        const glm::vec2 low = engine::RectTransformUtility::WorldToScreenPoint(corners[0]);
        const glm::vec2 high = engine::RectTransformUtility::WorldToScreenPoint(corners[2]);
        const float x = low.x + (high.x - low.x) * across;
        const float y = (low.y + high.y) * 0.5f;
        return renderer.PixelAt(static_cast<int>(x), engine::Screen::height() - static_cast<int>(y));
    }
};

TEST_F(RankingTabRoadTest, WithoutAServerTheTabShowsAGeneratedTopAndTheSameRankEveryTime) {
    ReturningPlayer(7);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    RankingGlobalPanel* panel = OpenRankTab(menu);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject()->activeInHierarchy());

    // The podium: the three first generated players, in level order.
    ASSERT_EQ(panel->userRankTop.size(), 3u);
    std::vector<std::string> podium;
    int previous = 7000;
    for (int i = 0; i < 3; ++i) {
        UIRankUser* top = panel->userRankTop[static_cast<std::size_t>(i)].get();
        ASSERT_TRUE(top->gameObject()->activeInHierarchy());
        const int level = std::stoi(top->txtLevel->text());
        EXPECT_GE(level, 6000);
        EXPECT_LE(level, previous);
        previous = level;
        EXPECT_EQ(RankOf(top), i + 1);
        EXPECT_NE(top->txtName->text(), "You");
        podium.push_back(top->txtName->text());
    }
    // The rest in the recycling list, which starts at place 4.
    EXPECT_EQ(panel->scroll->TotalCount, 97);
    ASSERT_FALSE(panel->scroll->PooledItems().empty());
    EXPECT_EQ(RankOf(dynamic_cast<UIRankUser*>(panel->scroll->PooledItems().front().get())), 4);
    // The player's fixed row: "You", the equipped avatar and a rank of its own.
    UIRankUser* mine = panel->myRank.get();
    EXPECT_EQ(mine->txtName->text(), "You");
    const int rank = RankOf(mine);
    EXPECT_GE(rank, 5000);
    EXPECT_LE(rank, 99998);
    const DataManager* data = engine::FindObjectOfType<DataManager>();
    ASSERT_NE(data, nullptr);
    const int avatar = DataManager::GET_ID_ITEM_USING(ItemType::Avatar, 1);
    EXPECT_EQ(mine->imgAvatar->sprite().name, data->avatarContainer->GetItemObject(avatar, ItemType::Avatar)->icon.name);
    EXPECT_TRUE(master::SaveLoadUtil::Exists("file_data_rank_global.asety")) << "the generated list is kept";
    // Each generated player shows the avatar it drew, not the first of the table.
    RankingManager* manager = GameManager::Instance()->GetManagerComponent<RankingManager>();
    ASSERT_NE(manager, nullptr);
    const auto stored = manager->GetRankingGlobal();
    ASSERT_TRUE(stored && stored->top_100.size() == 100u);
    std::set<std::string> shown;
    for (std::size_t i = 0; i < 3; ++i) {
        const int drawn = stored->top_100[i]->Get<std::int32_t>("avatar_id");
        EXPECT_EQ(panel->userRankTop[i]->imgAvatar->sprite().name,
                  data->avatarContainer->GetItemObject(drawn, ItemType::Avatar)->icon.name);
        shown.insert(panel->userRankTop[i]->imgAvatar->sprite().name);
    }
    for (const auto& row : panel->scroll->PooledItems())
        if (auto* user = dynamic_cast<UIRankUser*>(row.get()); user && user->gameObject()->activeInHierarchy())
            shown.insert(user->imgAvatar->sprite().name);
    EXPECT_GT(shown.size(), 1u) << "the rows show the avatars drawn for them";

    // As the player sees it: the gold first place, the green row of the player.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlRenderer renderer;
    renderer.Render(engine_.sceneManager());
    // The picture is kept where APP_SCREENS_KEEP names a folder.
    Shot("ranking_tab");
    const SDL_Color gold = RowPixel(renderer, panel->userRankTop[0].get(), 0.99f);
    EXPECT_NEAR(gold.r, 242, 6);
    EXPECT_NEAR(gold.g, 189, 6);
    EXPECT_NEAR(gold.b, 51, 6);
    const SDL_Color green = RowPixel(renderer, mine, 0.99f);
    EXPECT_NEAR(green.r, 51, 6);
    EXPECT_NEAR(green.g, 158, 6);
    EXPECT_NEAR(green.b, 92, 6);
    const SDL_Color row = RowPixel(renderer, dynamic_cast<UIRankUser*>(panel->scroll->PooledItems().front().get()), 0.99f);
    EXPECT_NEAR(row.r, 41, 6);
    EXPECT_NEAR(row.g, 64, 6);
    EXPECT_NEAR(row.b, 107, 6);

    // The list scrolls under the finger; its rows are reused further down.
    engine::GameObject* list = panel->scroll->scrollRect->gameObject();
    engine::ui::Drag(list, {0.0f, 700.0f}, 10, kDt);
    engine_.RunFrames(30, kDt);
    int lowest = 1000;
    for (const auto& item : panel->scroll->PooledItems()) lowest = std::min(lowest, RankOf(dynamic_cast<UIRankUser*>(item.get())));
    EXPECT_GT(lowest, 4);

    // Another tab and back: the same rank.
    TapHome(menu);
    panel = OpenRankTab(menu);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(RankOf(panel->myRank.get()), rank);

    // A restart: the kept list and the same rank.
    StopApp();
    menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    panel = OpenRankTab(menu);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(RankOf(panel->myRank.get()), rank);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(panel->userRankTop[static_cast<std::size_t>(i)]->txtName->text(), podium[static_cast<std::size_t>(i)]);
}

TEST_F(RankingTabRoadTest, TheServersListShowsAtTheNextOpeningWithThePlayerPlacedByLevel) {
    testnet::RecordingHttpsServer server;
    std::string list;
    for (int i = 0; i < 100; ++i)
        list += (i ? "," : "") + std::string(R"({"player_uuid":"srv)") + std::to_string(i) + R"(","name":"Server )" +
                std::to_string(i) + R"(","level":)" + std::to_string(10 - i / 10) + R"(,"avatar_id":2})";
    server.AnswerText("POST", "/api/ranking/update", R"({"success":true})");
    server.AnswerText("GET", "/api/ranking/top100", R"({"success":true,"data":{"top_100":[)" + list + "]}}");
    server.Start();
    const engine::HttpClientSettings previous = testnet::TrustByDefault(server);
    ReturningPlayer(7);
    RankingAPI::baseUrl = server.Base();

    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    RankingGlobalPanel* panel = OpenRankTab(menu);
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(std::stoi(panel->userRankTop[0]->txtLevel->text()), 6000) << "the first opening shows the generated list";
    // The fresh list the opening asked for replaces the stored one.
    RankingManager* manager = GameManager::Instance()->GetManagerComponent<RankingManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] {
        const auto stored = manager->GetRankingGlobal();
        return stored && !stored->top_100.empty() && stored->top_100[0] && stored->top_100[0]->player_uuid == "srv0";
    }));
    const std::string uuid = master::DataUserManager::Instance()->GetDataUser()->player_uuid;
    for (const auto& request : server.RequestsTo("/api/ranking/top100"))
        EXPECT_EQ(request.target, "/api/ranking/top100?player_uuid=" + uuid);

    // The next opening of the menu (a restart) shows the server's list.
    StopApp();
    menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    panel = OpenRankTab(menu);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->userRankTop[0]->txtName->text(), "Server 0");
    EXPECT_EQ(panel->userRankTop[0]->txtLevel->text(), "10");
    EXPECT_EQ(panel->userRankTop[0]->imgAvatar->sprite().name, "avatar_2") << "the entry's avatar";
    // Level 7: after the forty listed players of levels 10 to 7, before level 6.
    EXPECT_EQ(RankOf(panel->myRank.get()), 41);
    EXPECT_EQ(panel->scroll->TotalCount, 98);

    StopApp();
    server.Stop();
    engine::HttpClient::SetDefaultSettings(previous);
}

} // namespace
