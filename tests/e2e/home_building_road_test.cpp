// Home building through the assembled game, by taps: with its switch on the
// home page's building button opens the area, the build button the quest
// popup; each build pays its hammers, the decoration appears and the popup
// comes back ticked; the last quest grants the chapter gift through the
// chest, the next press opens the new-chapter popup, and a quest with
// options is settled in the options tab. A restart keeps it all. With the
// switch off no building control reaches the player.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Find.h"
#include "engine/core/Ref.h"
#include "engine/device/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/menu_widgets/UIResourcesDisplay.h"
#include "meta/BtnBuilding.h"
#include "meta/BuildingManager.h"
#include "meta/UIBuilding.h"
#include "meta/UIBuildingArea.h"
#include "meta/UIBuildingAreaComplete.h"
#include "meta/UIBuildingNewChapter.h"
#include "meta/UIBuildingQuestPopup.h"
#include "core/SaveLoadUtil.h"
#include "core/TypeSave.h"
#include "sdk/GameRes.h"
#include "shop/GoldMiniShop.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"

namespace {

using zentrik::sdk::GameRes;
using zentrik::sdk::RES_type;

// Above the building unlock level.
constexpr int kLevel = 10;
// Chapter 0 costs 2 + 3 + 3 + 4 hammers; chapter 1's first quest 3.
constexpr int kHammers = 20;

class HomeBuildingRoadTest : public AppWorld {
protected:
    void TearDown() override {
        StopApp();
        BuildingManager::modeBuildingOn = false;
    }

    UIBuilding* Screen() const {
        UIBuilding* screen = engine::FindObjectOfType<UIBuilding>();
        return screen && screen->isShowing() ? screen : nullptr;
    }

    UIBuildingQuestPopup* QuestPopup() const {
        UIBuildingQuestPopup* popup = engine::FindObjectOfType<UIBuildingQuestPopup>();
        return popup && popup->isShowing() ? popup : nullptr;
    }

    // The home page's building button tapped, and the screen's build button
    // shown once the locked look has given way.
    UIBuilding* OpenBuilding() {
        BtnBuilding* button = engine::FindObjectOfType<BtnBuilding>();
        if (!button || !engine::ui::Click(button->btn->gameObject(), kDt)) {
            ADD_FAILURE() << "the building button was not tapped";
            return nullptr;
        }
        UIBuilding* screen = nullptr;
        engine_.RunUntil(
            [&] {
                screen = Screen();
                UIManager* ui = UIManager::Instance();
                return screen && screen->btnBuilding->gameObject()->activeInHierarchy() &&
                       screen->btnBuilding->transform()->localScale().x >= 1.0f && ui &&
                       !ui->blockerUI->activeSelf();
            },
            300, kDt);
        return screen;
    }

    UIBuildingQuestPopup* TapBuild(UIBuilding* screen) {
        EXPECT_TRUE(engine::ui::Click(screen->btnBuilding->gameObject(), kDt));
        UIBuildingQuestPopup* popup = nullptr;
        engine_.RunUntil([&] { return (popup = QuestPopup()) != nullptr; }, 120, kDt);
        return popup;
    }

