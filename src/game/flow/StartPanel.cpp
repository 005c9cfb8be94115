/*
 * Wires the home page's buttons to their actions and keeps what the page shows in step with the
 * player's level, avatar and journey. Initialize attaches the listeners, records where the side
 * buttons stand and paints the page once; Active then repeats the checks that can change between
 * visits and moves the side buttons from the recorded positions. A tap on play goes through the
 * level challenge check before it reaches GameManager. Listeners hold a Ref to the page and test
 * it when they run, so a late call finds an empty Ref instead of a dead page.
 */
#include "flow/StartPanel.h"

#include "events/EventGoldenButtonGift.h"

#include "flow/level_challenge/UIStartLevelChallenge.h"

#include <optional>

#include "ads/AdsHelperWrapper.h"
#include "core/DataManager.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "events/JourneyManager.h"
#include "flow/GameManager.h"
#include "flow/PlayButton.h"
#include "flow/level_challenge/UIStartLevelChallenge.h"
#include "level_data/DataLevelExtractor.h"
#include "online/UIProfilePopup.h"
#include "core/ConfigManager.h"
#include "core/EFeature.h"
#include "modes/DailyChallengeManager.h"
#include "modes/UIDailyChallengePopup.h"
#include "modes/pvp_challenge/UIMainPVPChallenge.h"
#include "ui/PlayerAvatar.h"
#include "ui/UIManager.h"

void StartPanel::Initialize(MainScreenUI* screen) {
    MenuTabPanel::Initialize(screen);
    engine::Ref<StartPanel> self(this);
    // The leading :: is needed because the member function PlayButton hides the class of the same
    // name inside StartPanel.
    if (::PlayButton* play = btnPlay.get())
        if (engine::Button* button = play->Button())
            button->onClick.AddListener([self] {
                if (StartPanel* page = self.get()) page->PlayButton();
            });
    if (engine::Button* button = profileButton.get())
        button->onClick.AddListener([self] {
            if (StartPanel* page = self.get()) page->OpenProfile();
        });

    if (engine::Button* daily = btnDailyChallenge.get())
        daily->onClick.AddListener([self] {
            if (StartPanel* page = self.get()) page->DailyChallenge();
        });
    SetDailyChallengeButton();
    if (engine::Button* pvp = btnPVPChallenge.get())
        pvp->onClick.AddListener([self] {
            if (StartPanel* page = self.get()) page->PVPGameButton();
        });
    SetPVPChallengeButton();

    // An empty reference still gets an entry, (0, 0), so that index i means the same button in
    // both lists when Active pairs them.
    listAnchordRectBtnLR.clear();
    for (const engine::Ref<engine::RectTransform>& side : _listRectBtnLR)
        listAnchordRectBtnLR.push_back(side ? side->anchoredPosition() : glm::vec2(0.0f));

    SetAvatar();
    // The token doubles as a flag: a second Initialize finds it set and does not subscribe again,
    // so one change of background calls the page once.
    if (changeBG_ == engine::kNoEventToken)
        changeBG_ = EventJourney::JourneyManager::OnChangeBG.Subscribe([self](const engine::Sprite& sprite) {
            if (StartPanel* page = self.get()) page->ChangeBackground(sprite);
        });
    SetJourneyBackground();

    const int level = DataManager::Level();
    const std::uint8_t difficulty = DifficultyOfLevel(level);
    // The difficulty is stored for the rest of the game as well as shown, so the button and
    // GameManager agree on it.
    GameManager::CurrentDifficultLevel = difficulty;
    if (::PlayButton* play = btnPlay.get()) play->SetUp(level, difficulty);
}

// Only the special value 3 is taken from the level's row. A row that says 2, or no row at all,
// falls through to GameManager's rule, which is not passed the level.
std::uint8_t StartPanel::DifficultyOfLevel(int level) {
    const std::optional<DB_LevelConfig> config = DataLevelExtractor::GetConfigLevel(level);
    if (config && config->Difficulty == kSpecialDifficulty) return kSpecialDifficulty;
    return GameManager::GetDiffLevelCurrent();
}

void StartPanel::Active() {
    MenuTabPanel::Active();
    // While the golden event's gift shows on the menu, the side buttons make
    // room for it.
    if (EventGoldenButtonGift::IsActiveVisualEventGoldenButtonGift())
        for (std::size_t i = 0; i < _listRectBtnLR.size() && i < listAnchordRectBtnLR.size(); ++i)
            if (engine::RectTransform* side = _listRectBtnLR[i].get())
                side->set_anchoredPosition(listAnchordRectBtnLR[i] + glm::vec2(0.0f, _upRectButtonLeftRight));
    // The player's level may have risen since Initialize, so both unlock checks run again.
    SetDailyChallengeButton();
    SetPVPChallengeButton();
    // The home page keeps the banner at the bottom of the screen.
    AdsHelperWrapper::SetBannerShowState(true, kBannerPlacement);
}

