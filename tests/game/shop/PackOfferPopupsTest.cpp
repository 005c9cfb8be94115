// The offer popups and cards as the shipped pack tables and templates make
// them: the completions that replace the general one (what is granted,
// recorded and told, in order), the heart offer's ad once every 6 hours,
// the no-ads popup giving the game back its state, the safety bundle's
// callback, the booster offer of each booster, the Summer card giving way
// to the add-time card, and the weekend button hiding once bought.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "core/Observer.h"
#include "economy/HeartManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/GameScene.h"
#include "meta/BattlePassManager.h"
#include "platform/store/SimulatedStore.h"
#include "sdk/SDKManager.h"
#include "shop/BtnPackHeartOffers.h"
#include "shop/BtnPackLevel.h"
#include "shop/BtnWeekendPack.h"
#include "shop/ComIAP_LevelPack.h"
#include "shop/ComIAP_PackWeekend.h"
#include "shop/DB_PackConfigSO.h"
#include "shop/IAPManager.h"
#include "shop/InappHelper.h"
#include "shop/PackBattlePass.h"
#include "shop/PackBooster.h"
#include "shop/PackHeartOffers.h"
#include "shop/PackLevel.h"
#include "shop/PackNoAdsFull.h"
#include "shop/PackSummer.h"
#include "shop/PacksInBonusTime.h"
#include "shop/PacksInBuyBooster.h"
#include "shop/PacksInRevice.h"
#include "tests/support/Sandbox.h"
#include "tests/support/pack_configs.h"
#include "tests/support/scripted_ads.h"

using master::PackType;

namespace {

using TableConfigs = pack_configs::Table;

// The steps of a purchase as the rest of the game hears them, in order.
class PurchaseSteps {
public:
    // The function given as atNotify runs at the moment purchase_success fires, and its text is
    // added to that entry. A test can so catch state in the middle of a purchase, such as whether
    // the popup is still open, which a check made afterwards could not see.
    explicit PurchaseSteps(std::function<std::string()> atNotify = {}) : atNotify_(std::move(atNotify)) {
        using master::Observer;
        using master::ObserverName;
        success_ = Observer::GetObservable(ObserverName::purchase_success).Subscribe([this](const master::ObserverValue&) {
            // subscribed_ stays false until both Subscribe calls have returned, so a callback that
            // arrives during subscribing is not taken for a step of the purchase.
            if (!subscribed_) return;
            steps.push_back(atNotify_ ? "notify " + atNotify_() : "notify");
        });
        premium_ = Observer::GetObservable(ObserverName::unlock_premium_battlepass).Subscribe([this](const master::ObserverValue&) {
            if (subscribed_) steps.push_back("premium");
        });
        subscribed_ = true;
    }
    // These two subscriptions are held as plain tokens and have to be given back here, because
    // their callbacks point to this object. The grant and completion subscriptions are scoped and
    // end by themselves.
    ~PurchaseSteps() {
        master::Observer::GetObservable(master::ObserverName::purchase_success).Unsubscribe(success_);
        master::Observer::GetObservable(master::ObserverName::unlock_premium_battlepass).Unsubscribe(premium_);
    }
    // Declared before the subscriptions, so it is built before they can call in and destroyed
    // after they have ended.
    std::vector<std::string> steps;

private:
    std::function<std::string()> atNotify_;
    bool subscribed_ = false;
    engine::EventToken success_ = engine::kNoEventToken;
    engine::EventToken premium_ = engine::kNoEventToken;
    engine::ScopedSubscription<LogEvent::ReasonItem, const std::string&, const std::vector<DataResource>&> grants_{
        GameEvent::OnReceiveResource,
        [this](LogEvent::ReasonItem, const std::string&, const std::vector<DataResource>& lines) {
            steps.push_back("grant " + std::to_string(lines.size()));
        }};
    // A popup that replaces the general completion leaves no such entry, so its absence from an
    // expected list is part of the check.
    engine::ScopedSubscription<PackType> done_{IAPManager::OnBuyPackageDone,
                                               [this](PackType) { steps.push_back("general completion"); }};
};

// Sets up a simulated store, the shipped pack table with a battle pass entry added, and an
// IAPManager with a canvas for its popups. Tests open a pack with Open, buy its first option with
// Buy and compare the recorded steps. The clock stands still unless a test moves it, so expected
// times can be exact.
class PackOfferPopupsTest : public SandboxTest {
protected:
    PackOfferPopupsTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        // Installed before the SDK objects are made, so that the product query goes to this store.
        // The store is a member of the fixture, which is why TearDown takes the pointer out again.
        platform::store::IStore::Install(&store);
        // No payment sheet is drawn here: a scripted player buys on it at once.
        store.sheetAnswer = platform::store::SimulatedStore::SheetAnswer::Buy;
        GameScene::RegisterPackPopups();
        DataManager::Level(10);
        clock.Set(kT);
        // The Summer event is open from one hour before kT to ten days after it, and the player's
        // level of 10 is past its levelActive of 1. Within the event, timeActive limits the player
        // to 48 hours.
        ConfigManager::Instance()->SetPackConfig(SummerWindow(kT - kHour, kT + 10 * kDay));

