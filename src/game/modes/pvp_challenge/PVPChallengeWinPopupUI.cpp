/*
 * Fills and runs one popup with two faces, waiting and won, picked by which of the two ShowUI
 * calls is made. Both calls draw the cards, switch the visible parts and set two flags that the
 * continue button reads later, so the click needs no other knowledge of the result. On the won
 * face the click starts a chain of gold flight, cup pulse, Next, a short delay and Hide. That
 * chain leaves scale, visibility and the button changed, and the following opening puts them back.
 */
#include "modes/pvp_challenge/PVPChallengeWinPopupUI.h"

#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "flow/GameManager.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "modes/pvp_challenge/UIMainPVPChallenge.h"
#include "online/DataUser.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/ItemFlyUI.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

namespace ui = engine::ui;
namespace look = pvp_challenge_look;
using Mode = ModePVPChallengeManager;
using pvp_challenge_look::SetShown;
using pvp_challenge_look::SetText;


// Does the set-up that holds for later openings: fixed labels, the click listener and the two
// prize texts. The amounts shown are read from the config here, while ShowUIWin reads them again
// when it pays, so the texts keep the values of set-up time.
void PVPChallengeWinPopupUI::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    UIExtention::SetValue(txt_PVPHeader.get(), "PvP");
    UIExtention::SetText(txt_NamePlayer.get(), "_you");
    UIExtention::SetText(txt_Continue.get(), "_continue");
    UIExtention::SetText(txt_YouWin.get(), "_you_win");
    UIExtention::SetText(txt_Waiting.get(), "_waiting_your_opponent");
    ConfigManager* config = ConfigManager::Instance();
    UIExtention::SetValue(txt_Gold.get(), "+" + std::to_string(config->GetGoldWinPVPChallenge()));
    UIExtention::SetValue(txt_Cup.get(), "+" + std::to_string(config->GetCupWinPVPChallenge()));
    // The listener tests this Ref first, so a click that outlives the popup does nothing.
    engine::Ref<PVPChallengeWinPopupUI> self(this);
    if (engine::Button* button = btn_Continue.get())
        button->onClick.AddListener([self] {
            if (self) self->onAccept();
        });
    isShowWaiting = false;
}

// Undoes what an earlier continue left behind: onAccept shrinks the cup to 0 and turns the button
// off. Next restores the cup's scale but not the button, so a popup shown again depends on this
// reset.
void PVPChallengeWinPopupUI::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    if (engine::GameObject* cup = obj_CupItem.get()) cup->transform()->set_localScale(glm::vec3(1.0f));
    if (engine::Button* button = btn_Continue.get()) button->set_interactable(true);
}

void PVPChallengeWinPopupUI::setTimeText(engine::Text* text, float seconds) {
    if (text) text->set_text(look::TimeText(seconds));
}

// Draws both cards. The opponent is read from Mode::DataBot, so this has to run while that record
// is still set; with no record the name is drawn empty.
void PVPChallengeWinPopupUI::setPlayer(float timePlayer) {
    setTimeText(txt_TimePlayer.get(), timePlayer);
    std::shared_ptr<DataUser> bot = Mode::DataBot();
    if (engine::Text* name = txt_NameBot.get())
        UIExtention::AdjustContentTextInLine(name, kNameWidth, bot ? bot->name : std::string(), false);
    std::shared_ptr<DataUser> player = DataManager::Instance()->GetMyInfo();
    look::SetCard(img_IconPlayer.get(), img_FlagPlayer.get(), player.get());
    look::SetCard(img_IconBot.get(), img_FlagBot.get(), bot.get());
}

// Sets both faces' parts in one go, because the same popup can show one face after the other. The
// prize row and the waiting block lie in the same area of the body, so exactly one of them may be
// shown.
void PVPChallengeWinPopupUI::setIconUI(bool win) {
    if (win) look::LoopIdle(sprite_IconWin);
    else SetShown(sprite_IconWin, false);
    SetShown(obj_Win, win);
    SetShown(obj_Res, win);
    SetShown(txt_YouWin, win);
    // onAccept hides the gold item, and its waiting branch does not show it again, so a win has
    // to.
    if (win) SetShown(obj_GoldItem, true);
    if (win) SetShown(sprite_IconWaiting, false);
    else look::LoopIdle(sprite_IconWaiting);
    SetShown(obj_Waiting, !win);
}

// Hands the player's time to the mode as the result and leaves the opponent's record in place,
// unlike ShowUIWin. With isShowWaiting set, continue skips the prize animation and opens the main
// view.
void PVPChallengeWinPopupUI::ShowUIWating(float timePlayer) {
    if (engine::Text* bot = txt_TimeBot.get()) bot->set_text(kPlaying);
    setPlayer(timePlayer);
    setIconUI(false);
    Mode::SetResultTime(timePlayer);
    isShowWaiting = true;
    isGoMain = false;
}

