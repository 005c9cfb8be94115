#pragma once
// The streak warning shown when the player gives a level up, leaves it or
// restarts it while something would be lost: the golden event's win streak
// (the loss-warning panel) or the win-streak bonus time (its stage marks).
// Given up from the revive popup it carries the same three revive offers and
// reports (revived, seconds) through the revive popup's callback; from the
// settings it offers the quit button, whose action goes on with leaving.
//
// Main thread only.

#include <functional>
#include <string>

#include "engine/assets/Prefab.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/PopupUI.h"

class VisualLoseStreak;
class VisualLoseStreakTime;

class UIQuitGamePopup : public PopupUI {
    COMPONENT(, UIQuitGamePopup)
public:
    using CallBack = std::function<void(bool revived, int seconds)>;

    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> buttonTxt;
    engine::Ref<engine::GameObject> _objButtonRevive;
    engine::Ref<engine::Button> quitButton;
    engine::Ref<engine::Button> _btnReviveByAds;
    engine::Ref<engine::Button> _btnReviveByGold;
    engine::Ref<engine::Button> _btnReviveByTicket;
    engine::Ref<engine::Text> _txtGold;
    engine::Ref<engine::Text> _goldText;
    engine::Ref<engine::Text> _txtAds;
    engine::Ref<engine::Text> _txtTicket;
    engine::Ref<engine::Text> _TicketText;
    engine::Sprite _spriteGreen;
    engine::Sprite _spriteRed;
    engine::Ref<VisualLoseStreak> visualLoseStreak;
    engine::Ref<VisualLoseStreakTime> _visualLoseStreakTime;

    CallBack callBack;
    std::function<void()> actionDone;
    std::function<void()> actionClose;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;

    // A golden streak or the win-streak bonus time would be lost.
    bool CheckAnyLoseStreak();
    void AddActionDone(std::function<void()> action);
    void AddActionClose(std::function<void()> action);
    // The quit button's text: the key's localised text as it stands.
    void SetTextButton(const std::string& key);
    // With revive the offers show and report through callback; without it
    // the quit button shows, green for a retry, else red.
    void ShowVisualPopup(CallBack callback, bool revive, bool retry);

    void OnClickQuit();
    void OnClickClose() override;
    void OnReviveByAds();
    void OnReviveByGold();
    void OnReviveByTicket();

    static engine::Prefab Template();
    static void RegisterTemplate();

private:
    void FillOffers(int i);
    void Revived(int seconds);
};
