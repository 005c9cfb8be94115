/*
 * Runs the mode's main view, from the daily count and the search button to the start of a match.
 * Each Show resets the view and then picks one of two states: ready to search, or waiting for an
 * opponent whose result is still due. A search is handed to the match component, which reports
 * back through a callback; then the turn is counted, the match is loaded and the view hides. The
 * tutorial lies on top as a separate layer and ends with the first search.
 */
#include "modes/pvp_challenge/UIMainPVPChallenge.h"

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiBuilder.h"
#include "flow/MainScreenUI.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/pvp_challenge/PVPChallengeLook.h"
#include "online/DataUser.h"
#include "sdk/SdkUtil.h"
#include "ui/AUDIO_CLIP_NAME.h"
#include "ui/ButtonLook.h"
#include "ui/EScreenName.h"
#include "ui/UIExtention.h"
#include "ui/UIManager.h"

namespace ui = engine::ui;
namespace look = pvp_challenge_look;
using Mode = ModePVPChallengeManager;
using pvp_challenge_look::SetShown;
using pvp_challenge_look::SetText;

namespace {
// A negative count is treated as used up too. With a limit of 5, counts 0 to 4 may search, while 5
// and -1 may not.
bool OutOfSearches(int count) { return count < 0 || count >= ConfigManager::Instance()->GetMaxNumberOfPlaysPerDay(); }
} // namespace

// Sets the fixed labels and the listeners, whose Ref test covers a view that is already destroyed.
// The tutorial button and layer start hidden; AfterShow decides later whether the layer appears.
void UIMainPVPChallenge::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    UIExtention::SetText(txt_Continue.get(), "_battle_pvp");
    UIExtention::SetText(txt_EndTurnInDay.get(), "_des_pvp_c_main_3");
    UIExtention::SetText(txt_TextWaiting.get(), "_wait_for_opponent_to_complete");
    UIExtention::SetValue(txt_PVP.get(), "PVP");
    engine::Ref<UIMainPVPChallenge> self(this);
    if (engine::Button* close = btn_Close.get())
        close->onClick.AddListener([self] {
            if (self) self->backToMain();
        });
    if (engine::Button* search = btn_Search.get())
        search->onClick.AddListener([self] {
            if (self) self->searchPlayerBot();
        });
    SetShown(btn_Tutorial, false);
    SetShown(objTutorial, false);
    isTutorial = false;
}

// Sets up the view at once and leaves the rest to AfterShow at the end of the frame.
void UIMainPVPChallenge::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    setUpInGame();
    StartCoroutine(AfterShow());
}

// Waits for the end of the frame, so TutorialMode copies the button's rect after the view has been
// set up. The stored counter is 0 until the first search ends the tutorial.
engine::Routine UIMainPVPChallenge::AfterShow() {
    co_await engine::EndOfFrame();
    if (Mode::CountUserPlayModePVPChallengeTutorial() == 0) TutorialMode();
    // Sets the scale in both cases, so a reopened view does not depend on an earlier value.
    if (engine::SkeletonGraphic* figure = skeleton_Main.get())
        figure->transform()->set_localScale(glm::vec3(zentrik::sdk::SdkUtil::isiPad() ? kTabletScale : 1.0f));
}

// Brings the view back to its start, whatever an earlier search left: the close button returns and
// the search effects go. The opponent's card is reset first, because the update further down may
// fill it again through SetUpBot.
void UIMainPVPChallenge::setUpInGame() {
    SetShown(btn_Close, true);
    SetShown(vfx_Sreach, false);
    SetShown(vfx_Icon, false);
    if (PlayerMatchPVP* match = playerMatchPVP.get()) match->SetUpInMain();
    std::shared_ptr<DataUser> player = DataManager::Instance()->GetMyInfo();
    look::SetCard(img_iconPlayerEnd.get(), img_FlagPlayerEnd.get(), player.get());
    UIExtention::SetText(txt_namePlayerEnd.get(), "_you");
    if (engine::Text* score = txt_scoreRankPlayerEnd.get()) score->set_text(std::to_string(Mode::ScorePlayerPVP()));
    updateActiveButtonEndText(DataManager::CountTurnPlayPVPChallengeInDay());
    // Clears the kind of the last challenge; a finished search or an accepted offer sets the new
    // one.
    Mode::stateMode = Mode::EStateModePVPChallenge::NONE;
}