// Adds gold and cups on each call, so one result must lead to one call. The button adds nothing;
// it just plays the animation for a prize already granted.
void PVPChallengeWinPopupUI::ShowUIWin(float timePlayer, float timeBot, bool) {
    setTimeText(txt_TimeBot.get(), timeBot);
    setPlayer(timePlayer);
    setIconUI(true);
    isShowWaiting = false;
    isGoMain = false;
    // Comes after setPlayer, which still needs the record for the opponent's name, avatar and
    // flag.
    Mode::DataBot(nullptr);
    // Fixed now and kept for Next, because stateMode is shared and the main view's setUpInGame
    // sets it back to NONE.
    if (Mode::stateMode == Mode::EStateModePVPChallenge::BOT_CHALLENGE) isGoMain = true;
    // The result is drawn and gone from the records: the prize is the
    // player's from this moment, whatever happens to the popup.
    ConfigManager* config = ConfigManager::Instance();
    DataManager* data = DataManager::Instance();
    data->AddGold(config->GetGoldWinPVPChallenge(), kReason, 0.0f, true);
    data->AddCupPVP(config->GetCupWinPVPChallenge(), kReason, 0.0f);
}

// Takes one of two routes to the same view. With a challenge level still up, BackToMenu gets the
// opening as its callback; in another mode, or when the return to the menu is already under way, a
// plain transition carries it, so the return is not started twice.
void PVPChallengeWinPopupUI::OpenMainViewFromLevel() {
    GameManager* game = GameManager::Instance();
    // Captures nothing from the popup, so it can run after the popup has been hidden.
    auto openMain = [] {
        UIManager* ui = UIManager::Instance();
        if (!ui || !ui->ShowPopup<UIMainPVPChallenge>())
            engine::Log::Warning("PVPChallengeWinPopupUI: the challenge's main view is not loaded");
    };
    if (GameManager::CurrentMode == EGameMode::PvPChallenge && !game->IsBackingToMenu()) {
        // The level is still up: leave it under the cover, then the main view.
        game->BackToMenu(true, -1, openMain);
        return;
    }
    UIManager::Instance()->Transition(kTransitionSeconds, openMain, {});
}

// Branches on isShowWaiting. Waiting hides the popup at once and goes to the main view; a win
// plays the flight and the pulse, and leaves the hiding to Next.
void PVPChallengeWinPopupUI::onAccept() {
    AudioManager::Instance()->PlayOneShot(AUDIO_CLIP_NAME::CLICK_BUTTON);
    AdsHelperWrapper::ShowFull(kPlacement, {}, DataManager::Level(), {});
    SetShown(obj_GoldItem, false);
    if (isShowWaiting) {
        Hide();
        OpenMainViewFromLevel();
        return;
    }
    // About 0.9 s pass between the click and Hide (0.3 + 0.1 for the cup, 0.5 in Next); a second
    // click in that time would start the chain again.
    if (engine::Button* button = btn_Continue.get()) button->set_interactable(false);
    float flight = 0.0f;
    if (ItemFlyUI* fly = itemFlyGold.get()) flight = fly->Animate(goldRect.get(), kFlyIcons, {});
    (void)flight;
    engine::Ref<PVPChallengeWinPopupUI> self(this);
    if (engine::GameObject* cup = obj_CupItem.get()) {
        // Grows to 1.5 in 0.3 s, then shrinks to 0 in 0.1 s. This sequence sets the pace: Next
        // follows its end, and the gold flight beside it is not waited for.
        engine::Sequence pulse = engine::DOTween::Sequence();
        pulse.Append(engine::DOScale(cup->transform(), kCupPulseScale, kCupPulseSeconds));
        pulse.Append(engine::DOScale(cup->transform(), 0.0f, kCupShrinkSeconds));
        pulse.OnComplete([self] {
            if (self) self->Next();
        });
        pulse.SetId(this);
    } else {
        // Without a cup there is no tween to end, so the popup moves on directly.
        Next();
    }
}

// Puts the prize items back to their resting look, then hides the popup after the delay. The Ref
// is tested again when the delay ends, as the popup may be gone by then.
void PVPChallengeWinPopupUI::Next() {
    SetShown(obj_Win, false);
    SetShown(obj_GoldItem, true);
    if (engine::GameObject* cup = obj_CupItem.get()) cup->transform()->set_localScale(glm::vec3(1.0f));
    engine::Ref<PVPChallengeWinPopupUI> self(this);
    engine::DOVirtual::DelayedCall(kHideDelay, [self] {
        if (!self) return;
        // Copied before Hide, so the choice does not hang on the popup's state afterwards.
        const bool goMain = self->isGoMain;
        self->Hide();
        if (goMain) GameManager::Instance()->BackToMenu(true, -1, {});
    }).SetId(this);
}

