// The life cycle that every popup, screen and menu tab follows: the order of
// a hide, kept against destroyed instances, the static events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/FindChild.h"
#include "flow/MainScreenUI.h"
#include "shop/ShopTab.h"
#include "tests/game/ui/ui_manager_fixture.h"
#include "ui/MenuTabPanel.h"
#include "ui/TicketMiniShop.h"

using namespace uitest;
using Calls = std::vector<std::string>;

namespace {

// Takes popups, screens and a menu tab through show, hide and destruction with the fixture's UI
// manager, and checks the order by a journal of calls, by counters and by static events. A popup
// or screen that is not kept is destroyed at the end of the frame in which it is hidden, while a
// kept one stays in existence. Tests that step past a destruction hold an engine::Ref, because it
// can still be asked whether the object exists when the raw pointer can no longer be read.
// Handlers on the static events capture locals of the test by reference, so they are unsubscribed
// before the test ends. HomeTab is a minimal tab that exposes the box its base class caches.
class HomeTab : public MenuTabPanel {
    COMPONENT(, HomeTab)
public:
    void DisposePanel() override {}
    // The box the page keeps once it has looked it up.
    engine::RectTransform* keptRect() const { return _rect.get(); }
};

} // namespace

TEST_F(UIManagerTest, PopupHideRunsItsActionsThenAnnouncesItIsDone) {
    LoadPopups({"RewardPopup"});
    RewardPopup* reward = manager_->ShowPopup<RewardPopup>([] { Note("caller", "closed"); });
    // After the step below, the raw pointer must not be followed; this reference answers whether
    // the popup is still there.
    const engine::Ref<engine::Component> rewardAlive(reward);
    reward->SetActionOnHideInPlace([] { Note("caller", "closed in place"); });
    std::vector<PopupUI*> announced;
    const engine::EventToken token = PopupUI::OnDestroyPopup.Subscribe([&](PopupUI* p) {
        announced.push_back(p);
        // The journal text depends on the popup's state, so the comparison below also proves that
        // the popup was already off when the event was raised.
        Note("event", reward->isShowing() || reward->gameObject()->activeSelf() ? "OnDestroyPopup while shown"
                                                                                : "OnDestroyPopup");
    });
    // Discards what showing the popup wrote, so that the next journal holds the hide alone.
    TakeJournal();

    reward->Hide();
    PopupUI::OnDestroyPopup.Unsubscribe(token);
    // The action given to ShowPopup runs before the one set for hiding in place, and both run
    // before the event, so a listener sees the caller's work done.
    EXPECT_EQ(TakeJournal(), (Calls{"RewardPopup.Hide", "caller.closed", "caller.closed in place",
                                    "event.OnDestroyPopup", "RewardPopup.OnPopupDestroyed"}));
    EXPECT_EQ(announced, (std::vector<PopupUI*>{reward}));
    // The manager forgets the popup during Hide, although the object itself lives on until the
    // step.
    EXPECT_TRUE(manager_->listPopupExist.empty());
    EXPECT_TRUE(Exists(rewardAlive));  // until the end of the frame
    engine_.Step();
    EXPECT_FALSE(Exists(rewardAlive));
}

TEST_F(UIManagerTest, KeptPopupHidesWithoutTheDestroyEvent) {
    LoadPopups({"ShopPopup"});
    int closed = 0, inPlace = 0, announced = 0;
    ShopPopup* shop = manager_->ShowPopup<ShopPopup>([&] { ++closed; });
    const engine::Ref<engine::Component> shopAlive(shop);
    shop->SetActionOnHideInPlace([&] { ++inPlace; });
    const engine::EventToken token = PopupUI::OnDestroyPopup.Subscribe([&](PopupUI*) { ++announced; });
    shop->Hide();
    // The second call finds both actions already taken out, so the counters stay at 1.
    shop->Hide();  // both actions are one-shot
    PopupUI::OnDestroyPopup.Unsubscribe(token);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(inPlace, 1);
    // The event belongs to popups that are about to be destroyed; a kept one goes through Hide
    // without it.
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(shop->OnHide);
    EXPECT_FALSE(shop->OnHideInPlace);
    // A pending destruction would take effect in this step, which gives the existence check its
    // meaning.
    engine_.Step();
    EXPECT_TRUE(Exists(shopAlive));
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    EXPECT_FALSE(shop->isShowing());
}

