/*
 * Shows a lost challenge in one of two layouts and leads the player out of it. Template builds the
 * nodes and fills the fields, Initialize sets the fixed texts and the button, and Show starts the
 * figure. After showing it, the caller picks the layout, either with ShowLoseInWin for two
 * compared times or with showLose(true) for a level that ran out of time. Hide then takes one of
 * two ways to the main view, chosen by isGoMain.
 */
#include "modes/pvp_challenge/PVPChallengeFalsePopupUI.h"

#include "ads/AdsHelperWrapper.h"
#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "modes/pvp_challenge/PVPChallengeWinPopupUI.h"
#include "modes/pvp_challenge/UIMainPVPChallenge.h"
#include "online/DataUser.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

namespace ui = engine::ui;
namespace look = pvp_challenge_look;
using Mode = ModePVPChallengeManager;

void PVPChallengeFalsePopupUI::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    UIExtention::SetValue(txt_PVPHeader.get(), "PvP");
    UIExtention::SetText(txt_NamePlayer.get(), "_you");
    UIExtention::SetText(txt_Continue.get(), "_continue");
    UIExtention::SetText(txt_ChallengeFailed.get(), "_des_pvp_c_lose_2");
    UIExtention::SetText(txt_OhhFailed.get(), "_des_pvp_c_lose_1");
    engine::Ref<PVPChallengeFalsePopupUI> self(this);
    if (engine::Button* button = btn_Continue.get())
        button->onClick.AddListener([self] {
            if (self) self->Hide();
        });
}

void PVPChallengeFalsePopupUI::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    // Runs after the base has shown the popup; LoopIdle also switches the figure's object on.
    look::LoopIdle(skeleton_lose);
}

// Swaps the row with the two cards for the time-out texts. It leaves isGoMain alone, so a caller
// using it directly has to set that flag itself, as the level controller does.
void PVPChallengeFalsePopupUI::showLose(bool lostLevel) {
    if (engine::GameObject* row = obj_PlayerTime.get()) row->SetActive(!lostLevel);
    if (engine::GameObject* text = obj_TextLose.get()) text->SetActive(lostLevel);
    if (engine::Text* text = txt_ChallengeFailed.get()) text->gameObject()->SetActive(lostLevel);
}

// Fills the comparison for a level the player cleared but lost on time. Without a bot record the
// name is empty, the avatar keeps its placeholder and the flag falls back to "us".
void PVPChallengeFalsePopupUI::ShowLoseInWin(float timePlayer, float timeBot) {
    // Reset first, as an earlier use of the same popup may have left it true.
    isGoMain = false;
    showLose(false);
    std::shared_ptr<DataUser> bot = Mode::DataBot();
    if (engine::Text* name = txt_NameBot.get())
        UIExtention::AdjustContentTextInLine(name, kNameWidth, bot ? bot->name : std::string(), false);
    if (engine::Text* text = txt_TimePlayer.get()) text->set_text(look::TimeText(timePlayer));
    if (engine::Text* text = txt_TimeBot.get()) text->set_text(look::TimeText(timeBot));
    std::shared_ptr<DataUser> player = DataManager::Instance()->GetMyInfo();
    look::SetCard(img_IconPlayer.get(), img_FlagPlayer.get(), player.get());
    look::SetCard(img_IconBot.get(), img_FlagBot.get(), bot.get());
    // A bot's challenge is played from a level, so leaving must go through OpenMainViewFromLevel
    // instead of just opening the main view.
    if (Mode::stateMode == Mode::EStateModePVPChallenge::BOT_CHALLENGE) isGoMain = true;
}

void PVPChallengeFalsePopupUI::Hide() {
    // A second tap on Continue while the popup is already closing plays no sound, asks for no
    // further ad and opens no second view.
    if (!isShowing()) return;
    AudioManager::Instance()->PlayOneShot(AUDIO_CLIP_NAME::CLICK_BUTTON);
    AdsHelperWrapper::ShowFull(kPlacement, {}, DataManager::Level(), {});
    // Copied before the base Hide, so the way out does not depend on what hiding does to the
    // popup.
    const bool goMain = isGoMain;
    PopupUI::Hide();
    if (!goMain) {
        UIManager* manager = UIManager::Instance();
        if (!manager || !manager->ShowPopup<UIMainPVPChallenge>())
            engine::Log::Warning("PVPChallengeFalsePopupUI: the challenge's main view is not loaded");
        return;
    }
    PVPChallengeWinPopupUI::OpenMainViewFromLevel();
}

// The prefab carries a function that builds the popup under a given parent. References are stored
// while the nodes are made, so Initialize and the show methods need no lookup by name.
engine::Prefab PVPChallengeFalsePopupUI::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        namespace parts = level_challenge_parts;
        ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
        auto* popup = root.go()->AddComponent<PVPChallengeFalsePopupUI>();
        ui::Node body = parts::Body(root, popup);
        popup->txt_PVPHeader = parts::Title(body, "PvP");
        popup->txt_OhhFailed =
            ui::Node(body, "TxtOhhFailed").Rect({0.5f, 0.86f}, {parts::kBodyWidth, 80.0f}).Text("", parts::kFont).text();
        ui::Node figure = ui::Node(body, "FigureLose").Rect({0.5f, 0.32f}, {160.0f, 160.0f});
        popup->skeleton_lose = look::BuildFigure(figure, look::kFigureLose);
        ui::Node row = ui::Node(body, "PlayerTime").Rect({0.5f, 0.6f}, {parts::kBodyWidth, 480.0f});
        // This row and TextLose below share the anchor {0.5, 0.6} and would overlap, which is why
        // showLose shows one and hides the other.
        popup->obj_PlayerTime = row.go();
        look::Card player = look::BuildCard(row, "CardPlayer", {0.25f, 0.5f});
        look::Card bot = look::BuildCard(row, "CardBot", {0.75f, 0.5f});
        ui::Node(row, "Vs").Rect({0.5f, 0.5f}, {120.0f, 100.0f}).Text("VS", parts::kBigFont).Clickless();
        // The cards' score lines are not kept, so they stay empty in this popup.
        popup->txt_NamePlayer = player.name;
        popup->txt_TimePlayer = player.time;
        popup->img_IconPlayer = player.avatar;
        popup->img_FlagPlayer = player.flag;
        popup->txt_NameBot = bot.name;
        popup->txt_TimeBot = bot.time;
        popup->img_IconBot = bot.avatar;
        popup->img_FlagBot = bot.flag;
        ui::Node lost = ui::Node(body, "TextLose").Rect({0.5f, 0.6f}, {parts::kBodyWidth - 80.0f, 200.0f});
        popup->obj_TextLose = lost.go();
        ui::Node(lost, "Txt").Stretch().Text("Time is up!", parts::kBigFont);
        popup->txt_ChallengeFailed =
            ui::Node(body, "TxtChallengeFailed").Rect({0.5f, 0.45f}, {parts::kBodyWidth - 80.0f, 80.0f}).Text("", parts::kFont).text();
        popup->btn_Continue = parts::WideButton(body, "BtnContinue", "Continue", "icon_tick_white");
        // The label is a child of the button. It is fetched here so that Initialize can replace
        // the built-in "Continue".
        popup->txt_Continue = popup->btn_Continue->gameObject()->GetComponentInChildren<engine::Text>();
        return root.go();
    }};
}