        auto definitions = Db_PackDataSO::Load();
        ASSERT_NE(definitions, nullptr);
        definitions->allPackData.push_back(DB_Pack{});
        definitions->allPackData.back().type = PackType::BattlePassPack;
        definitions->allPackData.back().prefabDir = "PackBattlePass";
        auto table = DB_PackConfigSO::Load();
        ASSERT_NE(table, nullptr);
        configs.list = table->data;
        // Copied from the heart offer, then given its own type and a single option of 700 gold.
        // The gold matters: a purchase that grants nothing despite a filled gift list shows that
        // the completion skips the grant, which an empty list could not show.
        master::DB_PackConfig pass = configs.Of(PackType::HeartOffers);
        pass.type = PackType::BattlePassPack;
        pass.groupData = {{"heart_offers", "", "", "", {DataResource(zentrik::sdk::RES_type::GOLD, 700)}}};
        configs.list.push_back(pass);

        engine::GameObject* sdk = engine::GameObject::Create("SDKManager");
        sdk->AddComponent<zentrik::sdk::SDKManager>();
        inapp_ = engine::GameObject::Create("InappHelper", sdk->transform())->AddComponent<zentrik::sdk::InappHelper>();
        engine_.RunUntil([this] { return inapp_->isGetProductsInfo(); }, 300);

        engine::ui::Node canvas = engine::ui::Canvas("UICanvas", {GameScene::kCanvasWidth, GameScene::kCanvasHeight});
        canvas_ = canvas.go();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::RectTransform* holder = canvas.rect();
        // The builder fills in the holder, definitions and configs, so they are set by the time
        // Instantiate returns. The manager gets the address of configs, and a gift list that a
        // test edits there reaches the popups opened afterwards.
        engine::Prefab scene{"PopupScene", [this, definitions, holder](engine::Transform* parent) {
                                 engine::GameObject* go = engine::GameObject::Create("IAPManager", parent);
                                 auto* manager = go->AddComponent<IAPManager>();
                                 manager->holdPopupPack = holder;
                                 manager->dbPack = definitions;
                                 manager->configController = &configs;
                                 return go;
                             }};
        packs = engine::Instantiate<IAPManager>(scene);
        packs->PreloadHandlePopupInScreen(EScreenName::Main);
        engine_.RunFrames(2);
        // Activates the packs of the definitions, the added battle pass among them, with kT as the
        // current time. The clock therefore has to be set before this.
        for (const DB_Pack& pack : definitions->allPackData) packs->ActivePack(pack.type);
    }
    void TearDown() override { platform::store::IStore::Install(nullptr); }

