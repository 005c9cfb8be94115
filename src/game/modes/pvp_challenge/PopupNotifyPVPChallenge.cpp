/*
 * Offers a challenge from a given opponent and, on acceptance, passes that opponent to the mode
 * and starts the match. ShowPopupChallengeBot must supply the opponent before the accept button is
 * used, since acceptPlay hands over the stored record. Declining just hides the popup and leaves
 * OnHide in place, while accepting clears it first; that is the whole difference between going on
 * with the menu and leaving it.
 */
#include "modes/pvp_challenge/PopupNotifyPVPChallenge.h"

#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/NotifyPVPChallengeManager.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "online/DataUser.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/UIExtention.h"

namespace ui = engine::ui;
namespace look = pvp_challenge_look;
using Mode = ModePVPChallengeManager;

// Wires the buttons and the fixed labels. Close and no-thanks share one handler, so both count as
// declining.
void PopupNotifyPVPChallenge::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<PopupNotifyPVPChallenge> self(this);
    for (const engine::Ref<engine::Button>& button : {btn_Close, btn_NoThanks})
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self] {
                // The qualified name calls the base version directly, without virtual dispatch,
                // and leaves OnHide as it is.
                if (self) self->PopupUI::Hide();
            });
    if (engine::Button* accept = btn_Accept.get())
        accept->onClick.AddListener([self] {
            if (self) self->acceptPlay();
        });
    UIExtention::SetValue(txt_PVP.get(), "PvP");
    UIExtention::SetText(txt_Accept.get(), "_battle_pvp");
    UIExtention::SetText(txt_NoThanks.get(), "no_thanks");
}

// Holds the close button back: it stays at scale 0 for 1 s, grows to 1.1 in 0.3 s and drops to 1
// in 0.2 s, so it has its full size after 1.5 s. Resetting the scale to 0 makes this work again on
// each opening.
void PopupNotifyPVPChallenge::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    engine::Button* close = btn_Close.get();
    if (!close) return;
    engine::Transform* t = close->transform();
    t->set_localScale(glm::vec3(0.0f));
    engine::Sequence grow = engine::DOTween::Sequence();
    grow.AppendInterval(kCloseDelay);
    grow.Append(engine::DOScale(t, 1.1f, 0.3f));
    grow.Append(engine::DOScale(t, 1.0f, 0.2f));
    grow.SetId(this);
}

// Stops the growth when the popup goes away early; the sequence is found by the id given in Show.
void PopupNotifyPVPChallenge::OnDisable() { engine::DOTween::Kill(this); }

// Takes the opponent, draws a new score and fills the card. A null opponent is replaced by a
// default one, so the lines below and acceptPlay can rely on dataBot.
void PopupNotifyPVPChallenge::ShowPopupChallengeBot(std::shared_ptr<DataUser> bot) {
    dataBot = std::move(bot);
    if (!dataBot) dataBot = std::make_shared<DataUser>();
    // Written into the passed record itself, not into a copy, so the score shown here goes along
    // to the match in acceptPlay.
    dataBot->Set(Mode::kKeyPointPvp, Mode::RandomScoreBot());
    if (engine::Text* score = txt_ScoreBot.get()) score->set_text(std::to_string(dataBot->Get<int>(Mode::kKeyPointPvp)));
    look::SetCard(img_IconBot.get(), img_FlagBot.get(), dataBot.get());
    UIExtention::SetText(txt_Notify.get(), "_x_notify_des_pvp", zentrik::sdk::StateCapText::None,
                         zentrik::sdk::FormatText::F_String,
                         engine::FormatArg("<color=#FFCE00>" + dataBot->name + "</color>\n"));
    NotifyPVPChallengeManager::OnOfferShown();
}

// The mode has to know the kind of challenge and the opponent before LoadingMatchBot starts.
// BOT_CHALLENGE is also what the win popup later tests to return to the menu instead of staying in
// the challenge. The daily count goes up on acceptance; a declined offer adds nothing here.
void PopupNotifyPVPChallenge::acceptPlay() {
    AudioManager::Instance()->PlayOneShot(AUDIO_CLIP_NAME::CLICK_BUTTON);
    DataManager::CountTurnBotPVPChallengeInDay(DataManager::CountTurnBotPVPChallengeInDay() + 1);
    Mode::stateMode = Mode::EStateModePVPChallenge::BOT_CHALLENGE;
    Mode::DataBot(dataBot);
    // The challenge starts here: the menu sequence goes no further.
    OnHide = nullptr;
    Hide();
    Mode::Instance()->LoadingMatchBot();
}

// Builds the offer with a single card in the middle, as the player is not shown.
engine::Prefab PopupNotifyPVPChallenge::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        namespace parts = level_challenge_parts;
        ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
        auto* popup = root.go()->AddComponent<PopupNotifyPVPChallenge>();
        ui::Node body = parts::Body(root, popup);
        popup->txt_PVP = parts::Title(body, "PvP");
        popup->btn_Close = parts::CloseButton(body);
        look::Card bot = look::BuildCard(body, "CardBot", {0.5f, 0.62f});
        popup->img_IconBot = bot.avatar;
        popup->img_FlagBot = bot.flag;
        popup->txt_ScoreBot = bot.score;
        popup->txt_Notify =
            ui::Node(body, "TxtNotify").Rect({0.5f, 0.33f}, {parts::kBodyWidth - 80.0f, 140.0f}).Text("", parts::kFont).text();
        popup->btn_Accept = parts::WideButton(body, "BtnAccept", "Battle", "icon_tick_white");
        popup->txt_Accept = popup->btn_Accept->gameObject()->GetComponentInChildren<engine::Text>();
        // The image has alpha 0: it is not seen but gives the button its area, and just the text
        // is visible. The label is clickless, so that touches on it go to the button.
        ui::Node no = ui::Node(body, "BtnNoThanks").Rect({0.5f, 0.0f}, {400.0f, 56.0f}, {0.0f, 34.0f}).Image("btn_white", {1.0f, 1.0f, 1.0f, 0.0f}).Button();
        popup->btn_NoThanks = no.button();
        popup->txt_NoThanks = ui::Node(no, "Txt").Stretch().Text("", parts::kFont).Clickless().text();
        return root.go();
    }};
}