// Picks the lower part of the view. While Mode::IsShowWin() is false the opponent's result is
// awaited, so the search button gives way to the waiting line and the opponent's card is filled.
// Otherwise the count of searches left is shown; count is the number already used today.
void UIMainPVPChallenge::updateActiveButtonEndText(int count) {
    if (!Mode::IsShowWin()) {
        SetShown(obj_SearchButton, false);
        SetShown(obj_TextSearch, false);
        SetShown(obj_Vs, true);
        SetShown(obj_TextWaiting, true);
        if (PlayerMatchPVP* match = playerMatchPVP.get()) match->SetUpBot();
        return;
    }
    SetShown(obj_TextWaiting, false);
    SetShown(obj_Vs, false);
    SetShown(obj_TextSearch, false);
    // Hidden at the end of a search, so it has to be switched on for the next one. It stays unseen
    // until its parent, obj_TextSearch, is shown.
    SetShown(txt_TimeLoading, true);
    SetShown(obj_SearchButton, true);
    const int max = ConfigManager::Instance()->GetMaxNumberOfPlaysPerDay();
    const bool none = OutOfSearches(count);
    SetShown(obj_EndTurn, none);
    SetShown(obj_StarTurn, !none);
    // Shows what is left, not what is used: with a limit of 5 and 2 used, the text is "3/5".
    const std::string counted = "<color=#" + std::string(kCountColor) + ">" + std::to_string(max - count) + "/" +
                                std::to_string(max) + "</color>";
    UIExtention::SetText(txt_CoutPlay.get(), "_des_pvp_c_main_1_x", zentrik::sdk::StateCapText::None,
                         zentrik::sdk::FormatText::F_String, engine::FormatArg(counted));
}

// Starts a search unless the day's turns are used up or one is already rolling. The limit is
// tested here as well, because the button stays visible when no turns are left.
void UIMainPVPChallenge::searchPlayerBot() {
    AudioManager::Instance()->PlayOneShot(AUDIO_CLIP_NAME::CLICK_BUTTON);
    if (OutOfSearches(DataManager::CountTurnPlayPVPChallengeInDay())) return;
    // IsScrolling turns false as the icons begin to settle, 0.5 s before the callback; the hidden
    // search button covers that gap.
    if (PlayerMatchPVP* match = playerMatchPVP.get(); match && match->IsScrolling()) return;
    SetShown(vfx_Sreach, true);
    SetShown(vfx_Icon, true);
    SetShown(obj_SearchButton, false);
    SetShown(obj_TextSearch, true);
    engine::Ref<UIMainPVPChallenge> self(this);
    // The match component writes the elapsed seconds and the search text into these two labels
    // itself, and calls back once the opponent has settled.
    if (PlayerMatchPVP* match = playerMatchPVP.get())
        match->RandomBotPlay(txt_TimeLoading.get(), txt_Loading.get(), [self] {
            if (self) self->loadingBotPlayerCompeleted();
        });
    // No leaving during a search: the turn is counted and the match loaded when it ends.
    // setUpInGame brings the button back.
    SetShown(btn_Close, false);
    if (isTutorial) CancelTutorialMode();
}

// Callback of the search. By now Settle has stored the opponent in the mode, so just the kind of
// challenge is left to set before the match loads. The turn is counted here and not at the click,
// so a search that does not finish costs none.
void UIMainPVPChallenge::loadingBotPlayerCompeleted() {
    DataManager::CountTurnPlayPVPChallengeInDay(DataManager::CountTurnPlayPVPChallengeInDay() + 1);
    Mode::stateMode = Mode::EStateModePVPChallenge::PLAYER_CHALLENGE;
    SetShown(obj_Vs, true);
    SetShown(vfx_Sreach, false);
    SetShown(vfx_Icon, false);
    SetShown(txt_TimeLoading, false);
    Mode::Instance()->LoadingMatchBot();
    // Comes last, after the mode has been told to load the match.
    Hide();
}

// Closes the view and makes sure the main screen is behind it. If that screen is already active,
// nothing more is done; otherwise its popups are preloaded before it is shown.
void UIMainPVPChallenge::backToMain() {
    Hide();
    UIManager* manager = UIManager::Instance();
    if (!manager || manager->GetScreenActive<MainScreenUI>()) return;
    manager->PreloadHandlePopupInScreen(EScreenName::Main);
    manager->ShowScreen<MainScreenUI>();
}

// Shows the tutorial layer and lays its frame exactly over the search button.
void UIMainPVPChallenge::TutorialMode() {
    SetShown(objTutorial, true);
    // Set before the early return, so the first search still ends the tutorial when one of the
    // rects is missing.
    isTutorial = true;
    engine::RectTransform* hole = rect_UnMask.get();
    engine::RectTransform* button = rect_ButtonAccept.get();
    if (!hole || !button) return;
    // Copied from the live button instead of trusting the template's numbers, so the frame follows
    // if the button is moved or scaled.
    hole->set_position(button->position());
    hole->set_rotation(button->rotation());
    hole->set_localScale(button->localScale());
    hole->set_sizeDelta(button->sizeDelta());
}

