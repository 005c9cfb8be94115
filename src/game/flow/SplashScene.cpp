#include "flow/SplashScene.h"

#include <glm/vec4.hpp>

#include "core/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameScene.h"
#include "flow/SplashLoadingCtr.h"
#include "core/MutilLanguage.h"
#include "engine/ui/Button.h"
#include "sdk/FirstRunPopups.h"
#include "ad_networks/SimulatedBannerStrip.h"
#include "ad_networks/AdsAFbMy.h"
#include "ad_networks/AdsAdmobMy.h"
#include "ad_networks/AdsAdmobMyLow.h"
#include "ad_networks/AdsInactive.h"
#include "ad_networks/AdsMyTarget.h"
#include "ad_networks/AdsMyYandex.h"
#include "ad_networks/SimulatedAdScreen.h"
#include "ads/AdsHelper.h"
#include "ads/GameAdsHelperBridge.h"
#include "level_data/cache/DownLoadUtil.h"
#include "level_data/cache/ImageLoader.h"
#include "sdk/SdkPopupTemplates.h"
#include "online/ApiManager.h"
#include "plugin_bridge/AdsAdmobMyBridge.h"
#include "plugin_bridge/AdsAdmobMyLowBridge.h"
#include "plugin_bridge/AdsFbMyBridge.h"
#include "plugin_bridge/AdsMaxMyBridge.h"
#include "plugin_bridge/AdsMyTargetBridge.h"
#include "plugin_bridge/AdsMyYandexBridge.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "plugin_bridge/MyAdsOpenBridge.h"
#include "sdk/AdjustHelper.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/FBHelper.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/LogEventManager.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/SDKManager.h"
#include "sdk/SDKUpdate.h"
#include "shop/InappHelper.h"
#include "shop/SimulatedPaymentSheet.h"
#include "ui/PressFeel.h"

namespace {

constexpr glm::vec4 kCoverColor{0.16f, 0.2f, 0.32f, 1.0f};
constexpr glm::vec4 kFrameColor{0.08f, 0.08f, 0.1f, 1.0f};
constexpr glm::vec4 kBackdropColor{0.0f, 0.0f, 0.0f, 0.85f};
constexpr glm::vec4 kAdMarkColor{0.9f, 0.75f, 0.2f, 1.0f};
constexpr glm::vec4 kWaitColor{0.0f, 0.0f, 0.0f, 0.6f};
// Side of the mark on the ad backdrop (canvas units).
constexpr float kAdMarkSize = 160.0f;
// The banner strip: a light band with dark text, as a plain banner looks.
constexpr glm::vec4 kBannerStripColor{0.93f, 0.93f, 0.9f, 1.0f};
constexpr glm::vec4 kBannerTextColor{0.15f, 0.15f, 0.2f, 1.0f};
constexpr int kBannerFontSize = 44;
// Space between the frame and the bar (canvas units).
constexpr int kBarInset = 6;
// Height of the percentage line above the bar.
constexpr float kPercentLift = 80.0f;
// The game's name, drawn, in the upper part of the loading screen (canvas
// units of the 1080 x 1920 reference screen).
constexpr glm::vec2 kLogoSize{900.0f, 464.0f};
constexpr float kLogoLift = 0.68f;
// The first-run popups: a dim backdrop, a panel and its buttons.
constexpr glm::vec4 kFirstRunDim{0.0f, 0.0f, 0.0f, 0.7f};
constexpr glm::vec4 kFirstRunPanel{0.95f, 0.93f, 0.88f, 1.0f};
constexpr glm::vec4 kFirstRunText{0.15f, 0.15f, 0.2f, 1.0f};
constexpr glm::vec4 kFirstRunButton{0.3f, 0.6f, 0.95f, 1.0f};
constexpr glm::vec4 kFirstRunConfirm{0.35f, 0.75f, 0.35f, 1.0f};
constexpr glm::vec2 kFirstRunPanelSize{860.0f, 1000.0f};
constexpr glm::vec2 kFirstRunButtonSize{560.0f, 130.0f};
constexpr glm::vec2 kFirstRunArrowSize{150.0f, 150.0f};

// The languages the game ships, as the list shows them.
struct FirstRunLanguage {
    const char* code;
    const char* label;
};
constexpr FirstRunLanguage kFirstRunLanguages[] = {{"default", "English"}, {"fr", "Fran\u00e7ais"}};

// A popup's dim backdrop and centred panel with its title; returns the panel.
engine::ui::Node FirstRunPanel(engine::ui::Node& root, const char* title) {
    root.Stretch().Image("popup_dim", kFirstRunDim);
    engine::ui::Node panel(root, "Panel");
    panel.Rect({0.5f, 0.5f}, kFirstRunPanelSize).Image("popup_panel", kFirstRunPanel);
    engine::ui::Node(panel, "Title")
        .Rect({0.5f, 1.0f}, {kFirstRunPanelSize.x, 160.0f}, {0.0f, -120.0f})
        .Text(title, SplashScene::kPopupTitleSize, engine::TextAnchor::MiddleCenter, kFirstRunText);
    return panel;
}

engine::ui::Node FirstRunButton(engine::ui::Node& parent, const char* name, const char* label, glm::vec2 at,
                                glm::vec4 color, const std::string& icon, glm::vec2 size = kFirstRunButtonSize) {
    return SdkPopupTemplates::Button(parent, name, label, at, color, size, SplashScene::kPopupButtonSize, icon);
}

} // namespace

