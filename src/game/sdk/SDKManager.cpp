#include "sdk/SDKManager.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/SplashLoadingCtr.h"
#include "sdk/GameHelper.h"

namespace zentrik::sdk {

void SDKManager::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    CBPauseGame = nullptr;
    flagTimeScale = 0;
    timeWhenGetOnline = -1;
    timeOnline = -1;
    if (gameObject()->parent() == nullptr) engine::Engine::Current().sceneManager().DontDestroyOnLoad(gameObject());
}

void SDKManager::Start() {
    // A second manager (destroyed at its creation) shows nothing.
    if (Instance.get() != this || !loadingCanvas) return;
    const engine::Prefab* splash = engine::Prefabs::Find(kSplashTemplate);
    if (!splash) {
        engine::Log::Error(std::string("travok: no splash template \"") + kSplashTemplate + "\"");
        return;
    }
    if (auto* bar = engine::Instantiate<SplashLoadingCtr>(*splash, loadingCanvas.get()))
        bar->showLoading(static_cast<float>(engine::PlayerPrefs::GetInt(kKeyTimeSplash, kDefaultTimeSplash)), false,
                         kSplashMinWait);
}

void SDKManager::onSplashFinishLoding(bool /*isSuccess*/) {
    isAllowShowFirstOpen = true;
    CBFinishShowLanAge.Raise(0);
}

namespace {

// The identifiers of the maker's test devices.
constexpr std::string_view kTestDevices = "";

} // namespace

bool SDKManager::isDeviceTest() {
    return kTestDevices.find(engine::PlayerPrefs::GetString(GameHelper::kKeyAdsIdentify, "")) != std::string_view::npos;
}

void SDKManager::showWaitCommon() {
    engine::GameObject* overlay = PopupShowFirstAds.get();
    if (!overlay) return;
    overlay->SetActive(true);
    if (engine::Transform* ad = overlay->transform()->childCount() > 1 ? overlay->transform()->GetChild(1) : nullptr)
        ad->gameObject()->SetActive(false);
}

} // namespace zentrik::sdk