// Called when a search starts. Storing 1 keeps AfterShow from opening the tutorial again; closing
// the view without searching stores nothing, so it returns on the next opening.
void UIMainPVPChallenge::CancelTutorialMode() {
    SetShown(objTutorial, false);
    Mode::CountUserPlayModePVPChallengeTutorial(1);
    isTutorial = false;
}

// Builds the view and connects the match component in the same pass. Search button, search text
// and waiting line share the height 0.13, and the two count lines share 0.21;
// updateActiveButtonEndText and searchPlayerBot keep them from being shown together. Texts made
// empty are filled by Initialize or during set-up.
engine::Prefab UIMainPVPChallenge::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        namespace parts = level_challenge_parts;
        constexpr int kFont = parts::kFont;
        ui::Node root = ui::Node(parent, std::string(StaticTypeName()));
        root.Stretch().Image("bg_menu_pvp");
        auto* popup = root.go()->AddComponent<UIMainPVPChallenge>();
        popup->mainPopUp = root.rect();
        popup->txt_PVP = ui::Node(root, "TxtPVP").Rect({0.5f, 0.93f}, {600.0f, 120.0f}).Text("", parts::kBigFont).text();
        popup->btn_Close = ui::Node(root, "BtnClose")
                               .Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-80.0f, -100.0f})
                               .Image("btn_close")
                               .Button()
                               .button();
        popup->btn_Tutorial =
            ui::Node(root, "BtnTutorial").Rect({0.0f, 1.0f}, {110.0f, 110.0f}, {80.0f, -100.0f}).Image("btn_info").Button().button();
        ui::Node figure = ui::Node(root, "Figure").Rect({0.5f, 0.8f}, {260.0f, 200.0f});
        popup->skeleton_Main = look::BuildFigure(figure, look::kFigureMain);

        // The two cards, the opponent's with its search scroll.
        ui::Node cards = ui::Node(root, "PlayerMatchPVP").Rect({0.5f, 0.56f}, {1000.0f, 520.0f});
        auto* match = cards.go()->AddComponent<PlayerMatchPVP>();
        popup->playerMatchPVP = match;
        look::Card player = look::BuildCard(cards, "CardPlayer", {0.2f, 0.5f});
        match->txt_NamePlayer = player.name;
        match->txt_TimePlayer = player.time;
        match->txt_ScorePlayer = player.score;
        match->img_IconPlayer = player.avatar;
        match->img_FlagPlayer = player.flag;
        // The search's glow lies behind the bot's card.
        popup->vfx_Sreach = ui::Node(cards, "VfxSearch").Rect({0.8f, 0.5f}, {420.0f, 540.0f}).Image("fx_glow", {1.0f, 0.9f, 0.3f, 0.35f}).Clickless().go();
        popup->vfx_Icon = ui::Node(cards, "VfxIcon").Rect({0.8f, 0.75f}, {240.0f, 240.0f}).Image("glow", {1.0f, 1.0f, 1.0f, 0.4f}).Clickless().go();
        look::Card bot = look::BuildCard(cards, "CardBot", {0.8f, 0.5f});
        ui::Node botRoot = ui::Node::Of(bot.root);
        match->txt_NameBot = bot.name;
        match->txt_TimeBot = bot.time;
        match->txt_ScoreBot = bot.score;
        match->img_FlagBot = bot.flag;
        // The card's own avatar serves as the picture of the unknown opponent; SetUpInMain shows
        // it, and a search swaps it for the rolling icons.
        engine::GameObject* botAvatar = bot.avatar->gameObject();
        match->obj_IconAvaBot = botAvatar;
        ui::Node scroll = ui::Node(botRoot, "IconBot").Rect({0.5f, 1.0f}, {200.0f, 200.0f}, {0.0f, -120.0f});
        // Cuts the rolling icons to this 200 by 200 window. An icon 180 high and centred at 190
        // begins at 190 - 90 = 100, just at the upper edge, so at rest the middle one alone is
        // seen.
        scroll.go()->AddComponent<engine::RectMask2D>();
        match->obj_IconBot = scroll.go();
        // The order is part of the contract with PlayerMatchPVP: index 0 on top, 1 in the middle,
        // 2 at the bottom. The search stops when index 2 is back at its place and takes the
        // opponent from index 1. The step must stay equal to kIconSpacing, which is used when
        // icons are moved back to the top.
        const float starts[] = {PlayerMatchPVP::kIconSpacing, 0.0f, -PlayerMatchPVP::kIconSpacing};
        for (int i = 0; i < 3; ++i) {
            ui::Node icon = ui::Node(scroll, "IconBot" + std::to_string(i))
                                .Rect({0.5f, 0.5f}, {180.0f, 180.0f}, {0.0f, starts[i]})
                                .Image("avatar_1");
            auto* fake = icon.go()->AddComponent<DataBotFake>();
            fake->img_Icon = icon.image();
            match->img_IconBots.emplace_back(fake);
        }
        // The dots of the search, over the rolling icons.
        match->obj_DotBot = ui::Node(botRoot, "Dots").Rect({0.5f, 0.55f}, {200.0f, 60.0f}).Text("...", kFont).Clickless().go();
        popup->obj_Vs = ui::Node(cards, "Vs").Rect({0.5f, 0.5f}, {160.0f, 120.0f}).Text("VS", parts::kBigFont).Clickless().go();

        // The player's second card, under the pair.
        ui::Node end = ui::Node(root, "PlayerEnd").Rect({0.5f, 0.3f}, {700.0f, 120.0f}).Image("bg_card");
        popup->img_iconPlayerEnd = ui::Node(end, "Icon").Rect({0.0f, 0.5f}, {100.0f, 100.0f}, {70.0f, 0.0f}).Image("avatar_1").image();
        popup->img_FlagPlayerEnd = ui::Node(end, "Flag").Rect({0.0f, 0.5f}, {70.0f, 50.0f}, {170.0f, 0.0f}).Image().image();
        popup->txt_namePlayerEnd = ui::Node(end, "Name").Rect({0.5f, 0.5f}, {260.0f, 80.0f}).Text("", kFont).text();
        popup->txt_scoreRankPlayerEnd = ui::Node(end, "Score").Rect({1.0f, 0.5f}, {160.0f, 80.0f}, {-100.0f, 0.0f}).Text("", kFont).text();

        // The daily count and the search button, or the waiting line.
        ui::Node start = ui::Node(root, "StarTurn").Rect({0.5f, 0.21f}, {900.0f, 80.0f});
        popup->obj_StarTurn = start.go();
        popup->txt_CoutPlay = ui::Node(start, "TxtCoutPlay").Stretch().Text("", kFont).text();
        ui::Node endTurn = ui::Node(root, "EndTurn").Rect({0.5f, 0.21f}, {900.0f, 80.0f});
        popup->obj_EndTurn = endTurn.go();
        popup->txt_EndTurnInDay = ui::Node(endTurn, "TxtEndTurn").Stretch().Text("", kFont).text();
        ui::Node button = ui::Node(root, "SearchButton")
                              .Rect({0.5f, 0.13f}, {480.0f, 150.0f})
                              .Image("btn_green")
                              .Button();
        // One node serves three fields: the object to show or hide, the button to click and the
        // rect that the tutorial copies.
        popup->obj_SearchButton = button.go();
        popup->btn_Search = button.button();
        popup->rect_ButtonAccept = button.rect();
        popup->txt_Continue = ui::Node(button, "Txt").Stretch().Text("", kFont).text();
        // Needs the label, so it follows the line that creates it.
        ButtonLook::IconBeside(button, "icon_pvp", popup->txt_Continue.get());
        ui::Node searching = ui::Node(root, "TextSearch").Rect({0.5f, 0.13f}, {900.0f, 150.0f});
        popup->obj_TextSearch = searching.go();
        popup->txt_Loading = ui::Node(searching, "TxtLoading").Rect({0.5f, 0.7f}, {900.0f, 70.0f}).Text("", kFont).text();
        popup->txt_TimeLoading = ui::Node(searching, "TxtTimeLoading").Rect({0.5f, 0.2f}, {300.0f, 70.0f}).Text("", kFont).text();
        ui::Node waiting = ui::Node(root, "TextWaiting").Rect({0.5f, 0.13f}, {900.0f, 150.0f});
        popup->obj_TextWaiting = waiting.go();
        popup->txt_TextWaiting = ui::Node(waiting, "Txt").Stretch().Text("", kFont).text();

        // The tutorial mask with its hole over the search button.
        ui::Node tutorial = ui::Node(root, "Tutorial").Stretch().Active(false);
        popup->objTutorial = tutorial.go();
        // Both tutorial images are clickless, so a tap goes through them to the search button
        // below.
        ui::Node(tutorial, "Dim").Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.0f}).Clickless();
        popup->rect_UnMask = ui::Node(tutorial, "UnMask").Rect({0.5f, 0.13f}, {480.0f, 150.0f}).Image("frame_white", {1.0f, 1.0f, 0.4f, 0.35f}).Clickless().rect();
        return root.go();
    }};
}