    static std::string SummerWindow(std::int64_t start, std::int64_t end) {
        return R"({"packSummerConfig": {"levelActive": 1, "startTime": )" + std::to_string(start) +
               R"(, "endTime": )" + std::to_string(end) + R"(, "timeActive": 48}})";
    }

    // Gives the popup that is current after the request, or null when there is none or it is not a
    // T. A popup that refuses to stay open may already be closed when it comes back, so tests of
    // that case hold it in a Ref and accept either an empty Ref or isDispose.
    template <typename T = BasePack>
    T* Open(PackType type) {
        packs->ShowPopupPromo(type, "main", false);
        return dynamic_cast<T*>(packs->CurrentPromoShow());
    }
    // Taps the first option and gives the purchase 120 frames to be answered. A failed ASSERT in
    // here leaves just this helper, and the calling test goes on.
    void Buy(BasePack& pack) {
        ASSERT_TRUE(engine::ui::Click(pack.packs[0].buyButton->gameObject()));
        engine_.RunFrames(120);
    }
    // The Summer popup open now, if any.
    static PackSummer* OpenSummer() {
        for (PackSummer* popup : engine::FindObjectsOfType<PackSummer>())
            if (!popup->isDispose) return popup;
        return nullptr;
    }
    template <typename T>
    T* Component() {
        return packs->GetComponentIAP<T>();
    }

    static constexpr std::int64_t kHour = 3'600'000;
    static constexpr std::int64_t kDay = 24 * kHour;
    // Milliseconds, like kHour and kDay. The weekend test reaches its Saturday at kT plus five
    // days, which puts kT on a Monday.
    static constexpr std::int64_t kT = 1'780'308'000'000;
    platform::store::SimulatedStore store;
    TableConfigs configs;
    zentrik::sdk::InappHelper* inapp_ = nullptr;
    IAPManager* packs = nullptr;
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(PackOfferPopupsTest, TheBattlePassPurchaseUnlocksThePremiumTrackAndGrantsNothing) {
    auto* pass = engine::GameObject::Create("BattlePassManager")->AddComponent<BattlePassManager>();
    auto* popup = Open<PackBattlePass>(PackType::BattlePassPack);
    ASSERT_NE(popup, nullptr);
    // The popup is handed the manager before the purchase, which unlocks the premium track on it;
    // the checks at the end read the same object.
    popup->manager = pass;
    engine::Ref<BasePack> alive(popup);
    // The Ref goes empty if the engine destroys the popup, so an empty Ref and isDispose both
    // count as closed. Reading the raw pointer at that moment could touch a destroyed object.
    PurchaseSteps steps([&alive] { return std::string(!alive || alive->isDispose ? "closed" : "open"); });
    Buy(*popup);
    EXPECT_EQ(steps.steps, (std::vector<std::string>{"notify closed", "premium"}))
        << "closed first, then told; no grant, no gift popup";
    EXPECT_TRUE(pass->IsUnLockGift(EGiftBattlePass::Premium));
    EXPECT_FALSE(pass->IsUnLockGift(EGiftBattlePass::Free));
    EXPECT_EQ(packs->GetNumOfPurchase(PackType::BattlePassPack), 1);
}

TEST_F(PackOfferPopupsTest, ALevelPackPurchaseGrantsWithoutTheGiftPopupAndLetsTheChainGoOn) {
    auto* chain = Component<Vornic::ComIAP_LevelPack>();
    ASSERT_NE(chain, nullptr);
    // A level pack is tracked in two places: the scheduler's active time, set here, and the
    // chain's current pack, set further down. With just the first in place the popup does not stay
    // open.
    packs->SetTimeActive(PackType::LevelPack1, kT - kHour);
    // Live for the scheduler but not started in the chain: the popup closes at once.
    engine::Ref<BasePack> early(Open(PackType::LevelPack1));
    EXPECT_TRUE(!early || early->isDispose);
    engine_.RunFrames(2);

    chain->GetData().SetCurrentPack(PackType::LevelPack1, kT - kHour, 24);
    auto* popup = Open<PackLevel>(PackType::LevelPack1);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isDispose);
    engine::Ref<BasePack> alive(popup);
    // Puts the scheduler's count, the chain's count and the popup's state into one string. The
    // expected 1 1 open means that both counts are already up and the popup still exists when the
    // news goes out, so a listener can rely on the new counts.
    PurchaseSteps steps([&] {
        return std::to_string(packs->GetNumOfPurchase(PackType::LevelPack1)) + " " +
               std::to_string(chain->GetData(PackType::LevelPack1)->purchase) + (alive->isDispose ? " closed" : " open");
    });
    Buy(*popup);
    EXPECT_EQ(steps.steps, (std::vector<std::string>{"grant 2", "notify 1 1 open"}))
        << "granted, recorded by the scheduler and the chain, told, then closed";
    EXPECT_TRUE(!alive || alive->isDispose);
    // Bought: opened again, it closes at once.
    engine::Ref<BasePack> again(Open(PackType::LevelPack1));
    EXPECT_TRUE(!again || again->isDispose);
}

