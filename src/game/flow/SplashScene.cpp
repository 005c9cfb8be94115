#include "flow/SplashScene.h"

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameScene.h"
#include "flow/SplashLoadingCtr.h"
#include "ad_networks/AdsAFbMy.h"
#include "ad_networks/AdsAdmobMy.h"
#include "ad_networks/AdsAdmobMyLow.h"
#include "ads/AdsHelper.h"
#include "level_data/cache/DownLoadUtil.h"
#include "online/ApiManager.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/GameHelper.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/SDKManager.h"
#include "shop/InappHelper.h"

namespace {

constexpr glm::vec4 kCoverColor{0.16f, 0.2f, 0.32f, 1.0f};
constexpr glm::vec4 kFrameColor{0.08f, 0.08f, 0.1f, 1.0f};
// Space between the frame and the bar (canvas units).
constexpr int kBarInset = 6;
// Height of the percentage line above the bar.
constexpr float kPercentLift = 80.0f;

} // namespace

engine::Prefab SplashScene::Template() {
    return engine::Prefab{zentrik::sdk::SDKManager::kSplashTemplate, [](engine::Transform* parent) {
                              engine::ui::Node root(parent, "PopupSplashLoading");
                              root.Stretch().Image("splash_cover", kCoverColor);
                              engine::ui::Node frame(root, "BarFrame");
                              frame.Rect({0.5f, 0.0f}, {kBarWidth, kBarHeight}, {0.0f, kBarLift})
                                  .Image("bar_frame_black", kFrameColor);
                              engine::ui::Node fill(frame, "Fill");
                              fill.Stretch({kBarInset, kBarInset, kBarInset, kBarInset})
                                  .Image("bar_fill_green");
                              engine::Image* bar = fill.image();
                              bar->type = engine::Image::Type::Filled;
                              bar->fillMethod = engine::Image::FillMethod::Horizontal;
                              bar->fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
                              bar->set_fillAmount(0.0f);
                              engine::ui::Node percent(root, "TxtFill");
                              percent.Rect({0.5f, 0.0f}, {kBarWidth, kPercentLift}, {0.0f, kBarLift + kPercentLift})
                                  .Text("0%", kPercentFontSize, engine::TextAnchor::MiddleCenter);

                              auto* splash = root.go()->AddComponent<SplashLoadingCtr>();
                              splash->imgFill = bar;
                              splash->txtFill = percent.text();
                              return root.go();
                          }};
}

SplashScene::Splash SplashScene::Build() {
    if (!engine::Prefabs::Find(zentrik::sdk::SDKManager::kSplashTemplate)) engine::Prefabs::Register(Template());
    Splash splash;
    // The SDK manager is a root object: it keeps itself across the change of
    // scene, and its loading canvas (with the bar) goes with it.
    engine::GameObject* sdkObject = engine::GameObject::Create("SDKManager");
    engine::ui::Node canvas =
        engine::ui::Canvas("LoadingCanvas", {kCanvasWidth, kCanvasHeight}, 0.0f, kLoadingCanvasOrder,
                           sdkObject->transform());
    splash.loadingCanvas = canvas.go();
    splash.sdk = sdkObject->AddComponent<zentrik::sdk::SDKManager>();
    splash.sdk->loadingCanvas = canvas.go()->transform();
    // The device component (device facts and the player's language table)
    // and the queue that brings the plugin's answers to the main thread.
    engine::GameObject::Create("GameHelper", sdkObject->transform())->AddComponent<zentrik::sdk::GameHelper>();
    engine::GameObject::Create("MainThreadDispatcher", sdkObject->transform())
        ->AddComponent<zentrik::sdk::MainThreadDispatcher>();
    // The SDK's file downloads (the store catalogue among them).
    engine::GameObject::Create("DownLoadUtil", sdkObject->transform())->AddComponent<zentrik::sdk::DownLoadUtil>();
    // The one runner of the game's server requests, kept across scenes.
    engine::GameObject::Create("ApiManager", sdkObject->transform())->AddComponent<Myapi::ApiManager>();
    // The one callback queue of the ad networks' answers and the SDK's delays.
    engine::GameObject::Create("AdsProcessCB", sdkObject->transform())->AddComponent<zentrik::sdk::AdsProcessCB>();
    // The attribution client, which the ad rules and the store's purchases
    // report to, and the store service, which connects at start-up.
    engine::GameObject::Create("AppsFlyerHelperScript", sdkObject->transform())
        ->AddComponent<zentrik::sdk::AppsFlyerHelperScript>();
    engine::GameObject::Create("InappHelper", sdkObject->transform())->AddComponent<zentrik::sdk::InappHelper>();
    splash.ads = BuildAds(sdkObject->transform());
    return splash;
}

zentrik::sdk::AdsHelper* SplashScene::BuildAds(engine::Transform* parent) {
    using namespace zentrik::sdk;
    engine::GameObject* adsObject = engine::GameObject::Create("AdsHelper", parent);
    auto* facade = adsObject->AddComponent<AdsHelper>();
    facade->OpenAdIdAndroid = kOpenAdUnit;
    auto adapter = [adsObject, facade]<typename T>(T* network, int id, const char* full, const char* gift,
                                                   const char* banner) {
        network->adsType = id;
        network->android_full_id = full;
        network->android_gift_id = gift;
        network->android_bn_id = banner;
        network->advhelper = facade;
        return network;
    };
    auto* admob = adapter(engine::GameObject::Create("AdsAdmobMy", adsObject->transform())->AddComponent<AdsAdmobMy>(),
                          0, kAdmobFullUnit, kAdmobGiftUnit, kAdmobBannerUnit);
    auto* meta = adapter(engine::GameObject::Create("AdsAFbMy", adsObject->transform())->AddComponent<AdsAFbMy>(), 1,
                         kMetaFullUnit, kMetaGiftUnit, kMetaBannerUnit);
    auto* low = adapter(
        engine::GameObject::Create("AdsAdmobMyLow", adsObject->transform())->AddComponent<AdsAdmobMyLow>(), 10,
        "", "", "");
    // The AdMob slot switches the AdMob entry on; the entry holds the
    // in-house AdMob adapter.
    facade->adsAdmob = admob;
    facade->adsAdmobMy = admob;
    facade->adsFb = meta;
    facade->adsAdmobMyLower = low;
    return facade;
}

void SplashScene::RegisterScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene(kSplashSceneIndex, kSplashSceneName, [](engine::Scene&) { Build(); });
    scenes.RegisterScene(SplashLoadingCtr::kGameSceneIndex, kGameSceneName,
                         [](engine::Scene&) { GameScene::BuildGame(); });
}