    // Taps the first quest's build button and waits until the popup is back
    // with its list ready (or its chest out).
    bool BuildFirstQuest(UIBuildingQuestPopup* popup) {
        if (!popup || popup->listQuest.empty()) return false;
        // The building tutorial points at the first quest before it lets go.
        engine_.RunUntil(
            [] { return !UITutorial::IsShowTutorialBuiding && !UIManager::Instance()->blockerUI->activeSelf(); }, 300, kDt);
        BuildingQuestContainer* item = popup->listQuest.front().get();
        if (!engine::ui::Click(item->btnBuilding->gameObject(), kDt)) return false;
        // Away, then back.
        if (!engine_.RunUntil([this] { return QuestPopup() == nullptr; }, 300, kDt)) return false;
        return engine_.RunUntil(
            [this] {
                UIBuildingQuestPopup* back = QuestPopup();
                if (!back) return false;
                const bool listReady = !back->objBlock->activeSelf() && !back->listQuest.empty();
                const bool chestOut = back->btnClaim->gameObject()->activeInHierarchy() &&
                                      back->btnClaim->transform()->localScale().x >= 1.0f;
                return listReady || chestOut;
            },
            900, kDt);
    }
};

TEST_F(HomeBuildingRoadTest, OffNoBuildingControlReachesThePlayer) {
    ReturningPlayer(kLevel);
    ASSERT_NE(StartOnMenu(), nullptr);
    BtnBuilding* button = engine::FindObjectOfType<BtnBuilding>(true);
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject()->activeInHierarchy());
    for (UIResourcesDisplay* bar : engine::FindObjectsOfType<UIResourcesDisplay>(true)) EXPECT_FALSE(bar->hammerText);
    engine::FindObjectOfType<MainScreenUI>()->UnlockBuilding();
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(HomeBuildingRoadTest, ChapterBuiltGiftClaimedNextChapterOpenedAndKept) {
    BuildingManager::modeBuildingOn = true;
    ReturningPlayer(kLevel);
    GameRes::AddRes(RES_type::BUILDING, kHammers, "test", 0, false);
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    // The golden event greets a player of this level first.
    golden_join::Close(engine_, kDt, 30);
    pack_offers::CloseAll(engine_, kDt);

    // The hammer counter in the resource bar.
    UIResourcesDisplay* bar = nullptr;
    for (UIResourcesDisplay* candidate : engine::FindObjectsOfType<UIResourcesDisplay>())
        if (candidate->hammerText && candidate->gameObject()->activeInHierarchy()) bar = candidate;
    ASSERT_NE(bar, nullptr) << "the hammer counter is placed";
    EXPECT_EQ(bar->hammerText->text(), std::to_string(kHammers));

    UIBuilding* screen = OpenBuilding();
    ASSERT_NE(screen, nullptr) << "the building screen opens with its build button";
    ASSERT_NE(screen->BuildingArea(), nullptr) << "the chapter's area is placed";
    EXPECT_EQ(screen->txtProgress->text(), "0/4");
    EXPECT_TRUE(screen->noti->activeSelf()) << "both first quests are affordable";
    EXPECT_TRUE(static_cast<bool>(screen->OnShowTutorial)) << "the building tutorial waits for the build tap";
    const std::filesystem::path area = Shot("home_building_area");
    EXPECT_GT(std::filesystem::file_size(area), 0u);

    UIBuildingQuestPopup* popup = TapBuild(screen);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->listQuest.size(), 2u) << "the first group's two quests";
    engine_.RunFrames(30, kDt);
    Shot("home_building_quest_popup");
    engine::SdlRenderer renderer;
    renderer.Render(engine_.sceneManager());
    const SDL_Color middle = renderer.PixelAt(engine::Screen::width() / 2, engine::Screen::height() / 2);
    EXPECT_FALSE(middle.r == 0 && middle.g == 0 && middle.b == 0) << "the popup is drawn";

    // Four builds finish chapter 0; the gift is granted at the last one.
    const int goldBefore = DataManager::Gold();
    for (int built = 1; built <= 4; ++built) {
        ASSERT_TRUE(BuildFirstQuest(popup)) << "build " << built;
        popup = QuestPopup();
        ASSERT_NE(popup, nullptr);
        const DataBuilding& data = BuildingManager::Instance()->GetDataBuilding();
        ASSERT_EQ(data.currentChapter.listObjectUnlock->size(), static_cast<std::size_t>(built));
    }
    EXPECT_EQ(DataManager::StateTutorialModeBuiding(), 2) << "the building tutorial finished at the first build";
    EXPECT_EQ(GameRes::GetRes(RES_type::BUILDING, 0), kHammers - 12);
    EXPECT_TRUE(BuildingManager::Instance()->GetDataBuilding().currentChapter.isComplete);
    EXPECT_EQ(DataManager::Gold(), goldBefore + 100) << "the chapter gift came with the last quest";

    // The chest is out: the claim hands the gift to the screen, the area
    // celebrates and the screen offers the new chapter.
    ASSERT_TRUE(engine_.RunUntil(
        [&] { return popup->btnClaim->gameObject()->activeInHierarchy() && popup->btnClaim->transform()->localScale().x >= 1.0f; },
        300, kDt))
        << "the chest fans the gift out";
    ASSERT_TRUE(engine::ui::Click(popup->btnClaim->gameObject(), kDt));
    auto celebrating = [] {
        UIBuildingAreaComplete* done = engine::FindObjectOfType<UIBuildingAreaComplete>();
        return done && done->isShowing();
    };
    ASSERT_TRUE(engine_.RunUntil(celebrating, 300, kDt)) << "the area celebrates";
    ASSERT_TRUE(engine_.RunUntil([&] { return !celebrating() && screen->newChapterHolder->activeSelf(); }, 900, kDt));
    engine_.RunFrames(240, kDt);
    EXPECT_EQ(DataManager::Gold(), goldBefore + 100) << "the claim grants nothing more";

