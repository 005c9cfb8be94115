#pragma once
// The bot-challenge offer of the menu sequence: a generated opponent
// challenges the player. Accepting starts the bot's challenge at once (the
// sequence stops there); declining or closing continues the sequence.
//
// Main thread only.

#include <functional>
#include <memory>

#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class DataUser;

class PopupNotifyPVPChallenge : public PopupUI {
    COMPONENT(, PopupNotifyPVPChallenge)
public:
    static constexpr float kCloseDelay = 1.0f;

    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Button> btn_NoThanks;
    engine::Ref<engine::Button> btn_Accept;
    engine::Ref<engine::Text> txt_PVP;
    engine::Ref<engine::Text> txt_Notify;
    engine::Ref<engine::Text> txt_Accept;
    engine::Ref<engine::Text> txt_NoThanks;
    engine::Ref<engine::Text> txt_ScoreBot;
    engine::Ref<engine::Image> img_IconBot;
    engine::Ref<engine::Image> img_FlagBot;
    std::shared_ptr<DataUser> dataBot;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void ShowPopupChallengeBot(std::shared_ptr<DataUser> bot);
    void acceptPlay();

    static engine::Prefab Template();

protected:
    void OnDisable() override;
};