TEST_F(PackOfferPopupsTest, ASummerPurchaseOpensTheSeasonsPackBeforeItIsRecorded) {
    auto* season = Component<Vornic::ComIAP_SummerPack>();
    ASSERT_NE(season, nullptr);
    ASSERT_TRUE(season->IsPackActive());
    auto* popup = Open<PackSummer>(PackType::SummerPack1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->imgTitle->sprite().name, "title_summer_1");
    engine::Ref<BasePack> first(popup);
    // Asks the season's record from inside the notification. The order decides what follows: the
    // first pack still counts as unbought then, so the popup opened during the purchase shows
    // SummerPack1 again instead of moving on to the second.
    PurchaseSteps steps([&] {
        return std::string(season->Record().IsActivePack(PackType::SummerPack1) ? "bought" : "not bought") +
               (first->isDispose ? " closed" : " open");
    });
    Buy(*popup);
    EXPECT_EQ(steps.steps, (std::vector<std::string>{"grant 2", "notify not bought open"}))
        << "told before the season records it; no general completion";
    EXPECT_TRUE(season->Record().IsActivePack(PackType::SummerPack1));
    EXPECT_EQ(packs->GetNumOfPurchase(PackType::SummerPack1), 1);
    EXPECT_TRUE(!first || first->isDispose);
    PackSummer* next = OpenSummer();
    ASSERT_NE(next, nullptr) << "the season's pack opened at once";
    EXPECT_EQ(next->type, PackType::SummerPack1) << "counted as unbought when it opened";

    // Outside the player's window the popup closes at once, the view recorded.
    next->Hide(false);
    engine_.RunFrames(2);
    // Three days are 72 hours, beyond the player's 48 but well inside the event's ten days, so it
    // is the player's own window that has run out.
    clock.Set(kT + 3 * kDay);
    engine::Ref<BasePack> late(Open(PackType::SummerPack2));
    EXPECT_TRUE(!late || late->isDispose);
    ASSERT_FALSE(season->Record().data.empty());
    EXPECT_TRUE(season->Record().data.back().hasViewPack);
}