// A close action that shows the popup again (the next step of a sequence)
// gets a popup that stays, with the new close action.
TEST_F(UIManagerTest, PopupShownAgainFromItsCloseActionStays) {
    LoadPopups({"RewardPopup", "ShopPopup"});
    int secondClosed = 0;
    // This action runs inside Hide and shows the same instance again, so Hide has to notice
    // afterwards that the popup is wanted once more.
    RewardPopup* reward = manager_->ShowPopup<RewardPopup>([&] {
        manager_->ShowPopup<RewardPopup>([&] { ++secondClosed; });
    });
    const engine::Ref<engine::Component> rewardAlive(reward);
    reward->Hide();
    // Had the first Hide still queued the destruction, the popup would vanish in this step.
    engine_.Step();
    ASSERT_TRUE(Exists(rewardAlive));
    EXPECT_TRUE(reward->isShowing());
    EXPECT_TRUE(reward->gameObject()->activeSelf());
    EXPECT_EQ(manager_->GetPopupActive<RewardPopup>(), reward);
    // Now the action registered during the first hide runs, and it does not show the popup again.
    reward->Hide();
    EXPECT_EQ(secondClosed, 1);

    // The same for a kept popup: its new close action is not wiped.
    int shopClosed = 0;
    // The inner action is stored while the outer one is running. If Hide cleared its action after
    // the call instead of before it, the new one would be lost and shopClosed would stay 0.
    ShopPopup* shop = manager_->ShowPopup<ShopPopup>([&] { manager_->ShowPopup<ShopPopup>([&] { ++shopClosed; }); });
    shop->Hide();
    EXPECT_TRUE(shop->isShowing());
    shop->Hide();
    EXPECT_EQ(shopClosed, 1);
}

TEST_F(UIManagerTest, PopupWithoutCloseButtonClosesOnlyFromCode) {
    LoadPopups({"ShopPopup"});
    ShopPopup* shop = manager_->ShowPopup<ShopPopup>();
    EXPECT_EQ(shop->ButtonClose.get(), nullptr);
    // Showing the popup has already set it up once, hence the count of 1 after this call.
    shop->Setup();  // a second setup does nothing
    EXPECT_EQ(shop->initializeCount, 1);
    // The click handler works without a button, so code can call it directly.
    shop->OnClickClose();
    EXPECT_FALSE(shop->isShowing());
}

TEST_F(UIManagerTest, ShowRaisesTheStaticEventEveryTime) {
    LoadPopups({"ShopPopup"});
    int shows = 0;
    const engine::EventToken token = PopupUI::OnShow.Subscribe([&](PopupUI*) { ++shows; });
    manager_->ShowPopup<ShopPopup>();
    manager_->ShowPopup<ShopPopup>();  // showing already: raised again
    // Neither the lookup nor the hide raises the event, so the three ShowPopup calls account for
    // the full count.
    manager_->GetPopup<ShopPopup>()->Hide();
    manager_->ShowPopup<ShopPopup>();
    PopupUI::OnShow.Unsubscribe(token);
    EXPECT_EQ(shows, 3);
}

TEST_F(UIManagerTest, DestroyedPopupKillsItsTweensWithoutCompleting) {
    LoadPopups({"RewardPopup"});
    RewardPopup* reward = manager_->ShowPopup<RewardPopup>();
    bool completed = false;
    // The id ties the delayed call to the popup; it is how the popup's tweens are found when it is
    // destroyed.
    engine::DOVirtual::DelayedCall(1.0f, [&] { completed = true; }).SetId(reward);
    reward->Hide();
    engine_.Step();  // destroyed at the end of this frame
    EXPECT_FALSE(engine::DOTween::IsTweening(reward));
    // Gives a delayed call that had survived the time to complete and set the flag.
    engine_.RunFrames(90);
    EXPECT_FALSE(completed);
}

