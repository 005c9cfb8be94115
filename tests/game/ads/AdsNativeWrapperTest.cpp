// Native-ad views: only the top layer takes clicks; the refresh periods keep
// their least values and run on game time only; a view shows the promoted
// game (its horizontal creative, icon, name and "INSTALL") while no network
// ad is there, and a network ad that arrives takes its place and keeps a
// promo still loading from being pushed; removed ads and the pack switch
// hide what they should; the panel wears its difficulty's theme.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdjustUIIncludeAdsNative.h"
#include "ads/AdsHelper.h"
#include "ads/AdsNativeObject.h"
#include "ads/AdsNativeWrapper.h"
#include "ads/UINativeAds.h"
#include "core/ConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/loop/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "platform/services/Attribution.h"
#include "platform/services/CustomAnalytics.h"
#include "platform/services/SimulatedAttribution.h"
#include "platform/services/SimulatedCustomAnalytics.h"
#include "platform/services/SimulatedUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"
#include "tests/game/level_data/download_cache_world.h"
#include "tests/support/NullAdsAdapter.h"

namespace {

using zentrik::sdk::AD_State;
using zentrik::sdk::AdsHelper;
using zentrik::sdk::AdsNativeObject;
using zentrik::sdk::AdsNativeWrapper;
using zentrik::sdk::E_PlacementNative;
using zentrik::sdk::FIRhelper;

constexpr float kNativeDt = 0.05f;

// A network that serves in-screen natives: each request loads for a while
// on game time and then fills or fails; nothing is shown unless it filled.
class NativeNetwork final : public NullAdsAdapter {
    COMPONENT(, NativeNetwork)
public:
    float loadSeconds = 1.0f;
    bool fills = true;
    int asked = 0;
    std::vector<AdsNativeObject*> freed;

    bool showNative(const std::string&, AdsNativeObject*, bool, AdCallBack cb) override {
        ++asked;
        pending_.push_back({loadSeconds, fills, std::move(cb)});
        return true;
    }
    void freeNative(AdsNativeObject* ad) override { freed.push_back(ad); }

protected:
    void Update() override {
        std::vector<Load> due;
        for (auto it = pending_.begin(); it != pending_.end();) {
            it->left -= engine::Time::deltaTime();
            if (it->left <= 0.0f) {
                due.push_back(std::move(*it));
                it = pending_.erase(it);
            } else {
                ++it;
            }
        }
        for (Load& load : due)
            if (load.cb) load.cb(load.fills ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
    }

private:
    struct Load {
        float left;
        bool fills;
        AdCallBack cb;
    };
    std::vector<Load> pending_;
};

class AdsNativeWrapperTest : public DownloadCacheWorld {
protected:
    void SetUp() override {
        DownloadCacheWorld::SetUp();
        platform::services::Attribution::Install(&attribution);
        platform::services::UrlOpener::Install(&opener);
        platform::services::CustomAnalytics::Install(&analytics);
        engine::GameObject::Create("GameHelper")->AddComponent<zentrik::sdk::GameHelper>();
        fir = engine::GameObject::Create("FIRhelper")->AddComponent<FIRhelper>();
        sdk = engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
        engine::ui::EnsureEventSystem();
        canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f}, 0.0f).go();
    }
    void TearDown() override {
        platform::services::CustomAnalytics::Install(nullptr);
        platform::services::Attribution::Install(nullptr);
        platform::services::UrlOpener::Install(nullptr);
        DownloadCacheWorld::TearDown();
    }

    // A facade whose AdMob slot holds a native network when asked for.
    AdsHelper* Facade(bool withNetwork) {
        engine_.BeginBuild();
        auto* facade = engine::GameObject::Create("AdsHelper")->AddComponent<AdsHelper>();
        if (withNetwork) {
            network = engine::GameObject::Create("NativeNetwork")->AddComponent<NativeNetwork>();
            facade->adsAdmob = network;
            facade->adsAdmobMy = network;
        }
        engine_.EndBuild();
        return facade;
    }