    ASSERT_TRUE(engine::ui::Click(screen->btnBuilding->gameObject(), kDt));
    UIBuildingNewChapter* fresh = nullptr;
    ASSERT_TRUE(engine_.RunUntil(
        [&] {
            fresh = engine::FindObjectOfType<UIBuildingNewChapter>();
            return fresh && fresh->isShowing();
        },
        120, kDt));
    EXPECT_TRUE(fresh->objNewChapter->activeSelf());
    ASSERT_TRUE(engine::ui::Click(fresh->btnUnlock->gameObject(), kDt));
    ASSERT_TRUE(engine_.RunUntil([&] { return (popup = QuestPopup()) != nullptr; }, 300, kDt))
        << "the new chapter opens its quests";
    EXPECT_EQ(BuildingManager::Instance()->GetDataBuilding().currentChapter.id, 1);
    engine_.RunFrames(30, kDt);

    // Chapter 1's first quest has options: the tab slides in, the second
    // option (50 gold) is chosen and paid.
    ASSERT_FALSE(popup->listQuest.empty());
    ASSERT_TRUE(engine::ui::Click(popup->listQuest.front()->btnBuilding->gameObject(), kDt));
    TabBuildingOptions* tab = screen->tabBuildingOptions.get();
    ASSERT_TRUE(engine_.RunUntil([&] { return tab->gameObject()->activeSelf() && !QuestPopup(); }, 300, kDt));
    engine_.RunFrames(30, kDt);
    EXPECT_EQ(GameRes::GetRes(RES_type::BUILDING, 0), kHammers - 12) << "a quest with options is paid in the tab";
    ASSERT_TRUE(engine::ui::Click(tab->listOption[1]->btn->gameObject(), kDt));
    EXPECT_EQ(tab->txtResource->text(), "x50");
    const int gold = DataManager::Gold();
    ASSERT_TRUE(engine::ui::Click(tab->btnSelectOption->gameObject(), kDt));
    ASSERT_TRUE(engine_.RunUntil([this] { return QuestPopup() != nullptr; }, 600, kDt));
    EXPECT_EQ(DataManager::Gold(), gold - 50);
    EXPECT_EQ(GameRes::GetRes(RES_type::BUILDING, 0), kHammers - 15);
    const auto& built = *BuildingManager::Instance()->GetDataBuilding().currentChapter.listObjectUnlock;
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].selected, 1);

    // A restart keeps the chapter and its decoration.
    StopApp();
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_NE(WaitForMenu(), nullptr);
    const DataBuilding& kept = BuildingManager::Instance()->GetDataBuilding();
    EXPECT_EQ(kept.currentChapter.id, 1);
    ASSERT_TRUE(kept.currentChapter.listObjectUnlock && kept.currentChapter.listObjectUnlock->size() == 1u);
    EXPECT_EQ(kept.currentChapter.listObjectUnlock->front().selected, 1);
    ASSERT_EQ(kept.chapterCompleteNew->size(), 1u);
    EXPECT_TRUE(kept.chapterCompleteNew->front().isComplete);

    // Without the tutorial the unlock show alone brings the build button.
    golden_join::Close(engine_, kDt, 30);
    pack_offers::CloseAll(engine_, kDt);
    UIBuilding* again = OpenBuilding();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(static_cast<bool>(again->OnShowTutorial));
    EXPECT_EQ(again->txtProgress->text(), "1/4");
}

// A returning builder's record: the chapters before `chapter` finished, the
// chapter in play holding `built`.
void SaveRecord(int chapter, std::vector<DataChapter::ObjectUnlock> built, bool finished) {
    DataBuilding record;
    record.chapterCompleteNew.emplace();
    for (int id = 0; id < chapter; ++id) record.chapterCompleteNew->push_back(DataChapter{id, true, std::nullopt, std::vector<DataChapter::ObjectUnlock>{}});
    record.currentChapter = DataChapter{chapter, finished, std::nullopt, std::move(built)};
    record.dataChapterSpecial.emplace();
    ASSERT_TRUE(master::SaveLoadUtil::SaveData(record, BuildingManager::FILE_BUILDING, false, master::TypeSave::Encryption));
}