TEST_F(UIManagerTest, ScreenDeactiveKeepsOrDestroysByItsCacheFlag) {
    LoadScreens({"MenuScreen", "LevelScreen"});
    LevelScreen* level = manager_->ShowScreen<LevelScreen>();
    const engine::Ref<engine::Component> levelAlive(level);
    std::vector<ScreenUI*> announced;
    const engine::EventToken token = ScreenUI::OnDestroyScreen.Subscribe([&](ScreenUI* s) { announced.push_back(s); });
    TakeJournal();
    // A screen that is not cached goes through its destroy hook and the static event, and the
    // manager's current screen is emptied at once, before the object itself is gone.
    level->Deactive();
    EXPECT_EQ(TakeJournal(), (Calls{"LevelScreen.Deactive", "LevelScreen.OnScreenDestroyed"}));
    EXPECT_EQ(announced, (std::vector<ScreenUI*>{level}));
    EXPECT_EQ(manager_->CurrentScreen.get(), nullptr);
    engine_.Step();
    EXPECT_FALSE(Exists(levelAlive));

    MenuScreen* menu = manager_->ShowScreen<MenuScreen>();
    // The handler is still subscribed and has recorded the level screen; clearing the list makes
    // the later check speak for the menu alone.
    announced.clear();
    menu->Deactive();
    ScreenUI::OnDestroyScreen.Unsubscribe(token);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(manager_->ListScreenCached.at("MenuScreen").get(), menu);
    // Unlike the destroyed screen, a cached one remains the current screen after Deactive and
    // keeps its link to the manager.
    EXPECT_EQ(manager_->CurrentScreen.get(), menu);
    EXPECT_EQ(menu->uiManager.get(), manager_);
}

TEST_F(UIManagerTest, MenuTabKeepsItsScreenAndSwitchesItsObject) {
    engine::ui::Node screenNode(screenHolder_, "MainScreenUI");
    auto* mainScreen = screenNode.go()->AddComponent<MainScreenUI>();
    engine::ui::Node tabNode(screenNode, "HomeTab");
    tabNode.Rect({0.5f, 0.5f}, {300.0f, 200.0f});
    auto* tab = tabNode.go()->AddComponent<HomeTab>();

    tab->Initialize(mainScreen);
    EXPECT_EQ(tab->mainScreen.get(), mainScreen);
    // keptRect() reads the stored field without starting the lookup, so it shows the state before
    // and after the first rectTransform() call.
    EXPECT_EQ(tab->keptRect(), nullptr) << "looked up on first use only";
    EXPECT_EQ(tab->rectTransform(), tabNode.rect());
    EXPECT_EQ(tab->keptRect(), tabNode.rect()) << "and kept from then on";
    tab->Deactive();
    EXPECT_FALSE(tabNode.go()->activeSelf());
    tab->Active();
    EXPECT_TRUE(tabNode.go()->activeSelf());
}

TEST_F(UIManagerTest, TicketMiniShopClosesFromItsButtonAndPassesTheBuyAction) {
    // The template's builder fills _shopTab and btnClose before it returns, so the popup has both
    // by the time the manager receives it.
    engine::Prefabs::Register({"tpl_ticket", [](engine::Transform* parent) {
                                   engine::ui::Node node(parent, "built");
                                   auto* shop = node.go()->AddComponent<TicketMiniShop>();
                                   engine::ui::Node page(node, "TicketPage");
                                   shop->_shopTab = page.go()->AddComponent<ShopTab>();
                                   engine::ui::Node close(node, "BtnClose");
                                   close.Image().Button();
                                   shop->btnClose = close.button();
                                   return node.go();
                               }});
    // The popup's name leads to the asset reference, and that to the builder registered above. The
    // entry has to be in the list before LoadPopups asks for the name.
    manager_->PopupRefs.push_back({"TicketMiniShop", engine::AssetReference("tpl_ticket"), false, {}});
    LoadPopups({"TicketMiniShop"});
    int closed = 0;
    TicketMiniShop* shop = manager_->ShowPopup<TicketMiniShop>([&] { ++closed; });
    ASSERT_NE(shop, nullptr);

    std::size_t bought = 0;
    // The popup does not keep the action to itself but passes it on to its tab, where the next
    // lines find and call it.
    shop->SetActionBuyDone([&](const std::vector<DataResource>& goods) { bought = goods.size(); });
    ASSERT_TRUE(shop->_shopTab->OnActionBuyDone);
    // Stands in for a finished purchase: two default goods go in, so the action counts 2.
    shop->_shopTab->OnActionBuyDone(std::vector<DataResource>(2));
    EXPECT_EQ(bought, 2u);

    // Pressing the real button proves that btnClose was wired to the close path, which also runs
    // the caller's action.
    engine::ui::FindChild<engine::Button>(shop, "BtnClose")->Press();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shop->isShowing());
}
