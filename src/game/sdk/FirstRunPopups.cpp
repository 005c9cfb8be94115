/*
 * Wires the first-run popups' buttons and decides where each close leads. Both popups end in
 * CloseFirstRunPopup, except that the language popup first tries to put the age popup in its own
 * place. The isCallAction latch is set before anything else happens in a close, so a tap and a
 * timer can't both act. Listeners hold a Ref and test it, because a callback can come after its
 * component is gone.
 */
#include "sdk/FirstRunPopups.h"

#include <algorithm>
#include <string>

#include "ads/AdCfPlacement.h"
#include "ads/AdsHelper.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "sdk/AppConfig.h"
#include "sdk/GameRes.h"
#include "sdk/SDKManager.h"

namespace zentrik::sdk {

void ShowFirstRunInterstitial() {
    AdsHelper* facade = AdsHelper::Instance.get();
    if (!facade) return;
    AdCfPlacement* rule =
        facade->getCfAdsPlacement(SDKManager::kPlacementChooseAge, SDKManager::kDefaultChooseAgeFlag);
    // The flag both allows the ad and, less one, travels on to showFull: 3 arrives there as 2, 1
    // as 0, and 0 stops here.
    if (!rule || rule->flagShow < 1) return;
    facade->showFull(SDKManager::kPlacementChooseAge, GameRes::LevelCommon(), 0, rule->flagShow - 1, 0, false, false,
                     false, nullptr, false, false);
}

namespace {

// The flag tells onCloseLangAge which popup closed: 1 for language, 2 for age. Without an
// SDKManager the finish event is raised directly, so its listeners still hear that the popups are
// done.
void CloseFirstRunPopup(engine::Component& wrapper, int flag) {
    ShowFirstRunInterstitial();
    if (SDKManager* sdk = SDKManager::Instance.get()) sdk->onCloseLangAge(flag);
    else SDKManager::CBFinishShowLanAge.Raise(0);
    engine::Object::Destroy(wrapper.gameObject());
}

} // namespace

void WrapperChoiseLang::Start() {
    if (engine::Button* button = btClose.get()) {
        engine::Ref<WrapperChoiseLang> self = this;
        button->onClick.AddListener([self] {
            if (self) self->onClose();
        });
    }
}

void WrapperChoiseLang::onClose() {
    if (isCallAction) return;
    isCallAction = true;
    SDKManager* sdk = SDKManager::Instance.get();
    // The setting is tested as bits: 3 & 2 is 2 and opens the age popup, while 1 & 2 is 0 and goes
    // straight to the shared close.
    if (sdk && (engine::PlayerPrefs::GetInt(SDKManager::kKeyShowLanguage, AppConfig::Flag_show_langeAge) & 2) != 0) {
        // The age popup follows; its close hands the game over.
        sdk->onChangePlacement("choose_age");
        // When the age popup doesn't come up, control falls through to the ordinary close, so the
        // hand-over still takes place.
        if (sdk->ShowSdkPopup(SDKManager::kAgeTemplate)) {
            engine::PlayerPrefs::SetInt(SDKManager::kKeyShowLanguageProgress, 2);
            engine::Object::Destroy(gameObject());
            return;
        }
    }
    CloseFirstRunPopup(*this, 1);
}

void WrapperChoiseAge::Start() {
    engine::Ref<WrapperChoiseAge> self = this;
    if (engine::Button* button = btClose.get())
        button->onClick.AddListener([self] {
            if (self) self->onClose();
        });
    // The comparison is strict: 5 and the default -1 start no timer, 6 closes after six seconds.
    if (TimeAutoClose > kShortestAutoClose)
        engine::Engine::Current().DelayedCall(static_cast<float>(TimeAutoClose), [self] {
            if (self) self->onClose();
        });
}

void WrapperChoiseAge::onClose() {
    if (isCallAction) return;
    isCallAction = true;
    CloseFirstRunPopup(*this, 2);
}

void ChooseAgeCtr::Start() {
    engine::Ref<ChooseAgeCtr> self = this;
    if (engine::Button* left = LeftBtn.get())
        left->onClick.AddListener([self] {
            if (self) self->PreClick();
        });
    if (engine::Button* right = RightBtn.get())
        right->onClick.AddListener([self] {
            if (self) self->NextClick();
        });
    // Dashes stand until the first step, though currValue already counts: from 18 the first right
    // tap shows 19.
    if (engine::Text* shown = Agetxt.get()) shown->set_text("---");
    countdownStarted = false;
}

void ChooseAgeCtr::PreClick() { Step(-1); }
void ChooseAgeCtr::NextClick() { Step(1); }

void ChooseAgeCtr::Step(int by) {
    // A step past a bound stays on it: 100 + 1 is clamped back to 100. std::clamp needs minValue
    // to be no greater than maxValue.
    currValue = std::clamp(currValue + by, minValue, maxValue);
    if (engine::Text* shown = Agetxt.get()) shown->set_text(std::to_string(currValue));
}

} // namespace zentrik::sdk