TEST_F(PackOfferPopupsTest, TheHeartAdComesBackExactlySixHoursAfterTheLast) {
    ScriptedAdsAdapter* ads = scripted_ads::Build(engine_);
    // Places the last ad exactly one recovery time before now, on the boundary of the wait. The
    // wait ends strictly after it: at kT the counter reads zero and the ad is still held back, and
    // one millisecond later the ad block replaces the counter.
    DataManager::LastTimeWatchAdsHeart(kT - PackHeartOffers::RecoveryTimeAds);
    auto* popup = Open<PackHeartOffers>(PackType::HeartOffers);
    ASSERT_NE(popup, nullptr);
    engine_.RunFrames(2);
    EXPECT_EQ(popup->txtTimeAds->text(), "15m");
    EXPECT_EQ(popup->txtTimeIap->text(), "1h");
    EXPECT_FALSE(popup->objAds->activeSelf()) << "at exactly 6 h the block still waits";
    EXPECT_EQ(popup->txtCountTime->text(), "00h:00m:0s");
    clock.Set(kT + 1);
    engine_.RunFrames(2);
    ASSERT_TRUE(popup->objAds->activeSelf());
    EXPECT_FALSE(popup->txtCountTime->gameObject()->activeSelf());

    ASSERT_TRUE(engine::ui::Click(popup->btnAds->gameObject()));
    engine_.RunFrames(2);
    EXPECT_EQ(ads->giftShows, (std::vector<std::string>{"gift_add_heart_time"}));
    EXPECT_EQ(HeartManager::InfinityEndTime(), kT + 1 + PackHeartOffers::TimeAdsBonus);
    EXPECT_EQ(DataManager::LastTimeWatchAdsHeart(), kT + 1);
    // One second into the new wait, which counts from the ad just watched at kT + 1: six hours
    // less one second is 05h:59m:59s.
    clock.Set(kT + 1 + 1000);
    engine_.RunFrames(2);
    EXPECT_FALSE(popup->objAds->activeSelf());
    EXPECT_EQ(popup->txtCountTime->text(), "05h:59m:59s");

    // A first gift of a day or more shows all its hours.
    popup->Hide(false);
    engine_.RunFrames(2);
    // Time gifts are in milliseconds: 25 hours are 90,000,000, which fits an int. The edit is made
    // between closing and reopening, so that the new popup reads the changed gift.
    configs.Of(PackType::HeartOffers).groupData[0].gifts[0].amount = static_cast<int>(25 * kHour);
    auto* longer = Open<PackHeartOffers>(PackType::HeartOffers);
    ASSERT_NE(longer, nullptr);
    EXPECT_EQ(longer->txtTimeIap->text(), "25h");
}

TEST_F(PackOfferPopupsTest, TheNoAdsPopupGivesTheGameBackTheStateItFound) {
    // Both starting states are needed: a popup that simply set RUNNING on closing would pass with
    // RUNNING and fail with NONE.
    for (EGameState found : {EGameState::NONE, EGameState::RUNNING}) {
        GameManager::SwitchGameState(found);
        auto* popup = Open<PackNoAdsFull>(PackType::RemoveAdsFull);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(GameManager::GameState, EGameState::PAUSE);
        popup->Hide(false);
        // Checked before another frame runs, so the state has to be back by the time Hide returns.
        EXPECT_EQ(GameManager::GameState, found) << engine::EnumToString(found);
        engine_.RunFrames(2);
    }
}

