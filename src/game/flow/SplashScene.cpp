#include "flow/SplashScene.h"

#include <glm/vec4.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameScene.h"
#include "flow/SplashLoadingCtr.h"
#include "online/ApiManager.h"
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
    // The one runner of the game's server requests, kept across scenes.
    engine::GameObject::Create("ApiManager", sdkObject->transform())->AddComponent<Myapi::ApiManager>();
    // The store service, which connects to the store at start-up, and the
    // attribution client its purchases report to.
    engine::GameObject::Create("AppsFlyerHelperScript", sdkObject->transform())
        ->AddComponent<zentrik::sdk::AppsFlyerHelperScript>();
    engine::GameObject::Create("InappHelper", sdkObject->transform())->AddComponent<zentrik::sdk::InappHelper>();
    return splash;
}

void SplashScene::RegisterScenes(engine::SceneManager& scenes) {
    scenes.RegisterScene(kSplashSceneIndex, kSplashSceneName, [](engine::Scene&) { Build(); });
    scenes.RegisterScene(SplashLoadingCtr::kGameSceneIndex, kGameSceneName,
                         [](engine::Scene&) { GameScene::BuildGame(); });
}