TEST_F(HomeBuildingRoadTest, AShortBalanceOpensTheMiniShopAndTheLastChapterSaysComingSoon) {
    BuildingManager::modeBuildingOn = true;
    ReturningPlayer(kLevel);
    DataManager::StateTutorialModeBuiding(2);
    GameRes::AddRes(RES_type::BUILDING, kHammers, "test", 0, false);
    SaveRecord(1, {}, false);
    ASSERT_NE(StartOnMenu(), nullptr);
    golden_join::Close(engine_, kDt, 30);
    pack_offers::CloseAll(engine_, kDt);
    DataManager::Instance()->AddGold(49 - DataManager::Gold(), "test");

    UIBuilding* screen = OpenBuilding();
    ASSERT_NE(screen, nullptr);
    UIBuildingQuestPopup* popup = TapBuild(screen);
    ASSERT_NE(popup, nullptr);
    engine_.RunFrames(30, kDt);
    ASSERT_TRUE(engine::ui::Click(popup->listQuest.front()->btnBuilding->gameObject(), kDt));
    TabBuildingOptions* tab = screen->tabBuildingOptions.get();
    ASSERT_TRUE(engine_.RunUntil([&] { return tab->gameObject()->activeSelf() && !QuestPopup(); }, 300, kDt));
    engine_.RunFrames(30, kDt);
    EXPECT_TRUE(tab->txtFree->gameObject()->activeSelf()) << "the first option is free";
    ASSERT_TRUE(engine::ui::Click(tab->listOption[1]->btn->gameObject(), kDt));
    ASSERT_TRUE(engine::ui::Click(tab->btnSelectOption->gameObject(), kDt));
    GoldMiniShop* shop = nullptr;
    ASSERT_TRUE(engine_.RunUntil(
        [&] {
            shop = engine::FindObjectOfType<GoldMiniShop>();
            return shop && shop->isShowing();
        },
        120, kDt))
        << "49 gold for 50 opens the gold mini shop";
    EXPECT_EQ(DataManager::Gold(), 49);
    EXPECT_EQ(GameRes::GetRes(RES_type::BUILDING, 0), kHammers);
    EXPECT_TRUE(BuildingManager::Instance()->GetDataBuilding().currentChapter.listObjectUnlock->empty());
    EXPECT_TRUE(tab->gameObject()->activeSelf()) << "the option stays to be chosen";
    StopApp();

    // The last row of the story, finished: coming soon, and no new chapter.
    SaveRecord(2, {{0, 0, {0}}, {1, 0, {0}}, {2, 0, {0}}, {3, 0, {0}}, {4, 0, {0}}}, true);
    ASSERT_NE(StartOnMenu(), nullptr);
    golden_join::Close(engine_, kDt, 30);
    pack_offers::CloseAll(engine_, kDt);
    screen = OpenBuilding();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->comingSoonHolder->activeSelf());
    EXPECT_FALSE(screen->newChapterHolder->activeSelf());
    ASSERT_TRUE(engine::ui::Click(screen->btnBuilding->gameObject(), kDt));
    UIBuildingNewChapter* fresh = nullptr;
    ASSERT_TRUE(engine_.RunUntil(
        [&] {
            fresh = engine::FindObjectOfType<UIBuildingNewChapter>();
            return fresh && fresh->isShowing();
        },
        120, kDt));
    EXPECT_TRUE(fresh->objComingSoon->activeSelf());
    EXPECT_FALSE(fresh->objNewChapter->activeSelf()) << "no unlock is offered";
    StopApp();

    // A saved chapter beyond the tables, with a quest beyond any area:
    // coming soon, and nothing is looked up out of range.
    SaveRecord(7, {{9, 0, {0}}}, false);
    ASSERT_NE(StartOnMenu(), nullptr);
    golden_join::Close(engine_, kDt, 30);
    pack_offers::CloseAll(engine_, kDt);
    screen = OpenBuilding();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->BuildingArea(), nullptr);
    EXPECT_TRUE(screen->comingSoonHolder->activeSelf());
}

} // namespace