TEST_F(PackOfferPopupsTest, TheSafetyBundleCallsTheRevivePopupBackOnce) {
    engine::ui::Node host(canvas_->transform(), "Revive");
    PacksInRevice* slot = GameScene::BuildPacksInRevice(host, 0.0f);
    PackMiniSafetyBundle* bundle = slot->miniSafetyBundle.get();
    std::vector<int> answers;
    auto answer = [&answers](int seconds) { answers.push_back(seconds); };

    // Show hands the bundle a callback that is used up by its first answer: the bonus seconds
    // after a purchase, or 0 when the card is hidden unbought. The tap on the close button further
    // down already gives that 0, so the Hide after it must add nothing.
    slot->Show(answer);
    ASSERT_TRUE(bundle->gameObject()->activeSelf());
    PurchaseSteps steps;
    Buy(*bundle);
    EXPECT_EQ(answers, std::vector<int>{bundle->timeBonus});
    EXPECT_EQ(steps.steps, (std::vector<std::string>{"grant 2", "notify"}));
    EXPECT_TRUE(bundle->gameObject()->activeSelf()) << "the card stays; the revive popup acts on the seconds";
    bundle->Hide(false);
    EXPECT_EQ(answers.size(), 1u) << "a purchase used the callback up";

    slot->Show(answer);
    ASSERT_TRUE(engine::ui::Click(bundle->btnClose->gameObject()));
    bundle->Hide(false);
    EXPECT_EQ(answers, (std::vector<int>{bundle->timeBonus, 0})) << "a hide answers 0, once";
    EXPECT_FALSE(bundle->gameObject()->activeSelf());
    EXPECT_TRUE(slot->gameObject()->activeSelf());

    // Without packs standing in for native ads the card stays hidden.
    ConfigManager::CF_UsePackReplaceNativeAds(false);
    // The callback gets no answer at all in this case, so a caller must not wait for one.
    slot->Show(answer);
    EXPECT_FALSE(bundle->gameObject()->activeSelf());
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(PackOfferPopupsTest, EachBoosterHasItsOfferCardWhetherOrNotPacksReplaceAds) {
    engine::ui::Node host(canvas_->transform(), "BuyBooster");
    PacksInBuyBooster* slot = GameScene::BuildPacksInBuyBooster(host, 0.0f);
    // Switched off before the first Show, because the booster offer does not depend on this
    // setting, unlike the safety bundle and the add-time card.
    ConfigManager::CF_UsePackReplaceNativeAds(false);
    const struct {
        EBoosterType booster;
        PackType offer;
        const char* sprite;
    } cases[] = {{EBoosterType::Scissor, PackType::PackBoosterOfferScissor, "icon_booster_scissor"},
                 {EBoosterType::FreezeTime, PackType::PackBoosterOfferFreezeTime, "icon_booster_freeze"},
                 {EBoosterType::FlipBoard, PackType::PackBoosterOfferShuffle, "icon_booster_shuffle"},
                 {EBoosterType::Hammer, PackType::PackBoosterOfferHammer, "icon_booster_hammer"}};
    for (const auto& c : cases) {
        // The same card serves the four boosters in turn, so a Show has to replace the type and
        // icon left by the one before. FlipBoard is the case to watch: its offer and icon go by
        // the name shuffle.
        slot->Show(c.booster);
        PackMiniBoosterOffer* offer = slot->packMiniBoosterOffer.get();
        EXPECT_EQ(offer->type, c.offer);
        EXPECT_TRUE(offer->gameObject()->activeSelf());
        EXPECT_FALSE(slot->packMiniBooster->gameObject()->activeSelf());
        EXPECT_EQ(offer->imgBooster->sprite().name, c.sprite);
        EXPECT_EQ(offer->packs[0].txtPrice->text(), "$0.99");
    }
}

TEST_F(PackOfferPopupsTest, ABoosterViewWithTooFewGiftsLeavesItsSlotEmpty) {
    // The popup takes the booster from the second gift. With the list cut to one entry there is no
    // second, and text and icon stay empty; the list set further down puts gold first and the
    // booster second again.
    configs.Of(PackType::ScissorPack).groupData[0].gifts.resize(1);
    auto* popup = Open<PackBooster>(PackType::ScissorPack);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtValueBooster->text(), "");
    EXPECT_TRUE(popup->imgBooster->sprite().name.empty());
    popup->Hide(false);
    engine_.RunFrames(2);
    configs.Of(PackType::ScissorPack).groupData[0].gifts = {DataResource(zentrik::sdk::RES_type::GOLD, 300),
                                                              DataResource(zentrik::sdk::RES_type::BOOSTER_Scissor, 5)};
    configs.Of(PackType::ScissorPack).groupData[0].gifts[1].description = "x5";
    popup = Open<PackBooster>(PackType::ScissorPack);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txtValueBooster->text(), "x5");
}