void StartPanel::PlayButton() {
    const int level = DataManager::Level();
    std::optional<Vornic::DB_LevelChallenge> challenge;
    int range = 0;
    if (DataLevelExtractor::CheckLevelChallenge(level, challenge, range) && challenge) {
        UIManager* ui = UIManager::Instance();
        if (UIStartLevelChallenge* offer = ui ? ui->ShowPopup<UIStartLevelChallenge>() : nullptr) {
            // Starting the level is left to the offer's callback, and the return keeps it from
            // also starting here. Play is static, so the callback needs no hold on the page.
            offer->Setup([] { Play("play"); }, *challenge);
            return;
        }
        engine::Log::Warning("StartPanel: level " + std::to_string(level) +
                             " is a level challenge but its offer is not loaded; the level starts");
    }
    // Reached for an ordinary level and also when the offer could not be shown, so a missing popup
    // never blocks play.
    Play("play");
}

void StartPanel::OpenProfile() {
    engine::Ref<StartPanel> self(this);
    // Passed as the popup's callback so that an avatar changed in the profile appears on the page.
    const auto showAvatar = [self] {
        if (StartPanel* page = self.get()) page->SetAvatar();
    };
    if (!UIManager::Instance()->ShowPopup<UIProfilePopup>(showAvatar))
        engine::Log::Warning("StartPanel: the profile popup is not loaded");
}

void StartPanel::DailyChallenge() {
    engine::Ref<StartPanel> self(this);
    // Back from the calendar the dot tells what is left to do.
    const auto onClose = [self] {
        if (StartPanel* page = self.get()) {
            page->CheckDailyChallenge();
            page->SetDailyChallengeButton();
        }
    };
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->ShowPopup<UIDailyChallengePopup>(onClose))
        engine::Log::Warning("StartPanel: the daily challenge's calendar is not loaded");
}

void StartPanel::SetDailyChallengeButton() {
    engine::Button* button = btnDailyChallenge.get();
    if (!button) return;
    const int unlock = ConfigManager::Instance()->GetLevelUnLockFeature(EFeature::DailyChallenge);
    // An unlock level below 1 means the button stays hidden. With 10, level 9 hides it and level
    // 10 shows it; with 0 it is hidden at every level.
    const bool shown = unlock >= 1 && DataManager::Level() >= unlock;
    button->gameObject()->SetActive(shown);
    if (engine::GameObject* dot = notiDailyChallenge.get()) {
        // The manager is looked up only for a visible button; a null result turns the dot off.
        const DailyChallengeManager* manager = shown ? DailyChallengeManager::Find() : nullptr;
        dot->SetActive(manager && manager->HasNotification());
    }
}

void StartPanel::Play(const std::string& statePlay) { GameManager::Instance()->Play(statePlay); }

void StartPanel::Stasgee() { GameManager::Instance()->PlayStage(1); }

// Swaps the sprite only; whether the image is visible stays as SetJourneyBackground left it.
void StartPanel::ChangeBackground(const engine::Sprite& sprite) {
    if (_imgJourneyBG) _imgJourneyBG->set_sprite(sprite);
}

void StartPanel::SetJourneyBackground() {
    engine::Image* background = _imgJourneyBG.get();
    if (!background) return;
    EventJourney::JourneyManager* journey = EventJourney::JourneyManager::Instance();
    const bool shown = journey->IsActiveJourney();
    background->gameObject()->SetActive(shown);
    // The sprite is fetched only while the journey runs; otherwise the hidden image keeps its old
    // one.
    if (shown) background->set_sprite(journey->GetLoadedBG(journey->IDBGCurrent()));
}

void StartPanel::SetAvatar() {
    engine::Image* avatar = imgAvatar.get();
    if (!avatar) return;
    // Without the scene's data manager the avatar keeps its sprite.
    const engine::Sprite icon = PlayerAvatar::Icon();
    if (!icon.IsEmpty()) avatar->set_sprite(icon);
}

void StartPanel::OnDestroy() {
    EventJourney::JourneyManager::OnChangeBG.Unsubscribe(changeBG_);
    // Clearing the token lets a later Initialize subscribe again.
    changeBG_ = engine::kNoEventToken;
    if (_imgJourneyBG) _imgJourneyBG->set_sprite(engine::Sprite{});
}

void StartPanel::PVPGameButton() {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->ShowPopup<UIMainPVPChallenge>())
        engine::Log::Warning("StartPanel: the PvP challenge's main view is not loaded");
}

void StartPanel::SetPVPChallengeButton() {
    engine::Button* button = btnPVPChallenge.get();
    if (!button) return;
    ConfigManager* config = ConfigManager::Instance();
    // Unlike the daily button, an unlock level of 0 does not hide this one: the mode's own switch
    // does that, and the level is then simply compared.
    button->gameObject()->SetActive(config->ISActiveModePVPChallenge() &&
                                    DataManager::Level() >= config->GetLevelUnLockModePVPChallenge());
}