engine::Prefab SplashScene::Template() {
    return engine::Prefab{zentrik::sdk::SDKManager::kSplashTemplate, [](engine::Transform* parent) {
                              engine::ui::Node root(parent, "PopupSplashLoading");
                              root.Stretch().Image("splash_cover", kCoverColor);
                              engine::ui::Node logo(root, "Logo");
                              logo.Rect({0.5f, kLogoLift}, kLogoSize).Image("splash_logo").Clickless();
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

engine::Prefab SplashScene::LanguageTemplate() {
    return engine::Prefab{zentrik::sdk::SDKManager::kLanguageTemplate, [](engine::Transform* parent) {
                              engine::ui::Node root(parent, "UIChooseLanguage");
                              engine::ui::Node panel = FirstRunPanel(root, "Choose your language");
                              float y = 160.0f;
                              for (const FirstRunLanguage& language : kFirstRunLanguages) {
                                  engine::ui::Node button =
                                      FirstRunButton(panel, language.code, language.label, {0.0f, y}, kFirstRunButton, "icon_language");
                                  const std::string code = language.code;
                                  button.button()->onClick.AddListener(
                                      [code] { MutilLanguage::Instance().setLang(code); });
                                  y -= 170.0f;
                              }
                              engine::ui::Node done =
                                  FirstRunButton(panel, "Done", "OK", {0.0f, -340.0f}, kFirstRunConfirm, "icon_tick_white");
                              auto* list = root.go()->AddComponent<zentrik::sdk::ChooseLanguageCtr>();
                              list->DoneBtn = done.button();
                              auto* wrapper = root.go()->AddComponent<zentrik::sdk::WrapperChoiseLang>();
                              wrapper->btClose = done.button();
                              return root.go();
                          }};
}

engine::Prefab SplashScene::AgeTemplate() {
    return engine::Prefab{zentrik::sdk::SDKManager::kAgeTemplate, [](engine::Transform* parent) {
                              engine::ui::Node root(parent, "UIChooseAge");
                              engine::ui::Node panel = FirstRunPanel(root, "How old are you?");
                              engine::ui::Node age(panel, "Agetxt");
                              age.Rect({0.5f, 0.5f}, {320.0f, 160.0f}, {0.0f, 60.0f})
                                  .Text("---", kPopupTitleSize, engine::TextAnchor::MiddleCenter, kFirstRunText);
                              engine::ui::Node left = FirstRunButton(panel, "LeftBtn", "", {-300.0f, 60.0f},
                                                                     kFirstRunButton, "icon_arrow_left", kFirstRunArrowSize);
                              engine::ui::Node right = FirstRunButton(panel, "RightBtn", "", {300.0f, 60.0f},
                                                                      kFirstRunButton, "icon_arrow", kFirstRunArrowSize);
                              engine::ui::Node confirm =
                                  FirstRunButton(panel, "ConfirmBtn", "OK", {0.0f, -300.0f}, kFirstRunConfirm, "icon_tick_white");
                              auto* picker = root.go()->AddComponent<zentrik::sdk::ChooseAgeCtr>();
                              picker->Agetxt = age.text();
                              picker->LeftBtn = left.button();
                              picker->RightBtn = right.button();
                              picker->ConfirmBtn = confirm.button();
                              picker->minValue = kAgeMin;
                              picker->maxValue = kAgeMax;
                              auto* wrapper = root.go()->AddComponent<zentrik::sdk::WrapperChoiseAge>();
                              wrapper->btClose = confirm.button();
                              return root.go();
                          }};
}

SplashScene::Splash SplashScene::Build() {
    // Every button of the game's screens presses and clicks alike.
    PressFeel::OnEveryButton();
    // A first start of this data layout clears what an older one left
    // before any object of the start writes its settings, so that none of
    // them is lost.
    DataManager::ClearOldLayoutOnFirstRun();
    if (!engine::Prefabs::Find(zentrik::sdk::SDKManager::kSplashTemplate)) engine::Prefabs::Register(Template());
    if (!engine::Prefabs::Find(zentrik::sdk::SDKManager::kLanguageTemplate))
        engine::Prefabs::Register(LanguageTemplate());
    if (!engine::Prefabs::Find(zentrik::sdk::SDKManager::kAgeTemplate)) engine::Prefabs::Register(AgeTemplate());
    SdkPopupTemplates::RegisterAll();
    Splash splash;
    // The SDK manager is a root object: it keeps itself across the change of
    // scene, and its loading canvas (with the bar) goes with it.
    engine::GameObject* sdkObject = engine::GameObject::Create("SDKManager");
    engine::ui::Node canvas =
        engine::ui::Canvas("LoadingCanvas", {kCanvasWidth, kCanvasHeight}, 0.0f, kLoadingCanvasOrder,
                           sdkObject->transform());
    splash.loadingCanvas = canvas.go();
    splash.sdk = sdkObject->AddComponent<zentrik::sdk::SDKManager>();
    sdkObject->AddComponent<zentrik::sdk::SDKUpdate>();
    splash.sdk->loadingCanvas = canvas.go()->transform();
    splash.sdk->isDisableLog = kDisableLog;
    // The wait overlay of the first-open ad (its second child is the ad
    // part); the first-run popups open beside it.
    engine::ui::Node firstAds(canvas, "PopupShowFirstAds");
    firstAds.Stretch().Image("bg_wait_first_ad", kWaitColor);
    engine::ui::Node(firstAds, "TxtWait")
        .Rect({0.5f, 0.5f}, {kBarWidth, kPercentLift}, {0.0f, -140.0f})
        .Text("...", kPercentFontSize, engine::TextAnchor::MiddleCenter);
    engine::ui::Node(firstAds, "AdPart")
        .Rect({0.5f, 0.5f}, {kAdMarkSize, kAdMarkSize}, {0.0f, 60.0f})
        .Image("ad_mark", kAdMarkColor);
    firstAds.go()->SetActive(false);
    splash.sdk->PopupShowFirstAds = firstAds.go();
    // The update popup's own container, shown with the popup.
    engine::ui::Node updateCanvas = engine::ui::Canvas("CanvasUpdate", {kCanvasWidth, kCanvasHeight}, 0.0f,
                                                       kUpdateCanvasOrder, sdkObject->transform());
    updateCanvas.go()->SetActive(false);
    splash.sdk->canvasUpdate = updateCanvas.go()->transform();
    // The device component (device facts and the player's language table)
    // and the queue that brings the plugin's answers to the main thread.
    engine::GameObject::Create("GameHelper", sdkObject->transform())->AddComponent<zentrik::sdk::GameHelper>();
    engine::GameObject::Create("MainThreadDispatcher", sdkObject->transform())
        ->AddComponent<zentrik::sdk::MainThreadDispatcher>();
    // The SDK's file downloads (the store catalogue among them).
    engine::GameObject::Create("DownLoadUtil", sdkObject->transform())->AddComponent<zentrik::sdk::DownLoadUtil>();
    // The SDK's picture downloads (the more-games icons among them).
    engine::GameObject::Create("ImageLoader", sdkObject->transform())->AddComponent<zentrik::sdk::ImageLoader>();
    // The one runner of the game's server requests, kept across scenes.
    engine::GameObject::Create("ApiManager", sdkObject->transform())->AddComponent<Myapi::ApiManager>();
    // The one callback queue of the ad networks' answers and the SDK's delays.
    engine::GameObject::Create("AdsProcessCB", sdkObject->transform())->AddComponent<zentrik::sdk::AdsProcessCB>();
    // The object the plugin sends its app-open, consent and focus messages to.
    engine::GameObject::Create("GameAdsHelperBridge", sdkObject->transform())->AddComponent<GameAdsHelperBridge>();
    // The attribution client, which the ad rules and the store's purchases
    // report to, and the store service, which connects at start-up.
    auto* attribution = engine::GameObject::Create("AppsFlyerHelperScript", sdkObject->transform())
                            ->AddComponent<zentrik::sdk::AppsFlyerHelperScript>();
    attribution->appID = engine::Application::identifier();
    // The second attribution helper and the social network's login, beside it.
    engine::GameObject::Create("AdjustHelper", sdkObject->transform())->AddComponent<zentrik::sdk::AdjustHelper>();
    engine::GameObject::Create("FBHelper", sdkObject->transform())->AddComponent<zentrik::sdk::FBHelper>();
    engine::GameObject::Create("InappHelper", sdkObject->transform())->AddComponent<zentrik::sdk::InappHelper>();
    // The phone's payment sheet of the store's purchases, above everything
    // the game draws.
    zentrik::sdk::SimulatedPaymentSheet::Build(sdkObject->transform());
    // The analytics service's component (events, ad revenue) and the game's
    // own event log with its upload to the ingestion service.
    engine::GameObject::Create("FIRhelper", sdkObject->transform())->AddComponent<zentrik::sdk::FIRhelper>();
    engine::GameObject::Create("LogEventManager", sdkObject->transform())
        ->AddComponent<zentrik::sdk::LogEventManager>();
    // The plugin's ad objects behind their bridges, live before the adapters
    // that call them start.
    BuildPluginBridges(sdkObject->transform());
    splash.ads = BuildAds(sdkObject->transform());
    return splash;
}

void SplashScene::BuildPluginBridges(engine::Transform* parent) {
    engine::GameObject::Create("AdsAdmobMyBridge", parent)
        ->AddComponent<zentrik::sdk::AdsAdmobMyBridge>();
    engine::GameObject::Create("AdsAdmobMyLowBridge", parent)
        ->AddComponent<zentrik::sdk::AdsAdmobMyLowBridge>();
    engine::GameObject::Create("AdsFbMyBridge", parent)->AddComponent<zentrik::sdk::AdsFbMyBridge>();
    engine::GameObject::Create("AdsMyTargetBridge", parent)
        ->AddComponent<zentrik::sdk::AdsMyTargetBridge>();
    engine::GameObject::Create("AdsMyYandexBridge", parent)
        ->AddComponent<zentrik::sdk::AdsMyYandexBridge>();
    engine::GameObject::Create("AdsMaxMyBridge", parent)->AddComponent<zentrik::sdk::AdsMaxMyBridge>();
    engine::GameObject::Create("MyAdsOpenBridge", parent)
        ->AddComponent<zentrik::sdk::MyAdsOpenBridge>();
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
    // myTarget and Yandex take their ad units from the ad configuration.
    auto* myTarget = adapter(
        engine::GameObject::Create("AdsMyTarget", adsObject->transform())->AddComponent<AdsMyTarget>(), 8, "", "", "");
    auto* yandex = adapter(
        engine::GameObject::Create("AdsMyYandex", adsObject->transform())->AddComponent<AdsMyYandex>(), 9, "", "", "");
    // The networks without a live integration: they load and show nothing.
    auto* inactiveAdmob =
        engine::GameObject::Create("AdsAdmob", adsObject->transform())->AddComponent<AdsAdmob>();
    inactiveAdmob->advhelper = facade;
    auto* iron = adapter(engine::GameObject::Create("AdsIron", adsObject->transform())->AddComponent<AdsIron>(), 3,
                         "", "", "");
    auto* maxMy = adapter(engine::GameObject::Create("AdsMaxMy", adsObject->transform())->AddComponent<AdsMaxMy>(),
                          60, "", "", "");
    auto* topon = adapter(
        engine::GameObject::Create("AdsToponMe", adsObject->transform())->AddComponent<AdsToponMe>(), 12, "", "", "");
    // The AdMob slot holds the plain AdMob adapter, registered under no id:
    // it switches the AdMob entry on, whose adapter is the in-house one, and
    // is the banner list's last resort.
    facade->adsAdmob = inactiveAdmob;
    facade->adsIron = iron;
    facade->adsApplovinMaxMy = maxMy;
    facade->adsToponMe = topon;
    facade->adsAdmobMy = admob;
    facade->adsFb = meta;
    facade->adsAdmobMyLower = low;
    facade->adsMyTarget = myTarget;
    facade->adsMyYandex = yandex;
    BuildAdScreens(*facade, adsObject->transform());
    // The phone's screen of the simulated network's full-screen ads, above
    // everything the game draws.
    SimulatedAdScreen::Build(adsObject->transform());
    return facade;
}

void SplashScene::BuildAdScreens(zentrik::sdk::AdsHelper& facade, engine::Transform* parent) {
    engine::ui::Node canvas =
        engine::ui::Canvas("AdsCanvas", {kCanvasWidth, kCanvasHeight}, 0.0f, kAdsCanvasOrder, parent);
    // The backdrop behind interstitials and rewarded ads; its first child
    // comes back a second after the ad went on screen.
    engine::ui::Node backdrop(canvas, "BgFullGift");
    backdrop.Stretch().Image("bg_full_gift", kBackdropColor);
    engine::ui::Node visual(backdrop, "Visual");
    visual.Rect({0.5f, 0.5f}, {kAdMarkSize, kAdMarkSize}, {0.0f, 0.0f}).Image("ad_mark", kAdMarkColor);
    backdrop.go()->SetActive(false);
    // The overlay while the game waits for an ad.
    engine::ui::Node wait(canvas, "WaitAd");
    wait.Stretch().Image("bg_wait_ad", kWaitColor);
    engine::ui::Node dots(wait, "TxtWait");
    dots.Rect({0.5f, 0.5f}, {kBarWidth, kPercentLift}, {0.0f, 0.0f})
        .Text("...", kPercentFontSize, engine::TextAnchor::MiddleCenter);
    wait.go()->SetActive(false);
    facade.bgFullGift = backdrop.go();
    facade.obWaitAd = wait.go();
    // The banner the ad network has on screen.
    engine::ui::Node banner(canvas, "BannerStrip");
    banner.Rect({0.5f, 0.0f}, {kCanvasWidth, zentrik::sdk::SimulatedBannerStrip::kStripHeight}, {0.0f, 0.0f})
        .Image("banner_white", kBannerStripColor);
    engine::ui::Node bannerLabel(banner, "TxtBanner");
    bannerLabel.Stretch().Text("", kBannerFontSize, engine::TextAnchor::MiddleCenter, kBannerTextColor);
    // A tap on the banner is the banner's: it reaches nothing of the game
    // beneath, which keeps its buttons clear of the strip.
    bannerLabel.text()->set_raycastTarget(false);
    banner.go()->SetActive(false);
    auto* strip = canvas.go()->AddComponent<zentrik::sdk::SimulatedBannerStrip>();
    strip->strip = banner.go();
    strip->label = bannerLabel.text();
}

void SplashScene::RegisterScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene(kSplashSceneIndex, kSplashSceneName, [](engine::Scene&) { Build(); });
    scenes.RegisterScene(SplashLoadingCtr::kGameSceneIndex, kGameSceneName,
                         [](engine::Scene&) { GameScene::BuildGame(); });
}