TEST_F(PackOfferPopupsTest, TheBonusTimeSlotShowsSummerUntilTheSeriesIsBoughtThenAddTime) {
    engine::ui::Node host(canvas_->transform(), "BonusTime");
    PacksInBonusTime* slot = GameScene::BuildPacksInBonusTime(host, 0.0f);
    PackMiniSummer* summer = slot->packMiniSummer.get();
    PackMiniAddTimeLevel* addTime = slot->packAddTimeLevel.get();
    // Turning the slot on makes it choose a card, which is why the test later switches it off and
    // on to have it choose anew.
    slot->gameObject()->SetActive(true);
    ASSERT_TRUE(summer->gameObject()->activeSelf());
    EXPECT_EQ(summer->type, PackType::SummerPack1);
    EXPECT_FALSE(addTime->gameObject()->activeSelf());

    // Bought from the card: the slot refreshes inside the purchase, before it
    // is recorded, and the card ends hidden with its callback cleared.
    Buy(*summer);
    EXPECT_FALSE(summer->gameObject()->activeSelf());
    EXPECT_FALSE(addTime->gameObject()->activeSelf());
    EXPECT_FALSE(summer->onbuySuccess);
    PackSummer* full = OpenSummer();
    ASSERT_NE(full, nullptr) << "the season's full popup opens";
    full->Hide(false);
    engine_.RunFrames(2);

    auto* season = Component<Vornic::ComIAP_SummerPack>();
    // The first pack was bought from the card. Adding the second and third completes the series,
    // and with no Summer pack left to offer the slot falls back to the add-time card.
    season->AddPurchase(PackType::SummerPack2);
    season->AddPurchase(PackType::SummerPack3);
    slot->gameObject()->SetActive(false);
    slot->gameObject()->SetActive(true);
    EXPECT_FALSE(summer->gameObject()->activeSelf());
    ASSERT_TRUE(addTime->gameObject()->activeSelf());
    EXPECT_EQ(addTime->type, PackType::ExclusiveDealPack);
    EXPECT_EQ(addTime->txtTime1->text(), "+30s");

    ConfigManager::CF_UsePackReplaceNativeAds(false);
    slot->gameObject()->SetActive(false);
    slot->gameObject()->SetActive(true);
    EXPECT_FALSE(addTime->gameObject()->activeSelf()) << "no card while packs do not replace ads";
}

TEST_F(PackOfferPopupsTest, TheWeekendButtonHidesOnceTheWeekendIsBought) {
    clock.Set(kT + 5 * kDay); // Saturday, within the weekend window
    auto* weekend = Component<Vornic::ComIAP_PackWeekend>();
    // Activated after the clock has moved to the Saturday, since the pack's window depends on the
    // current time.
    weekend->ActivePack();
    ASSERT_TRUE(weekend->IsPackActive()) << "the window of this weekend";
    // The menu's button, given this scheduler's weekend component.
    engine::ui::Node host(canvas_->transform(), "Menu");
    engine::ui::Node node(host, "BtnWeekendPack");
    node.Rect({0.5f, 0.5f}, {100.0f, 100.0f}).Image("btn").Button();
    auto* button = node.go()->AddComponent<BtnWeekendPack>();
    button->btn = node.button();
    button->textTime = engine::ui::Node(node, "TxtTime").Stretch().Text("", 20).text();
    engine_.RunFrames(2);
    // Set before the notification, so that the button judges this weekend component when it is
    // told.
    button->comIAP_PackWeekend = weekend;
    master::Observer::Notify(master::ObserverName::active_pack_weekend, true, true);
    ASSERT_TRUE(node.go()->activeSelf());

    auto* popup = Open(PackType::WeekendPack);
    ASSERT_NE(popup, nullptr);
    Buy(*popup);
    EXPECT_TRUE(weekend->IsPurchase());
    EXPECT_FALSE(node.go()->activeSelf()) << "told by the purchase, its own rule hides it";
}

} // namespace

