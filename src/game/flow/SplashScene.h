#pragma once
// The start scene (build index 0), put together in code the way the scene
// editor would: the SDK manager, kept across the change of scene, with its
// loading canvas and the update popup's container, the device component
// (which loads the player's language table), the main-thread queue of the
// plugin's answers, the callback queue of the ad networks, the object the
// plugin sends its app-open, consent and focus messages to
// ("GameAdsHelperBridge"), the image loader, the attribution component and
// the ad facade with its network adapters beneath it, the SDK popups'
// templates (update, rate, no-connection, house app-open ad), and
// the splash bar's template ("Popup/PopupSplashLoading":
// a full-screen cover with the bar and its percentage), the first-run
// language and age popups ("Popup/UIChooseLanguage", "Popup/UIChooseAge")
// and the wait overlay of the first-open ad. The SDK manager
// shows the bar when it starts; the bar loads the game scene (build index 1)
// behind it and hands over once the game scene is in.
//
// On a first start of the player's data layout the scene first clears what
// an older layout left in the preferences, before any of its objects writes.
//
// RegisterScenes gives the app's scene order; the app, the end-to-end tests
// and the screenshots load scene 0 and let the splash take the game on.

#include "engine/assets/Prefab.h"

namespace engine {
class GameObject;
class SceneManager;
} // namespace engine

namespace engine {
class Transform;
}

namespace zentrik::sdk {
class AdsHelper;
class SDKManager;
} // namespace zentrik::sdk

class SplashScene {
public:
    SplashScene() = delete;

    static constexpr int kSplashSceneIndex = 0;
    static constexpr const char* kSplashSceneName = "Splash";
    static constexpr const char* kGameSceneName = "Game";
    // The loading canvas draws above the game scene's interface, so the
    // splash covers the game scene while it starts behind it.
    static constexpr int kLoadingCanvasOrder = 100;
    // The update popup draws above the game and the splash.
    static constexpr int kUpdateCanvasOrder = 150;
    // The ad backdrop and the ad wait overlay draw above everything else.
    static constexpr int kAdsCanvasOrder = 200;
    // The engine log's console keeps every line (a development build).
    static constexpr bool kDisableLog = false;
    // Reference size of the loading canvas (portrait, as the game's).
    static constexpr float kCanvasWidth = 1080.0f;
    static constexpr float kCanvasHeight = 1920.0f;
    // The bar's box on the canvas (canvas units) and its height above the
    // bottom edge.
    static constexpr float kBarWidth = 760.0f;
    static constexpr float kBarHeight = 56.0f;
    static constexpr float kBarLift = 360.0f;
    static constexpr int kPercentFontSize = 44;

    // The ad-unit ids of the game's own ad accounts on the three networks.
    static constexpr const char* kOpenAdUnit = "zentrik-admob-openad";
    static constexpr const char* kAdmobFullUnit = "ca-app-pub-2718281828459045/1000000024";
    static constexpr const char* kAdmobGiftUnit = "ca-app-pub-2718281828459045/1000000025";
    static constexpr const char* kAdmobBannerUnit = "zentrik-admob-banner";
    static constexpr const char* kMetaFullUnit = "zentrik-meta-full";
    static constexpr const char* kMetaGiftUnit = "zentrik-meta-gift";
    static constexpr const char* kMetaBannerUnit = "zentrik-meta-banner";

    struct Splash {
        zentrik::sdk::SDKManager* sdk = nullptr;
        engine::GameObject* loadingCanvas = nullptr;
        zentrik::sdk::AdsHelper* ads = nullptr;
    };

    // The first-run popups' templates.
    static engine::Prefab LanguageTemplate();
    static engine::Prefab AgeTemplate();
    // The age picker's bounds and the popups' type sizes.
    static constexpr int kAgeMin = 5;
    static constexpr int kAgeMax = 99;
    static constexpr int kPopupTitleSize = 64;
    static constexpr int kPopupButtonSize = 52;

    // Builds the start scene: registers the splash template and creates the
    // SDK manager with its loading canvas (the bar appears when it starts),
    // the device component, the main-thread queue, the callback queue, the
    // attribution component and the ad facade.
    static Splash Build();
    // The ad facade with the AdMob (0), Meta (1), low-floor AdMob (10),
    // myTarget (8) and Yandex (9) adapters, the inactive ironSource (3), MAX
    // (60) and TopOn (12) adapters and the plain AdMob one in its AdMob slot, its
    // ad backdrop and wait overlay, and the phone's screen of the network's
    // full-screen ads, under parent.
    static zentrik::sdk::AdsHelper* BuildAds(engine::Transform* parent);
    // The bridges of the plugin's ad objects (AdMob, low-floor AdMob, Meta,
    // myTarget, Yandex, MAX, app-open) under parent.
    static void BuildPluginBridges(engine::Transform* parent);
    // The ad backdrop (bgFullGift) and the ad wait overlay (obWaitAd) on a
    // canvas of their own, both hidden.
    static void BuildAdScreens(zentrik::sdk::AdsHelper& facade, engine::Transform* parent);

    // The splash bar's template: a full-screen cover, the bar's frame, the
    // bar (a horizontally filled image) and the percentage text.
    static engine::Prefab Template();

    // Registers the app's scenes: 0 the start scene, 1 the game scene.
    static void RegisterScenes(engine::SceneManager& scenes);
};