// Builds the tree and hands each node to the field that drives it. Texts made with "" get their
// words from Initialize or from the ShowUI calls. Later siblings are drawn over earlier ones, so
// the order of the nodes matters as well as their places.
engine::Prefab PVPChallengeWinPopupUI::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        namespace parts = level_challenge_parts;
        ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
        auto* popup = root.go()->AddComponent<PVPChallengeWinPopupUI>();
        ui::Node body = parts::Body(root, popup);
        popup->txt_PVPHeader = parts::Title(body, "PvP");
        look::Card player = look::BuildCard(body, "CardPlayer", {0.25f, 0.58f});
        look::Card bot = look::BuildCard(body, "CardBot", {0.75f, 0.58f});
        popup->txt_NamePlayer = player.name;
        popup->txt_TimePlayer = player.time;
        popup->img_IconPlayer = player.avatar;
        popup->img_FlagPlayer = player.flag;
        popup->txt_NameBot = bot.name;
        popup->txt_TimeBot = bot.time;
        popup->img_IconBot = bot.avatar;
        popup->img_FlagBot = bot.flag;
        ui::Node(body, "Vs").Rect({0.5f, 0.58f}, {120.0f, 100.0f}).Text("VS", parts::kBigFont).Clickless();

        ui::Node win = ui::Node(body, "ObjWin").Rect({0.5f, 1.0f}, {parts::kBodyWidth, 90.0f}, {0.0f, -170.0f});
        popup->obj_Win = win.go();
        ui::Node winFigure = ui::Node(win, "IconWin").Rect({0.5f, 0.5f}, {90.0f, 90.0f}, {-190.0f, 0.0f});
        popup->sprite_IconWin = look::BuildFigure(winFigure, look::kFigureWin);
        popup->txt_YouWin = ui::Node(win, "TxtYouWin").Stretch().Text("", parts::kFont).text();
        ui::Node res = ui::Node(body, "ObjRes").Rect({0.5f, 0.28f}, {parts::kBodyWidth, 120.0f});
        popup->obj_Res = res.go();
        ui::Node gold = ui::Node(res, "GoldItem").Rect({0.3f, 0.5f}, {260.0f, 110.0f});
        popup->obj_GoldItem = gold.go();
        ui::Node(gold, "Icon").Rect({0.0f, 0.5f}, {90.0f, 90.0f}, {45.0f, 0.0f}).Image("icon_gold");
        popup->txt_Gold = ui::Node(gold, "TxtGold").Rect({0.65f, 0.5f}, {160.0f, 90.0f}).Text("", parts::kFont).text();
        ui::Node cup = ui::Node(res, "CupItem").Rect({0.7f, 0.5f}, {260.0f, 110.0f});
        popup->obj_CupItem = cup.go();
        ui::Node(cup, "Icon").Rect({0.0f, 0.5f}, {90.0f, 90.0f}, {45.0f, 0.0f}).Image("icon_cup_pvp");
        popup->txt_Cup = ui::Node(cup, "TxtCup").Rect({0.65f, 0.5f}, {160.0f, 90.0f}).Text("", parts::kFont).text();

        ui::Node waiting = ui::Node(body, "ObjWaiting").Rect({0.5f, 0.29f}, {parts::kBodyWidth, 200.0f});
        popup->obj_Waiting = waiting.go();
        ui::Node waitingFigure = ui::Node(waiting, "IconWaiting").Rect({0.5f, 0.75f}, {120.0f, 120.0f});
        popup->sprite_IconWaiting = look::BuildFigure(waitingFigure, look::kFigureWaiting);
        popup->txt_Waiting =
            ui::Node(waiting, "TxtWaiting").Rect({0.5f, 0.2f}, {parts::kBodyWidth - 60.0f, 80.0f}).Text("", parts::kFont).text();

        // Target of the gold flight. It hangs on the root like the flyer, not on the body, and so
        // is placed against the whole popup.
        popup->goldRect = ui::Node(root, "GoldTarget").Rect({0.5f, 1.0f}, {80.0f, 80.0f}, {-200.0f, -80.0f}).rect();
        ui::Node fly = ui::Node(root, "GoldFly").Rect({0.3f, 0.4f}, {80.0f, 80.0f});
        auto* flyer = fly.go()->AddComponent<ItemFlyUI>();
        // Starts inactive, so no loose gold icon is seen before a flight.
        flyer->icon =
            ui::Node(fly, "Icon").Rect({0.5f, 0.5f}, {80.0f, 80.0f}).Image("icon_gold").Clickless().Active(false).image();
        popup->itemFlyGold = flyer;

        popup->btn_Continue = parts::WideButton(body, "BtnContinue", "Continue", "icon_tick_white");
        // The button brings its own label; it is looked up here so that Initialize can replace the
        // built-in "Continue".
        popup->txt_Continue = popup->btn_Continue->gameObject()->GetComponentInChildren<engine::Text>();
        return root.go();
    }};
}