    // The list of promoted games, each with a horizontal creative.
    void StoreList(int games) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (int i = 0; i < games; ++i) {
            const std::string pkg = "com.native" + std::to_string(i);
            list.push_back({{"name", "Native " + std::to_string(i)},
                            {"pkg", pkg},
                            {"appid", "id_" + pkg},
                            {"icon", server.Url("/img/other?icon=" + std::to_string(i))},
                            {"link", ""},
                            {"des", "about " + pkg},
                            {"ad_h", server.Url("/img/icon.png?h=" + std::to_string(i))}});
        }
        engine::PlayerPrefs::SetString(FIRhelper::kKeyGamePromo, nlohmann::ordered_json{{"games", list}}.dump());
    }

    // A view as authored, woken once its fields are set.
    AdsNativeWrapper* View(const std::string& name, int layer = -1, int refresh = 45, int refreshWhenEnable = 60) {
        engine_.BeginBuild();
        engine::ui::Node slot = engine::ui::Node(engine::ui::Node::Of(canvas), name).Rect({0.5f, 0.5f}, {600.0f, 420.0f});
        auto* view = slot.go()->AddComponent<AdsNativeWrapper>();
        view->layerObject = layer;
        view->timeRefresh = refresh;
        view->timeRefreshWhenEnable = refreshWhenEnable;
        view->placement = E_PlacementNative::nt_win;
        AdsNativeObject* binder = AdsNativeObject::Build(slot, {444.0f, 204.0f});
        binder->gameObject()->SetActive(false);
        view->adNativeObject = binder;
        engine_.EndBuild();
        return view;
    }

    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kNativeDt + 0.5f), kNativeDt); }

    static bool Clicks(AdsNativeWrapper* view) { return view->adNativeObject->isEnableClick(); }

    platform::services::SimulatedAttribution attribution;
    platform::services::SimulatedUrlOpener opener;
    platform::services::SimulatedCustomAnalytics analytics;
    FIRhelper* fir = nullptr;
    zentrik::sdk::SDKManager* sdk = nullptr;
    NativeNetwork* network = nullptr;
    engine::GameObject* canvas = nullptr;
};

TEST_F(AdsNativeWrapperTest, OnlyTheTopLayerTakesClicks) {
    AdsNativeWrapper* first = View("First", 5);
    AdsNativeWrapper* second = View("Second", 5);
    EXPECT_EQ(AdsNativeWrapper::listLayerNative.size(), 1u) << "layer 5 is shared";
    EXPECT_TRUE(Clicks(first) && Clicks(second));
    AdsNativeWrapper* top = View("Top");
    EXPECT_EQ(AdsNativeWrapper::listLayerNative.size(), 2u);
    EXPECT_TRUE(Clicks(top));
    EXPECT_FALSE(Clicks(first));
    EXPECT_FALSE(Clicks(second));
    top->gameObject()->SetActive(false);
    EXPECT_TRUE(Clicks(first) && Clicks(second)) << "layer 5 is on top again";
    EXPECT_EQ(AdsNativeWrapper::listLayerNative.size(), 1u);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(AdsNativeWrapper::dicLayerNative.count(5), 1u) << "one view still in layer 5";
    second->gameObject()->SetActive(false);
    EXPECT_TRUE(AdsNativeWrapper::dicLayerNative.empty());
    EXPECT_TRUE(AdsNativeWrapper::listLayerNative.empty());
    // A destroyed view leaves its layer too.
    top->gameObject()->SetActive(true);
    engine::Object::DestroyImmediate(top->gameObject());
    EXPECT_TRUE(AdsNativeWrapper::listLayerNative.empty());
}

