#pragma once
// The first-run popups the splash end can put up: the language list and the
// age picker. Closing the language popup opens the age popup when that one
// is configured too; the last close asks for the "full_chooseage"
// interstitial and hands the game over (SDKManager::onCloseLangAge). Each
// close acts once and takes its popup away.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace zentrik::sdk {

// Asks for the interstitial that follows the first-run popups when its
// placement rule (created with 3 when missing) allows one.
void ShowFirstRunInterstitial();

class WrapperChoiseLang : public engine::Component {
    COMPONENT(zentrik::sdk, WrapperChoiseLang)
public:
    engine::Ref<engine::Button> btClose;
    bool isCallAction = false;

    void onClose();

protected:
    void Start() override;
};

class WrapperChoiseAge : public engine::Component {
    COMPONENT(zentrik::sdk, WrapperChoiseAge)
public:
    engine::Ref<engine::Button> btClose;
    // Closes by itself after this many seconds of game time when above 5.
    int TimeAutoClose = -1;
    static constexpr int kShortestAutoClose = 5;
    bool isCallAction = false;

    void onClose();

protected:
    void Start() override;
};

// The age picker: the arrows step the age within its bounds.
class ChooseAgeCtr : public engine::Component {
    COMPONENT(zentrik::sdk, ChooseAgeCtr)
public:
    engine::Ref<engine::Text> Agetxt;
    engine::Ref<engine::Button> ConfirmBtn;
    engine::Ref<engine::Button> LeftBtn;
    engine::Ref<engine::Button> RightBtn;
    int minValue = 0;
    int maxValue = 100;
    int currValue = 18;
    float currentTime = 0.0f;
    bool countdownStarted = false;

    void PreClick();
    void NextClick();

protected:
    void Start() override;

private:
    void Step(int by);
};

// The language list; its buttons are wired where the popup is made.
class ChooseLanguageCtr : public engine::Component {
    COMPONENT(zentrik::sdk, ChooseLanguageCtr)
public:
    engine::Ref<engine::Button> DoneBtn;
};

} // namespace zentrik::sdk
