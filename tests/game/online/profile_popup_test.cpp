// The profile popup of the game scene, opened from the home tab's avatar:
// the name that apply saves, the avatar preview that only apply equips, and
// the avatar cells bought with gold or with rewarded ads, whose unlock is
// written at once and announced by the new-item popup.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "core/ItemType.h"
#include "core/MutilLanguage.h"
#include "economy/CollectionPanel.h"
#include "economy/PopUpNewItem.h"
#include "economy/UIAvatarItemButton.h"
#include "engine/core/Find.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameScene.h"
#include "flow/MainScreenUI.h"
#include "flow/StartPanel.h"
#include "online/DataUser.h"
#include "online/UIProfilePopup.h"
#include "tests/support/Sandbox.h"
#include "shop/GoldMiniShop.h"
#include "tests/support/ads_world.h"
#include "ui/UIManager.h"

namespace {

using engine::PlayerPrefs;

constexpr float kDt = 1.0f / 60.0f;
// In the avatar table: a free avatar, one for 300 gold and one for 3 ads.
constexpr int kFreeAvatar = 3;
constexpr int kGoldAvatar = 4;
constexpr int kAdsAvatar = 5;

class ProfilePopupTest : public SandboxTest {
protected:
    ProfilePopupTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        ads.emplace(engine_, clock);
        ads->Script("gift", ads_world::Shows(0.5f));
        ads->Ready(3);
        // A returning player at level 3, so the game opens on the menu.
        DataManager::newDataFlag(1);
        PlayerPrefs::SetInt("game_res_lv_normal", 3);
        MutilLanguage::Instance().initRes();
        game_ = GameScene::BuildGame();
        ASSERT_TRUE(engine_.RunUntil(
            [] {
                auto* menu = engine::FindObjectOfType<MainScreenUI>();
                return menu && menu->gameObject()->activeInHierarchy();
            },
            900, kDt));
        engine_.RunFrames(30, kDt);
        home = engine::FindObjectOfType<StartPanel>();
        ASSERT_NE(home, nullptr);
    }

    void TearDown() override { ads.reset(); }

    // The rewarded ad plays out on the phone's ad screen.
    void WatchAd() { ads->Run(3.0f); }

    // A closed rewarded ad loads no other by itself: the next tap on the
    // cell finds none and has one loaded, and the tap after it shows that.
    void TapAfterAClose(UIAvatarItemButton* cell) {
        const std::size_t shown = ads->Shown("gift").size();
        Tap(cell->buyButton.get());
        WatchAd();
        EXPECT_EQ(ads->Shown("gift").size(), shown) << "no ad was ready";
        Tap(cell->buyButton.get());
        WatchAd();
    }

    // Taps the home tab's avatar; the profile popup it opens.
    UIProfilePopup* Open() {
        EXPECT_TRUE(engine::ui::Click(home->profileButton->gameObject(), kDt));
        auto* popup = engine::FindObjectOfType<UIProfilePopup>();
        EXPECT_TRUE(popup && popup->gameObject()->activeInHierarchy());
        return popup;
    }

    UIAvatarItemButton* Cell(UIProfilePopup* popup, int id) const {
        for (const auto& cell : popup->listButton)
            if (cell && cell->ID() == id) return cell.get();
        return nullptr;
    }

    void Tap(engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(engine::ui::Click(widget->gameObject(), kDt)) << widget->gameObject()->name();
        engine_.RunFrames(2, kDt);
    }

    // The ids of the cells showing their tick.
    static std::vector<int> Ticked(const UIProfilePopup* popup) {
        std::vector<int> ids;
        for (const auto& cell : popup->listButton)
            if (cell->objTick->activeSelf()) ids.push_back(cell->ID());
        return ids;
    }

    static std::string Preview(const UIProfilePopup* popup) { return popup->avatarImage->sprite().name; }

    static int Owned(int id) { return DataManager::Instance()->GetItemData(ItemType::Avatar, id).quantity; }

    PopUpNewItem* Announcement() const {
        auto* popup = engine::FindObjectOfType<PopUpNewItem>();
        return popup && popup->gameObject()->activeInHierarchy() ? popup : nullptr;
    }

    std::filesystem::path RecordFile() const {
        return sandbox.persistentPath() / std::string(master::DataUserManager::FILE_DATA_USER);
    }

    std::optional<ads_world::AdsWorld> ads;
    GameScene::Game game_;
    StartPanel* home = nullptr;
};

} // namespace

