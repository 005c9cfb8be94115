// The timed events' kept popups in the running game: while the golden event
// runs, the menu's preload pre-spawns its two popups (hidden, kept by the UI
// manager under the event's asset label), and the start of a level releases
// and destroys them again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/ui/UiTestDriver.h"
#include "events/EventGoldenManager.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "level_data/AddressableManager.h"
#include "tests/support/app_world.h"
#include "tests/support/golden_join.h"
#include "tests/support/pack_offers.h"
#include "ui/UIManager.h"

namespace {

const std::vector<std::string> kGoldenPopups{"EventGoldenTutPopup", "EventGoldenPopup"};

class EventPopupCacheRoadTest : public AppWorld {
protected:
    void TearDown() override { StopApp(); }

    static bool Kept(const std::string& name) {
        const UIManager* ui = UIManager::Instance();
        const auto cached = ui->ListPopupCached.find(name);
        return cached != ui->ListPopupCached.end() && cached->second;
    }
};

} // namespace

TEST_F(EventPopupCacheRoadTest, TheGoldenEventsPopupsArePreSpawnedOnTheMenuAndClearedWhenALevelStarts) {
    ReturningPlayer(5);
    golden_join::Configure();
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    golden_join::Close(engine_, kDt);
    engine_.RunFrames(120, kDt);
    pack_offers::CloseAll(engine_, kDt);
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    pack_offers::CloseAll(engine_, kDt);

    AddressableManager* assets = engine::FindObjectOfType<AddressableManager>();
    ASSERT_NE(assets, nullptr) << "the asset manager is in the game scene";
    ASSERT_NE(EventGoldenManager::Current(), nullptr);
    EXPECT_EQ(EventGoldenManager::Current()->GetAssetLabelReference(), std::string("event_golden"));
    EXPECT_EQ(assets->popups, kGoldenPopups);
    for (const std::string& name : kGoldenPopups) EXPECT_TRUE(Kept(name)) << name;

    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    ASSERT_NE(ReadyBoard(), nullptr);
    EXPECT_TRUE(assets->popups.empty());
    for (const std::string& name : kGoldenPopups) EXPECT_FALSE(Kept(name)) << name;
}