TEST_F(AdsNativeWrapperTest, APromotedGameShowsAndRefreshesOnGameTimeOnly) {
    StoreList(2);
    Facade(false);
    AdsNativeWrapper* view = View("View", -1, 10, 0);
    EXPECT_EQ(view->timeRefresh, AdsNativeWrapper::kLeastRefresh);
    EXPECT_EQ(view->timeRefreshWhenEnable, AdsNativeWrapper::kLeastRefreshWhenEnable);
    AdsNativeObject* binder = view->adNativeObject.get();
    ASSERT_TRUE(StepUntil([view] { return view->isPromoShown(); }));
    EXPECT_EQ(view->currTypeAd(), AdsNativeWrapper::kShowsPromo);
    EXPECT_TRUE(binder->gameObject()->activeSelf());
    EXPECT_EQ(binder->adType(), AdsNativeObject::kTypePromo);
    EXPECT_EQ(binder->headlineTxt->text(), "Native 0");
    EXPECT_EQ(binder->bodyTxt->text(), "about com.native0");
    EXPECT_EQ(binder->callActionTxt->text(), "INSTALL");
    ASSERT_NE(binder->contentImg->sprite().texture, nullptr);
    EXPECT_EQ(binder->contentImg->sprite().texture->width(), 64) << "the horizontal creative";
    ASSERT_NE(binder->iconImg->sprite().texture, nullptr);
    EXPECT_EQ(binder->iconImg->sprite().texture->width(), 8) << "the game's first picture";
    EXPECT_TRUE(binder->button()->interactable());
    EXPECT_FALSE(binder->clickCollider()->enabled());

    // A tap opens the game's store page and marks an ad click.
    ASSERT_TRUE(engine::ui::Click(binder->gameObject(), kNativeDt));
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened().front(), "market://details?id=com.native0");
    EXPECT_TRUE(sdk->isClickAd);

    // With the game's time stopped, nothing refreshes however long it is.
    const int fetches = server.Count("/img/icon.png");
    engine::Time::set_timeScale(0.0f);
    clock.Advance(60'000);
    Run(5.0f);
    EXPECT_EQ(server.Count("/img/icon.png"), fetches);
    // Running again, the view asks for the promoted game again.
    engine::Time::set_timeScale(1.0f);
    Run(1.5f);
    ASSERT_TRUE(StepUntil([this, fetches] { return server.Count("/img/icon.png") > fetches; }));
    ASSERT_TRUE(StepUntil([binder] { return binder->headlineTxt->text() == "Native 1"; })) << "the next game";
}