TEST_F(ProfilePopupTest, OpensFromTheHomeAvatarWithTheStoredNameAndOneCellPerAvatar) {
    DataManager::Instance()->ChangeUserName("Mira");
    UIProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->nameField->text(), "Mira");
    EXPECT_EQ(popup->listButton.size(), DataManager::Instance()->avatarContainer->container.size());
    EXPECT_EQ(Preview(popup), "avatar_1");
    EXPECT_EQ(Ticked(popup), std::vector<int>{UIProfilePopup::kDefaultAvatarId});
    // Free avatars (price 0, also the limited ones) are open; the priced ones show their price.
    for (const auto& cell : popup->listButton)
        EXPECT_EQ(cell->isUnlock, cell->ID() != kGoldAvatar && cell->ID() != kAdsAvatar) << cell->ID();
    EXPECT_EQ(Cell(popup, kAdsAvatar)->priceText->text(), "0/3");
    EXPECT_TRUE(Cell(popup, kAdsAvatar)->buyButton->gameObject()->activeSelf());
    EXPECT_FALSE(Cell(popup, kFreeAvatar)->buyButton->gameObject()->activeSelf());
}

TEST_F(ProfilePopupTest, TypingThenClearingTheNameKeepsTheLastNonEmptyOneAndApplySavesIt) {
    DataManager::Instance()->ChangeUserName("Mira");
    UIProfilePopup* popup = Open();
    Tap(popup->nameField.get());
    engine::ui::Type("\b\b\b\bRosa", kDt);
    EXPECT_EQ(popup->playerName, "Rosa");
    engine::ui::Type("\b\b\b\b", kDt);
    EXPECT_EQ(popup->nameField->text(), "");
    EXPECT_EQ(popup->playerName, "Rosa");
    ASSERT_TRUE(std::filesystem::remove(RecordFile()));
    Tap(popup->applyNameButton.get());
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
    EXPECT_EQ(DataManager::Instance()->GetMyInfo()->name, "Rosa");
    EXPECT_TRUE(std::filesystem::exists(RecordFile())) << "the new name was not stored";

    // Closing drops an edited name.
    popup = Open();
    EXPECT_EQ(popup->nameField->text(), "Rosa");
    Tap(popup->nameField.get());
    // The tap selects the whole name; End keeps it and types after it.
    engine::ui::PressKey(engine::KeyCode::End, engine::KeyCode::None, kDt);
    engine::ui::Type("Lee", kDt);
    EXPECT_EQ(popup->playerName, "RosaLee");
    Tap(popup->closeButton.get());
    EXPECT_EQ(DataManager::Instance()->GetMyInfo()->name, "Rosa");
}

TEST_F(ProfilePopupTest, ApplyingWithoutChangesWritesNothing) {
    UIProfilePopup* popup = Open();
    ASSERT_TRUE(std::filesystem::remove(RecordFile()));
    Tap(popup->applyNameButton.get());
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
    EXPECT_FALSE(std::filesystem::exists(RecordFile())) << "the player's record was written again";
    EXPECT_FALSE(PlayerPrefs::HasKey("ID_ITEM_USING_Avatar"));
}

TEST_F(ProfilePopupTest, APreviewedAvatarIsEquippedOnlyByApply) {
    UIProfilePopup* popup = Open();
    Tap(Cell(popup, kFreeAvatar));
    EXPECT_EQ(Preview(popup), "avatar_3");
    EXPECT_EQ(Ticked(popup), std::vector<int>{kFreeAvatar});
    // A locked cell cannot be chosen.
    Tap(Cell(popup, kGoldAvatar)->icon.get());
    EXPECT_EQ(popup->selectAvatar, kFreeAvatar);
    Tap(popup->closeButton.get());
    EXPECT_EQ(UIProfilePopup::currentID(), UIProfilePopup::kDefaultAvatarId);
    EXPECT_EQ(home->imgAvatar->sprite().name, "avatar_1");

    popup = Open();
    EXPECT_EQ(Preview(popup), "avatar_1");
    EXPECT_EQ(Ticked(popup), std::vector<int>{UIProfilePopup::kDefaultAvatarId});
    Tap(Cell(popup, kFreeAvatar));
    Tap(popup->applyNameButton.get());
    EXPECT_EQ(UIProfilePopup::currentID(), kFreeAvatar);
    EXPECT_EQ(DataManager::Instance()->userData->avatarID, kFreeAvatar);
    EXPECT_EQ(home->imgAvatar->sprite().name, "avatar_3");
}

