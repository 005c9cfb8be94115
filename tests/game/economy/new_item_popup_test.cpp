// The new-item popup as its template builds it: the header names the item's
// kind, the frame shows for backgrounds only, continue closes, use equips the
// item and closes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/DataManager.h"
#include "core/ItemObjectSO.h"
#include "economy/PopUpNewItem.h"
#include "engine/assets/Prefab.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/DataManagerFixture.h"

namespace {

// Each test works on a popup freshly instantiated from its template under a 1080 x 1920 canvas, on
// top of the data fixture. One test hands it items of four kinds and reads back its header, frame
// and picture. The other presses its two buttons and checks which rope is stored as worn
// afterwards. SetInformation links the two halves: it fills the visible fields and also gives the
// popup the item that the use button later equips.
class NewItemPopupTest : public DataManagerTest {
protected:
    void SetUp() override {
        DataManagerTest::SetUp();
        Data();
        engine::GameObject* canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f}).go();
        popup = engine::Instantiate<PopUpNewItem>(PopUpNewItem::Template(), canvas->transform());
        ASSERT_NE(popup, nullptr);
    }

    static std::shared_ptr<Vornic::ItemObjectSO> NewItem(ItemType kind, int id) {
        auto item = std::make_shared<Vornic::ItemObjectSO>();
        item->itemType = kind;
        item->ID = id;
        item->icon = engine::Sprite("icon_" + std::to_string(id));
        return item;
    }

    PopUpNewItem* popup = nullptr;
};

} // namespace

TEST_F(NewItemPopupTest, TheHeaderNamesTheKindAndTheFrameShowsForBackgroundsOnly) {
    struct Case {
        ItemType kind;
        const char* header;
        bool frame;
    };
    // One popup serves all four cases, so the avatar after the background also proves that the
    // frame is switched off again.
    for (const Case& c :
         {Case{ItemType::Rope, "NEW ROPE UNLOCKED", false}, Case{ItemType::Pin, "NEW PIN UNLOCKED", false},
          Case{ItemType::BackGround, "NEW BACKGROUND UNLOCKED", true},
          Case{ItemType::Avatar, "NEW AVATAR UNLOCKED", false}}) {
        EXPECT_EQ(popup->SetInformation(NewItem(c.kind, 7)), popup);
        EXPECT_EQ(popup->txtHeader->text(), c.header);
        EXPECT_EQ(popup->frame->activeSelf(), c.frame) << c.header;
        EXPECT_EQ(popup->imgItem->sprite().name, "icon_7");
    }
    EXPECT_EQ(popup->SetTitle("A GIFT")->txtHeader->text(), "A GIFT");
}

TEST_F(NewItemPopupTest, ContinueClosesAndUseEquipsTheItemFirst) {
    int closed = 0;
    popup->Show([&closed] { ++closed; });
    popup->SetInformation(NewItem(ItemType::Rope, 3));
    // Starting at 4 makes the final 0 a real reset, and the default of -1 in the last read tells a
    // stored 0 from a missing key.
    engine::PlayerPrefs::SetInt(DataManager::kKeyCountChangeRope, 4);
    popup->btnContinue->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->isShowing());
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Rope, 0), 0);

    // The item is not set again: the popup keeps rope 3 from the first showing.
    popup->Show([&closed] { ++closed; });
    popup->btnUse->onClick.Invoke();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(popup->isShowing());
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Rope, 0), 3);
    // Equipping a rope starts the rope-change count again.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DataManager::kKeyCountChangeRope, -1), 0);
}
