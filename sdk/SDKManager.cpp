/*
 * Keeps a single manager instance across scene loads and signals the end of the splash.
 */
#include "sdk/SDKManager.h"

#include "engine/core/Object.h"
#include "engine/loop/Engine.h"

namespace zentrik::sdk {

void SDKManager::Awake() {
    // A second copy destroys its own object and returns before it touches Instance.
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

void SDKManager::onSplashFinishLoding(bool /*isSuccess*/) {
    // Set before the event, so listeners already see it.
    isAllowShowFirstOpen = true;
    CBFinishShowLanAge.Raise(0);
}

} // namespace zentrik::sdk