TEST_F(ProfilePopupTest, AGoldAvatarIsBoughtWhenAffordableAndAnnouncedAndTheUnlockOutlivesAClose) {
    DataManager::Instance()->AddGold(100 - DataManager::Gold(), "test");
    UIProfilePopup* popup = Open();
    UIAvatarItemButton* cell = Cell(popup, kGoldAvatar);
    EXPECT_EQ(cell->priceText->text(), "300");
    EXPECT_EQ(cell->priceText->color(), CollectionPanel::kShortOfGold);
    // Short of gold: nothing is spent or granted, and the gold mini shop
    // opens over the popup.
    Tap(cell->buyButton.get());
    EXPECT_EQ(DataManager::Gold(), 100);
    EXPECT_EQ(Owned(kGoldAvatar), 0);
    EXPECT_EQ(Announcement(), nullptr);
    auto* shop = engine::FindObjectOfType<GoldMiniShop>();
    ASSERT_TRUE(shop && shop->isShowing());
    engine_.RunFrames(30, kDt);
    Tap(shop->btnClose.get());
    engine_.RunFrames(30, kDt);
    Tap(popup->closeButton.get());

    DataManager::Instance()->AddGold(400, "test");
    popup = Open();
    cell = Cell(popup, kGoldAvatar);
    EXPECT_EQ(cell->priceText->color(), CollectionPanel::kAffordable);
    Tap(Cell(popup, kFreeAvatar));
    Tap(cell->buyButton.get());
    EXPECT_EQ(DataManager::Gold(), 200);
    EXPECT_EQ(Owned(kGoldAvatar), 1);
    EXPECT_TRUE(cell->isUnlock);
    EXPECT_FALSE(cell->buyButton->gameObject()->activeSelf());
    // The ticks show the equipped avatar, not the previewed one.
    EXPECT_EQ(Ticked(popup), std::vector<int>{UIProfilePopup::kDefaultAvatarId});
    PopUpNewItem* announcement = Announcement();
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(announcement->txtHeader->text(), "NEW AVATAR UNLOCKED");
    EXPECT_EQ(announcement->imgItem->sprite().name, "avatar_4");
    Tap(announcement->btnContinue.get());
    EXPECT_EQ(Announcement(), nullptr);
    EXPECT_EQ(Preview(popup), "avatar_1");
    EXPECT_EQ(UIProfilePopup::currentID(), UIProfilePopup::kDefaultAvatarId);

    // Closed without apply: the avatar stays bought.
    Tap(popup->closeButton.get());
    EXPECT_EQ(Owned(kGoldAvatar), 1);
    DataManager::Instance()->LoadData();
    EXPECT_EQ(Owned(kGoldAvatar), 1) << "the stored record lacks the avatar";
    popup = Open();
    EXPECT_TRUE(Cell(popup, kGoldAvatar)->isUnlock);
}

TEST_F(ProfilePopupTest, AnAdsAvatarCountsRewardedAdsUpToItsPriceAndItsUseButtonEquipsIt) {
    UIProfilePopup* popup = Open();
    UIAvatarItemButton* cell = Cell(popup, kAdsAvatar);
    // An ad that fails or ends without its reward counts nothing.
    ads->Script("gift", ads_world::FailsToShow());
    Tap(cell->buyButton.get());
    WatchAd();
    EXPECT_EQ(cell->priceText->text(), "0/3");
    ads->Script("gift", ads_world::Shows(0.5f, false));
    TapAfterAClose(cell);
    EXPECT_EQ(cell->priceText->text(), "0/3");
    ads->Script("gift", ads_world::Shows(0.5f));
    Tap(Cell(popup, kFreeAvatar));
    for (const char* shown : {"1/3", "2/3"}) {
        TapAfterAClose(cell);
        EXPECT_EQ(cell->priceText->text(), shown);
        EXPECT_FALSE(cell->isUnlock);
        EXPECT_EQ(Announcement(), nullptr);
    }
    TapAfterAClose(cell);
    EXPECT_EQ(PlayerPrefs::GetInt("avatar_ads_count_5"), 3);
    EXPECT_EQ(Owned(kAdsAvatar), 1);
    EXPECT_TRUE(cell->isUnlock);
    ASSERT_EQ(ads->Shown("gift").size(), 5u);
    EXPECT_EQ(ads->ShownCaller("gift"), "gift_buy_avatar");

    // Use on the announcement equips the new avatar; apply keeps it.
    PopUpNewItem* announcement = Announcement();
    ASSERT_NE(announcement, nullptr);
    Tap(announcement->btnUse.get());
    EXPECT_EQ(Announcement(), nullptr);
    EXPECT_EQ(UIProfilePopup::currentID(), kAdsAvatar);
    EXPECT_EQ(Preview(popup), "avatar_5");
    EXPECT_EQ(Ticked(popup), std::vector<int>{kAdsAvatar});
    Tap(popup->applyNameButton.get());
    EXPECT_EQ(UIProfilePopup::currentID(), kAdsAvatar);
    EXPECT_EQ(home->imgAvatar->sprite().name, "avatar_5");
}