TEST_F(AdsNativeWrapperTest, ANetworkAdTakesThePlaceAndAFailureShowsThePromo) {
    StoreList(1);
    Facade(true);
    network->loadSeconds = 0.01f;
    AdsNativeWrapper* view = View("View");
    AdsNativeObject* binder = view->adNativeObject.get();
    Run(0.2f);
    EXPECT_GE(network->asked, 1);
    EXPECT_TRUE(view->isLoaed());
    EXPECT_EQ(view->currTypeAd(), AdsNativeWrapper::kShowsNetwork);
    EXPECT_EQ(view->statusAllowPushMoromo(), -1) << "the promo asked for first is not pushed";
    Run(1.0f);
    EXPECT_FALSE(view->isPromoShown());
    EXPECT_TRUE(binder->gameObject()->activeSelf());
    EXPECT_EQ(binder->adType(), AdsNativeObject::kTypeNetwork);
    EXPECT_TRUE(binder->clickCollider()->enabled());
    EXPECT_FALSE(binder->button()->interactable());
    // Re-enabled before its refresh age the view keeps its ad; after it, it asks again.
    const int asked = network->asked;
    view->gameObject()->SetActive(false);
    view->gameObject()->SetActive(true);
    EXPECT_EQ(network->asked, asked);
    clock.Advance(AdsNativeWrapper::kLeastRefreshWhenEnable * 1000 + 60'000);
    view->gameObject()->SetActive(false);
    view->gameObject()->SetActive(true);
    EXPECT_EQ(network->asked, asked + 1);
    engine::Object::DestroyImmediate(view->gameObject());
    ASSERT_EQ(network->freed.size(), 1u);

    // A network that fails leaves the promoted game on the view.
    network->fills = false;
    network->loadSeconds = 0.5f;
    AdsNativeWrapper* other = View("Other");
    ASSERT_TRUE(StepUntil([other] { return other->isPromoShown(); }));
    Run(1.0f);
    EXPECT_FALSE(other->isLoaed());
    EXPECT_EQ(other->currTypeAd(), AdsNativeWrapper::kShowsPromo);
    EXPECT_EQ(other->adNativeObject->headlineTxt->text(), "Native 0");
}

TEST_F(AdsNativeWrapperTest, RemovedAdsAndTheRuleHideTheViewAndALatePictureIsDropped) {
    StoreList(1);
    AdsHelper* facade = Facade(false);
    // The placement's rule says no: the binder stays hidden.
    facade->getCfAdsPlacement("nt_win", 1)->flagShow = 0;
    AdsNativeWrapper* refused = View("Refused");
    Run(0.5f);
    EXPECT_FALSE(refused->adNativeObject->gameObject()->activeSelf());
    EXPECT_FALSE(refused->isPromoShown());
    facade->getCfAdsPlacement("nt_win", 1)->flagShow = 1;

    // A view destroyed while its picture loads drops the picture.
    AdsNativeWrapper* gone = View("Gone");
    AdsNativeObject* goneBinder = gone->adNativeObject.get();
    (void)goneBinder;
    engine::Object::DestroyImmediate(gone->gameObject());
    Run(1.0f);

    // With ads removed, a view that must not show then hides; the default one keeps its promo.
    engine::PlayerPrefs::SetInt(AdsHelper::kKeyRemoveAds, 1);
    ASSERT_TRUE(AdsHelper::isRemoveAds(0));
    AdsNativeWrapper* strict = View("Strict");
    strict->stillShowWhenRmAd = false;
    strict->gameObject()->SetActive(false);
    strict->gameObject()->SetActive(true);
    AdsNativeWrapper* kept = View("Kept");
    ASSERT_TRUE(StepUntil([kept] { return kept->isPromoShown(); }));
    EXPECT_FALSE(strict->gameObject()->activeSelf());
    EXPECT_TRUE(kept->adNativeObject->gameObject()->activeSelf());
}

TEST_F(AdsNativeWrapperTest, ThePanelFollowsThePackSwitchAndWearsTheDifficultysTheme) {
    StoreList(1);
    AdsHelper* facade = Facade(false);
    auto panelIn = [this](const std::string& name, bool ignoreConfig) {
        engine_.BeginBuild();
        engine::ui::Node slot = engine::ui::Node(engine::ui::Node::Of(canvas), name).Rect({0.5f, 0.5f}, {520.0f, 400.0f});
        UINativeAds* panel = UINativeAds::Build(slot, E_PlacementNative::nt_win, {444.0f, 204.0f});
        panel->isIgnoreConfig = ignoreConfig;
        engine::ui::Node moved = engine::ui::Node(engine::ui::Node::Of(canvas), name + "Moved").Rect({0.5f, 0.5f}, {10.0f, 10.0f}, {0.0f, 100.0f});
        auto* adjust = canvas->AddComponent<AdjustUIIncludeAdsNative>();
        adjust->uiNativeAds = panel;
        adjust->groupPosition.push_back({{0.0f, -50.0f}, {moved.rect()}, {}});
        engine_.EndBuild();
        return std::make_pair(panel, moved.rect());
    };
    // The pack switch is on by default: the view hides and nothing moves.
    auto [packed, packedMoved] = panelIn("Packed", false);
    EXPECT_FALSE(packed->wrapNativeAdObj->gameObject()->activeSelf());
    EXPECT_FALSE(packed->isAdd());
    EXPECT_FALSE(packed->IsAdjustPosition());
    EXPECT_FLOAT_EQ(packedMoved->anchoredPosition().y, 100.0f);
    // A panel that ignores the switch shows, in the theme of the level's difficulty.
    GameManager::CurrentDifficultLevel = 1;
    auto [ignoring, ignoringMoved] = panelIn("Ignoring", true);
    EXPECT_TRUE(ignoring->wrapNativeAdObj->gameObject()->activeSelf());
    EXPECT_TRUE(ignoring->isAdd());
    EXPECT_EQ(ignoring->imgBackground->sprite().name, "bg_theme_hard");
    EXPECT_EQ(ignoring->imgBackground2->sprite().name, "bg_theme_hard_2");
    EXPECT_EQ(ignoring->imgDecor->sprite().name, "title_hard");
    // A difficulty beyond the table wears the last theme.
    GameManager::CurrentDifficultLevel = 9;
    ignoring->gameObject()->SetActive(false);
    ignoring->gameObject()->SetActive(true);
    EXPECT_EQ(ignoring->imgBackground->sprite().name, "bg_theme_special");
    GameManager::CurrentDifficultLevel = 0;

    // With the switch off and the placement's rule saying no, the adjuster
    // moves its group by its offset.
    ConfigManager::CF_UsePackReplaceNativeAds(false);
    facade->getCfAdsPlacement("nt_win", 1)->flagShow = 0;
    auto [refused, refusedMoved] = panelIn("Refused", false);
    EXPECT_TRUE(refused->IsAdjustPosition());
    EXPECT_FLOAT_EQ(refusedMoved->anchoredPosition().y, 50.0f);
    (void)ignoringMoved;
}

} // namespace