namespace {

TEST_F(PackOfferPopupsTest, AHandedBackPurchaseCompletesAsItsPopupWould) {
    auto* chain = Component<Vornic::ComIAP_LevelPack>();
    chain->GetData().SetCurrentPack(PackType::LevelPack1, kT - kHour, 24);
    const struct {
        const char* sku;
        PackType type;
        std::vector<std::string> steps;
    } cases[] = {
        {"level_pack_1", PackType::LevelPack1, {"grant 2", "notify"}},
        {"weekend_pack", PackType::WeekendPack, {"grant 2", "notify", "general completion"}},
    };
    for (const auto& c : cases) {
        PurchaseSteps steps;
        // No popup is open here. The manager goes from the product id to the pack and completes it
        // by that pack's rules: the level pack without the general completion, the weekend pack
        // with it. Each round has its own recorder, so the steps of the two do not mix.
        packs->OnPurchaseHandedBack(c.sku, "shop", PurchaseCallback{1, c.sku, false});
        EXPECT_EQ(steps.steps, c.steps) << c.sku;
        EXPECT_EQ(packs->GetNumOfPurchase(c.type), 1) << c.sku;
    }
    EXPECT_EQ(chain->GetData(PackType::LevelPack1)->purchase, 1) << "the chain records it as its popup does";
    EXPECT_TRUE(Component<Vornic::ComIAP_PackWeekend>()->IsPurchase());
}

} // namespace

namespace {

TEST_F(PackOfferPopupsTest, TheMenuPackButtonsFollowHeartsAndTheRunningLevelPack) {
    engine::ui::Node host(canvas_->transform(), "Home");
    auto place = [&host](const char* name) {
        engine::ui::Node node(host, name);
        node.Rect({0.5f, 0.5f}, {100.0f, 100.0f}).Image("btn").Button();
        return node;
    };
    // Hearts off: the heart offer button never shows.
    HeartManager::CF_EnableHeart(0);
    engine::ui::Node heart = place("BtnPackHeartOffers");
    heart.go()->AddComponent<BtnPackHeartOffers>()->btn = heart.button();

    auto* chain = Component<Vornic::ComIAP_LevelPack>();
    // Started an hour ago for 48 hours, so it ends at kT plus 47 hours. At kT the button reads 1D
    // 23H; at kT plus 46 hours 30 minutes half an hour is left, and the text changes to hours and
    // minutes, 00H 30M.
    chain->GetData().SetCurrentPack(PackType::LevelPack1, kT - kHour, 48);
    packs->SetTimeActive(PackType::LevelPack1, kT - kHour);
    engine::ui::Node level = place("BtnPackLevel");
    auto* levelButton = level.go()->AddComponent<BtnPackLevel>();
    levelButton->btn = level.button();
    levelButton->textTime = engine::ui::Node(level, "TxtTime").Stretch().Text("", 20).text();
    engine_.RunFrames(2);
    EXPECT_FALSE(heart.go()->activeSelf());
    ASSERT_TRUE(level.go()->activeSelf()) << "a level pack runs";
    EXPECT_EQ(levelButton->textTime->text(), "1D 23H");
    clock.Set(kT + 46 * kHour + 30 * 60'000);
    engine_.RunFrames(2);
    EXPECT_EQ(levelButton->textTime->text(), "00H 30M");

    // Bought between two notifications: a tap opens nothing; the next
    // notification hides the button.
    chain->AddPurchase(PackType::LevelPack1);
    // The click has to land, which shows that the button is still there to be tapped and that the
    // popup is held back by the purchase in the chain.
    ASSERT_TRUE(engine::ui::Click(level.go()));
    EXPECT_EQ(packs->CurrentPromoShow(), nullptr);
    master::Observer::Notify(master::ObserverName::state_pack_level, false, true);
    EXPECT_FALSE(level.go()->activeSelf());
}

} // namespace
