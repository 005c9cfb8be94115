/*
 * Decides which popups follow a return to the menu or a won level, and shows them one at a time.
 * Unless a newly unlocked mode is introduced instead, OnBackToMenu and ShowPopupOnWinGame refill
 * listAction with steps and start it with showAction, which takes one step off the front and runs
 * it. A step carries the sequence on by handing showAction to the popup or effect it starts, or by
 * calling it when there is nothing to show; a step that does neither ends it. The counters that
 * space out the offers live in PlayerPrefs.
 */
#include "flow/ShowPopupController.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "ads/AdsHelper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/EFeature.h"
#include "core/Observer.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/event/Event.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/EventController.h"
#include "events/JourneyManager.h"
#include "events/JourneyPanel.h"
#include "events/SpecialEventManager.h"
#include "events/SpecialEventType.h"
#include "flow/GameController.h"
#include "events/EventGoldenManager.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/level_challenge/UINotificationLevelChallenge.h"
#include "flow/level_challenge/UIReceiveGiftLevelChallenge.h"
#include "flow/level_screens/UIWinScreen.h"
#include "level_data/DataLevelExtractor.h"
#include "meta/BattlePassManager.h"
#include "meta/PopupJoinBattlePass.h"
#include "modes/DailyChallengeManager.h"
#include "flow/level_screens/UIDailyChallengeUnlock.h"
#include "core/audio/AudioManager.h"
#include "modes/ModePVPChallengeManager.h"
#include "modes/NotifyPVPChallengeManager.h"
#include "modes/pvp_challenge/PVPChallengeFalsePopupUI.h"
#include "modes/pvp_challenge/PVPChallengeWinPopupUI.h"
#include "modes/pvp_challenge/PopupNotifyPVPChallenge.h"
#include "modes/pvp_challenge/UIPVPChallengeModeUnlock.h"
#include "online/DataUser.h"
#include "online/UserManager.h"
#include "sdk/TrackingController.h"
#include "shop/AbsIAPManager.h"
#include "shop/ComIAP_ControlPack.h"
#include "shop/ComIAP_SeasonPack.h"
#include "shop/IAPManager.h"
#include "ui/PopupUI.h"
#include "ui/UIManager.h"

using engine::PlayerPrefs;
using master::PackType;

namespace {

// The menu tab that shows the journey.
constexpr int kJourneyTab = 3;
// Seconds on a stage after which a replay offers the booster packs.
constexpr int kRetryBoosterPackSeconds = 30;
// Default of "last_level_show_pack_iap" and of "count_show_popup_building_quest".
constexpr int kDefaultLastLevelShowPackIAP = 1;
constexpr int kDefaultCountShowPopupBuildingQuest = 1;

std::string CountShowPackKey(PackType type) {
    return std::string(ShowPopupController::kKeyCountShowPackPrefix) + std::string(engine::EnumName(type));
}

GameManager* Game() { return GameManager::Instance(); }

// Keeps, while it lives, every popup that opens in listPopupShown.
class RecordShownPopups {
public:
    // Showing a popup again moves its entry to the end, and entries whose popup is gone are
    // dropped, so the list stays in opening order with no popup twice. This also covers two
    // recorders alive at once, as when OnBackToMenu calls showAction: the second notice replaces
    // the entry the first one made.
    RecordShownPopups()
        : shows_(PopupUI::OnShow, [](PopupUI* popup) {
              if (!popup) return;
              auto& shown = ShowPopupController::listPopupShown;
              std::erase_if(shown, [popup](const engine::Ref<PopupUI>& p) { return !p || p.get() == popup; });
              shown.emplace_back(popup);
          }) {}

private:
    engine::ScopedSubscription<PopupUI*> shows_;
};

// The feature manager the game manager files under T's name, or null.
template <typename T>
T* Manager() {
    GameManager* game = Game();
    return game ? game->GetManagerComponent<T>() : nullptr;
}

AbsIAPManager* PackManager() { return Manager<AbsIAPManager>(); }

bool PackIsActive(PackType type) {
    AbsIAPManager* packs = PackManager();
    return packs && packs->IsActive(type);
}
int PackNumOfPurchase(PackType type) {
    AbsIAPManager* packs = PackManager();
    return packs ? packs->GetNumOfPurchase(type) : 0;
}

void PutOnWaitingList(PackType type, const std::string& where) {
    if (AbsIAPManager* packs = PackManager()) packs->ShowPopupPromo(type, where, true);
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The whole entry as a decimal number, or nothing.
std::optional<int> ParseWholeInt(std::string_view entry) {
    // from_chars stops at the first character that is no digit, so the end pointer must be tested
    // too: "12" gives 12, while "12a" stops at the a and gives nothing. A number too large for int
    // fails through ec.
    int value = 0;
    const char* end = entry.data() + entry.size();
    auto [ptr, ec] = std::from_chars(entry.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The seasonal test of the battle pass: the season runs, is switched on,
// the pass is not already this season's and the season was not played.
bool SeasonDue(bool isTime, bool isActive, SpecialEventType season, const BattlePassManager& battlePass,
               int eventId) {
    if (!isTime || !isActive) return false;
    if (battlePass.currentEvent() == season) return false;
    return !Vornic::SpecialEventManager::IsEventPlayed(eventId);
}

// At game start the Noel offer waits at the 1st, 16th, 31st ... start at
// which its window is open with something left to buy.
void QueueNoelAtStart() {
    AbsIAPManager* packs = PackManager();
    auto* noel = packs ? packs->GetComponentIAP<Vornic::ComIAP_NoelPack>() : nullptr;
    if (!noel || !noel->IsPackActive() || !noel->IsPurchaseAvailable() || !noel->CheckLevelShow()) return;
    if (noel->CheckShowPack()) noel->ShowPackActive("open_game", true);
    // Each eligible start is counted, also one at which CheckShowPack turned the offer down, and
    // only after that check has been made.
    Vornic::ComIAP_NoelPack::CountShowPackNoel(Vornic::ComIAP_NoelPack::CountShowPackNoel() + 1);
}

void RestartBattlePass(BattlePassManager& battlePass) {
    if (battlePass.TimeActive() > 0) battlePass.CloseBattlePass();
    battlePass.ActiveBattlePass();
}

} // namespace

int ShowPopupController::GetPriority(EventPopupIntro intro) {
    auto found = DictPriorityPopupIntro.find(intro);
    return found == DictPriorityPopupIntro.end() ? 100 : found->second;
}

// --- Preferences -------------------------------------------------------------------------

int ShowPopupController::CountShowPackIAP() { return PlayerPrefs::GetInt(kKeyCountShowPackIAP, 0); }
void ShowPopupController::CountShowPackIAP(int value) { PlayerPrefs::SetInt(kKeyCountShowPackIAP, value); }
int ShowPopupController::LastLevelShowPackIAP() {
    return PlayerPrefs::GetInt(kKeyLastLevelShowPackIAP, kDefaultLastLevelShowPackIAP);
}
void ShowPopupController::LastLevelShowPackIAP(int value) { PlayerPrefs::SetInt(kKeyLastLevelShowPackIAP, value); }
int ShowPopupController::CountShowPack(PackType type) { return PlayerPrefs::GetInt(CountShowPackKey(type), 0); }
void ShowPopupController::CountShowPack(PackType type, int value) { PlayerPrefs::SetInt(CountShowPackKey(type), value); }
int ShowPopupController::countShowPopupEventRace() { return PlayerPrefs::GetInt(kKeyCountShowPopupEventRace, 0); }
void ShowPopupController::countShowPopupEventRace(int value) {
    PlayerPrefs::SetInt(kKeyCountShowPopupEventRace, value);
}
int ShowPopupController::countShowPopupEventRace2() { return PlayerPrefs::GetInt(kKeyCountShowPopupEventRace2, 0); }
void ShowPopupController::countShowPopupEventRace2(int value) {
    PlayerPrefs::SetInt(kKeyCountShowPopupEventRace2, value);
}
int ShowPopupController::CountShowPopupBuildingQuest() {
    return PlayerPrefs::GetInt(kKeyCountShowPopupBuildingQuest, kDefaultCountShowPopupBuildingQuest);
}
void ShowPopupController::CountShowPopupBuildingQuest(int value) {
    PlayerPrefs::SetInt(kKeyCountShowPopupBuildingQuest, value);
}
bool ShowPopupController::IsTutorialDecorate() { return PlayerPrefs::GetInt(kKeyTutorialDecorate, 0) != 0; }
void ShowPopupController::IsTutorialDecorate(bool value) { PlayerPrefs::SetInt(kKeyTutorialDecorate, value ? 1 : 0); }

// --- The queue ---------------------------------------------------------------------------

void ShowPopupController::showAction() {
    if (listAction.empty()) return;
    // The step leaves the queue before it runs, because it may call showAction itself or clear the
    // queue: left at the front, it would run again, or be destroyed while running. An empty queue
    // simply ends the sequence.
    std::function<void()> action = std::move(listAction.front());
    listAction.pop_front();
    RecordShownPopups record;
    if (action) action();
}

void ShowPopupController::ClearQueue() {
    // Hiding a popup can run its close callback, which is often showAction, so the steps are
    // dropped first and that call finds nothing to run.
    listAction.clear();
    // A popup the queue opened may still be up: the level's start button
    // sat on the one before it, whose close ran the next step.
    std::vector<engine::Ref<PopupUI>> shown;
    // The list is swapped out because closing a popup may open another, which a live recorder
    // would add to listPopupShown during the loop. The newest popup is hidden first.
    shown.swap(listPopupShown);
    for (auto it = shown.rbegin(); it != shown.rend(); ++it)
        if (PopupUI* popup = it->get(); popup && popup->isShowing()) popup->Hide();
    // Drops the steps that a close callback may have queued during the loop.
    listAction.clear();
}

// --- The menu sequence -------------------------------------------------------------------

void ShowPopupController::OnBackToMenu(StateBackToMenu state) {
    listAction.clear();
    RecordShownPopups record;
    // Called straight after the queue is emptied, so that the join popup it may queue comes before
    // every other step.
    activeBattlePass();

    const int level = DataManager::Level();
    ConfigManager* config = ConfigManager::Instance();

    // A newly unlocked daily challenge shows only its introduction.
    const int dailyUnlock = config->GetLevelUnLockFeature(EFeature::DailyChallenge);
    if (dailyUnlock >= 1 && DailyChallengeManager::Status() == DailyChallengeManager::kStatusNotIntroduced &&
        level >= dailyUnlock) {
        // Stored before the popup is asked for, so a popup that fails to open does not bring the
        // introduction back on the next return.
        DailyChallengeManager::Status(DailyChallengeManager::kStatusUnlockShown);
        UIManager* ui = engine::FindObjectOfType<UIManager>();
        if (!ui || !ui->ShowPopup<UIDailyChallengeUnlock>())
            engine::Log::Warning("ShowPopupController: the daily challenge's unlock popup is not loaded");
        return;
    }
    // So does a newly unlocked PvP challenge.
    const int pvpUnlock = config->GetLevelUnLockFeature(EFeature::PVPChallenge);
    // The test is on the count of tutorial plays, not on whether this popup was shown; while that
    // count is 0, each return that gets this far at or above the unlock level ends at this
    // introduction.
    if (pvpUnlock >= 1 && ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial() == 0 && level >= pvpUnlock) {
        if (ModePVPChallengeManager* pvp = engine::FindObjectOfType<ModePVPChallengeManager>())
            pvp->SetUpNotify();
        else
            engine::Log::Warning("ShowPopupController: no PvP-challenge manager; no notices are planned");
        UIManager* ui = engine::FindObjectOfType<UIManager>();
        if (!ui || !ui->ShowPopup<UIPVPChallengeModeUnlock>())
            engine::Log::Warning("ShowPopupController: the PvP challenge's unlock popup is not loaded");
        return;
    }

    // The golden event is asked whether its visual will complete a stage;
    // the sequence runs the same either way.
    if (const EventGoldenManager* golden = engine::FindObjectOfType<EventGoldenManager>())
        static_cast<void>(golden->CheckClaimGiftAffterVisual());
    // The steps below are only queued here; none runs before the showAction at the end. Their
    // order is the order the player sees: flying gold, the golden event, journey rewards, the PvP
    // result or offer, then a level-challenge notice or the suggested event and the offers.
    listAction.push_back([] { UIWinScreen::visualFlyGold(showAction); });
    const int goldenState = state != StateBackToMenu::StartGame ? 1 : 0;
    listAction.push_back([goldenState] {
        GameController::OnVisualEventGolden(goldenState, [] {
            if (UIManager* ui = engine::FindObjectOfType<UIManager>()) ui->SetBlockUI(false);
            showAction();
        });
    });
    listAction.push_back(ClaimRewardJourney);
    // A due challenge result or a bot's offer, before any step that ends the sequence.
    listAction.push_back(onShowNotifyPVPChallenge);

    std::optional<Vornic::DB_LevelChallenge> challenge;
    int lookAhead = 0;
    // Not looked for at game start. When a challenge is found, the offers are neither queued nor
    // counted on this return.
    if (state != StateBackToMenu::StartGame && DataLevelExtractor::CheckLevelChallenge(level, challenge, lookAhead)) {
        // The notice ends the sequence: its play button starts the level.
        listAction.push_back([] {
            UIManager* ui = UIManager::Instance();
            if (!ui || !ui->ShowPopup<UINotificationLevelChallenge>())
                engine::Log::Warning("ShowPopupController: the level-challenge notice is not loaded");
        });
    } else {
        EventController* events = engine::FindObjectOfType<EventController>();
        if (events && events->HasPopupSuggestedEvent()) {
            engine::Ref<EventController> suggested(events);
            // The step may run later than the check above, so the controller is held by a Ref; if
            // it is gone by then, the sequence still goes on.
            listAction.push_back([suggested] {
                if (suggested)
                    suggested->ShowPopupSuggestedEvent(showAction);
                else
                    showAction();
            });
        }
        // Comes before ShowAvailablePopup, which reads the promo waiting list: an offer already
        // waiting there keeps it from adding its own and makes it queue the step that shows the
        // list.
        if (state == StateBackToMenu::StartGame) QueueNoelAtStart();
        ShowAvailablePopup(0, {}, true, 1, 1, false);
    }
    showAction();
}

void ShowPopupController::activeBattlePass() {
    BattlePassManager* battlePass = Manager<BattlePassManager>();
    if (!battlePass) return;
    ConfigManager* config = ConfigManager::Instance();
    Vornic::SpecialEventManager* seasons = Vornic::SpecialEventManager::Instance();
    const int level = DataManager::Level();
    const int unlock = config->GetLevelUnLockFeature(EFeature::BattlePass);

    // Halloween is tested first and rules Noel out, so at most one season restarts the pass.
    const bool halloween = SeasonDue(seasons->IsHalloweenTime(), seasons->IsHalloweenActive(),
                                     SpecialEventType::Halloween, *battlePass,
                                     config->GetDataHalloweenEventConfig().ID);
    const bool noel = !halloween && SeasonDue(seasons->IsNoelTime(), seasons->IsNoelActive(), SpecialEventType::Noel,
                                              *battlePass, config->GetDataNoelEventConfig().ID);
    if (halloween || noel) {
        if (level >= unlock && battlePass->CanActiveBattlePassImmediate()) {
            RestartBattlePass(*battlePass);
            listAction.push_back([] {
                UIManager* ui = UIManager::Instance();
                if (!ui || !ui->ShowPopup<PopupJoinBattlePass>(showAction)) {
                    engine::Log::Warning("ShowPopupController: the battle pass's join popup is not loaded");
                    showAction();
                }
            });
        }
        // A due season ends the method even if the level or CanActiveBattlePassImmediate held the
        // restart back, so the ordinary pass is not started in its place.
        return;
    }
    // Reached with no due season, which includes a pass that is already this season's; this
    // restart queues no join popup.
    if (level >= unlock && battlePass->CanActiveBattlePass()) RestartBattlePass(*battlePass);
}

void ShowPopupController::ClaimRewardJourney() {
    EventJourney::JourneyManager* journey = EventJourney::JourneyManager::Instance();
    std::vector<EventJourney::DataRewardJourney> rewards;
    if (journey->IsActiveJourney() && journey->IsHaveGetReward(rewards)) {
        UIManager* ui = engine::FindObjectOfType<UIManager>();
        if (MainScreenUI* menu = ui ? ui->GetScreenActive<MainScreenUI>() : nullptr) {
            // The journey tab goes on with the sequence once it has shown the rewards.
            EventJourney::JourneyPanel::OnShowAction = showAction;
            // OnShowAction is set first because turning the page activates it, and the journey
            // page is then what continues the queue. Calling showAction here as well would run the
            // next step over the rewards.
            menu->SwipePanel(kJourneyTab);
            return;
        }
    }
    showAction();
}

// --- Offer packs -------------------------------------------------------------------------

void ShowPopupController::ShowAvailablePopup(int /*position*/, std::function<void()> onDone,
                                             bool /*isShowStepLevelEventRace*/, int countShowPack,
                                             int countShowPackAds, bool isShowAction) {
    const int level = DataManager::Level();
    ConfigManager* config = ConfigManager::Instance();
    AbsIAPManager* packs = PackManager();

    if (packs) packs->ActivePack(PackType::StarterPack);
    // Below this level no offer is queued or counted, and onDone runs at once instead of as the
    // queue's last step.
    if (level < config->GetLevelStartShowPack()) {
        if (packs) packs->ActivePack();
        master::Observer::Notify(master::ObserverName::active_pack, 0, true);
        if (onDone) onDone();
        return;
    }
    master::Observer::Notify(master::ObserverName::active_pack, 0, true);

    // On the level of the last offer, an odd count holds offers back. From a count of 0, an offer
    // at level 12 makes it 1; the next call at level 12 is busy and makes it 2; the one after may
    // offer again. Offers already waiting also count as busy.
    const bool busy = !IAPManager::listPromoWaitShow.empty() ||
                      (LastLevelShowPackIAP() == level && CountShowPackIAP() % 2 != 0);
    std::string where = "replay";
    if (GameManager::StatePlay == "play")
        where = "game_enter";
    else if (GameManager::StatePlay == "next_level")
        where = "next_game";

    bool queued = false;
    // On multiples of kLevelStepWithoutAdsOffer both remove-ads offers are passed over and their
    // counter stands still.
    if (level % kLevelStepWithoutAdsOffer != 0) {
        bool countAds = false;
        const bool adsRemoved = zentrik::sdk::AdsHelper::isRemoveAds(0);
        if (level < maxLevelShowPackAds && PackIsActive(PackType::RemoveAdsFull24h) && !adsRemoved) {
            countAds = true;
            // The 24-hour offer's component is live while ads are not removed.
            if (!busy && PackNumOfPurchase(PackType::RemoveAdsFull24h) <= 0 && CheckShowPackAds(level)) {
                PutOnWaitingList(PackType::RemoveAdsFull24h, where);
                queued = true;
            }
        }
        if (level < maxLevelShowPackAds && PackIsActive(PackType::RemoveAdsFull) && !adsRemoved) {
            countAds = true;
            // Steps back when the 24-hour offer has just been queued: one call puts at most one
            // pack on the waiting list.
            if (!queued && !busy && CheckShowPackAds(level)) {
                PutOnWaitingList(PackType::RemoveAdsFull, where);
                queued = true;
            }
        }
        // The counter moves whenever one of the two offers is active, whether or not it is put
        // forward now, and once per call even when both are.
        if (countAds) advanceCountShowPack(PackType::RemoveAdsFull, countShowPackAds, config->GetPackAdsShowFrequency());
    }

    // The starter pack is paced by the counter filed under SpecialPack, which CheckShowPack also
    // reads. It is checked first and advanced after, and it advances even when the offer gave way
    // to another.
    if (PackIsActive(PackType::StarterPack)) {
        if (!queued && !busy && CheckShowPack()) {
            PutOnWaitingList(PackType::StarterPack, where);
            queued = true;
        }
        advanceCountShowPack(PackType::SpecialPack, countShowPack, config->GetPackShowFrequency());
    }

    if (queued) {
        CountShowPackIAP(CountShowPackIAP() + 1);
        LastLevelShowPackIAP(level);
    } else {
        // With no offer, the count grows while the level is still that of the last offer and falls
        // to 0 on another level.
        CountShowPackIAP(LastLevelShowPackIAP() == level ? CountShowPackIAP() + 1 : 0);
    }
    // Offers queued here or earlier (at game start, on a new day, after a
    // win) show one after another, then the sequence goes on.
    if (queued || !IAPManager::listPromoWaitShow.empty()) {
        listAction.push_back([where] {
            AbsIAPManager* manager = PackManager();
            if (!manager) {
                showAction();
                return;
            }
            // Set before the promos are shown, since the closing of the last one is what continues
            // the queue.
            AbsIAPManager::OnCloseAllPopup = showAction;
            manager->ShowPromo(where, true);
        });
    }
    // The end of the menu sequence.
    listAction.push_back([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
    if (isShowAction) showAction();
}

bool ShowPopupController::CheckShowPackAds(int level) {
    return CheckShowPackAds(level, ConfigManager::CF_LevelShowPackAds());
}

bool ShowPopupController::CheckShowPackAds(int level, std::string_view levelList) {
    bool found = false;
    std::size_t start = 0;
    // Equal is allowed so that an empty entry at the end is still met; the loop ends because a
    // missing comma puts start one past the size. The list "5, 8,,x" gives 5 and 8, skips the
    // empty entry and warns about x.
    while (start <= levelList.size()) {
        std::size_t comma = levelList.find(',', start);
        if (comma == std::string_view::npos) comma = levelList.size();
        const std::string_view entry = Trim(levelList.substr(start, comma - start));
        if (!entry.empty()) {
            if (std::optional<int> value = ParseWholeInt(entry)) {
                if (*value == level) found = true;
            } else {
                engine::Log::Warning("ShowPopupController: the remove-ads level list \"" + std::string(levelList) +
                                     "\" has an entry that is no level: \"" + std::string(entry) + "\"; it is skipped");
            }
        }
        start = comma + 1;
    }
    return found;
}

bool ShowPopupController::CheckShowPack() {
    const int frequency = ConfigManager::Instance()->GetPackShowFrequency();
    const int count = CountShowPack(PackType::SpecialPack);
    // Also keeps the modulo below from dividing by 0. AdvanceCount sets the count to 0 for such a
    // frequency, so after one advance the offer is due at every check.
    if (frequency <= 0) return count == 0;
    return count % frequency == 0;
}

int ShowPopupController::AdvanceCount(int count, int value, int frequency) {
    if (frequency <= 0) return 0;
    // The step is cut so that the count lands on the next multiple of frequency instead of jumping
    // over it, which CheckShowPack would miss. With frequency 3 and count 1, value 5 gives 1 +
    // min(5, 2) = 3 and value 1 gives 2.
    return count + std::min(value, frequency - count % frequency);
}

void ShowPopupController::advanceCountShowPack(PackType type, int value, int frequency) {
    CountShowPack(type, AdvanceCount(CountShowPack(type), value, frequency));
}

// --- Start-up ----------------------------------------------------------------------------

void ShowPopupController::OnNewDay() {
    // Set so that an OnOpenGame that follows does not build the start sequence a second time.
    isShowNewDay = true;
    OnBackToMenu(StateBackToMenu::StartGame);
}

void ShowPopupController::OnOpenGame() {
    if (!isShowNewDay) OnBackToMenu(StateBackToMenu::StartGame);
}

// --- The win sequence --------------------------------------------------------------------

void ShowPopupController::ShowPopupOnWinGame() {
    listAction.clear();
    // The level's gold is the player's from the win on, whatever becomes of
    // the screens that play it.
    UIWinScreen::GrantReward();
    if (GameManager::StateLevelChallenge == 1)
        listAction.push_back([] {
            UIManager* ui = UIManager::Instance();
            // showAction is passed to the popup, so closing it leads to the win screen; if the
            // popup cannot open, the step goes on by itself.
            auto* gift = ui ? ui->ShowPopup<UIReceiveGiftLevelChallenge>(showAction) : nullptr;
            if (!gift) {
                engine::Log::Warning("ShowPopupController: the level-challenge gift popup is not loaded");
                showAction();
                return;
            }
            gift->Setup();
        });
    // The win screen does not continue the queue.
    listAction.push_back([] {
        UIWinScreen* screen = UIManager::Instance()->ShowScreen<UIWinScreen>();
        if (!screen) {
            engine::Log::Warning("ShowPopupController: the win screen is not loaded");
            return;
        }
        screen->VisualBattlePass(1.0f);
    });
    showAction();
}

// --- Level-flow hooks --------------------------------------------------------------------

void ShowPopupController::OnLose() {
    if (AbsIAPManager* packs = PackManager())
        if (auto* control = packs->GetComponentIAP<Vornic::ComIAP_ControlPack>()) control->ActiveBoosterPack();
}

void ShowPopupController::OnRetry() {
    const std::vector<int>& totals = TrackingController::totalDurations;
    const int stage = TrackingController::CurrentStageLevel();
    // Stages are indices into totalDurations, so a stage outside it has no time to judge and
    // brings no offer.
    if (stage < 0 || static_cast<std::size_t>(stage) >= totals.size()) return;
    // 30 seconds or more brings the booster pack through the same call as a loss; 29 does not.
    if (totals[static_cast<std::size_t>(stage)] >= kRetryBoosterPackSeconds) OnLose();
}

void ShowPopupController::OnStartLevel(std::function<void()> onDone) {
    if (onDone) onDone();
}

void ShowPopupController::OnBackToMenu(std::function<void()> /*onDone*/) {}

void ShowPopupController::OnNext() {}

void ShowPopupController::Reset() {
    // Unlike ClearQueue, this leaves popups on screen up and drops only their records. Clearing
    // isShowNewDay lets the next OnOpenGame run the start sequence again.
    listAction.clear();
    listPopupShown.clear();
    isShowNewDay = false;
}

// --- The PvP challenge's result or offer -------------------------------------------------

void ShowPopupController::onShowNotifyPVPChallenge() {
    ConfigManager* config = ConfigManager::Instance();
    ModePVPChallengeManager* pvp = engine::FindObjectOfType<ModePVPChallengeManager>();
    UIManager* ui = engine::FindObjectOfType<UIManager>();
    // Each of these cases still calls showAction, since this is a queue step and the ones behind
    // it would otherwise wait. A tutorial count below 1 is the state in which OnBackToMenu shows
    // the introduction instead.
    if (!pvp || !ui || !config->ISActiveModePVPChallenge() ||
        DataManager::Level() < config->GetLevelUnLockModePVPChallenge() ||
        ModePVPChallengeManager::CountUserPlayModePVPChallengeTutorial() < 1) {
        showAction();
        return;
    }
    float player = 0.0f;
    float bot = 0.0f;
    bool win = false;
    // A result comes before a new offer, and one call shows at most one of them.
    if (ModePVPChallengeManager::IsShowPopupWin(player, bot, win)) {
        if (win) {
            // On success the popup holds showAction and the method returns without calling it,
            // which would put the next step on top of this popup.
            if (PVPChallengeWinPopupUI* popup = ui->ShowPopup<PVPChallengeWinPopupUI>(showAction)) {
                AudioManager::Instance()->PlayOneShot(std::string_view(pvp->SFX_Complete));
                popup->ShowUIWin(player, bot, true);
                return;
            }
        } else if (PVPChallengeFalsePopupUI* popup = ui->ShowPopup<PVPChallengeFalsePopupUI>(showAction)) {
            AudioManager::Instance()->PlayOneShot(std::string_view(pvp->SFX_Lose));
            popup->ShowLoseInWin(player, bot);
            return;
        }
        engine::Log::Warning("ShowPopupController: the PvP challenge's result popup is not loaded");
        showAction();
        return;
    }
    NotifyPVPChallengeManager* notify = pvp->notifyManager.get();
    if (notify && notify->CheckShowNotify()) {
        UserManager* users = GameManager::Instance()->GetManagerComponent<UserManager>();
        std::vector<std::shared_ptr<DataUser>> bots = users ? users->genUserEvent(1) : std::vector<std::shared_ptr<DataUser>>{};
        if (PopupNotifyPVPChallenge* offer = ui->ShowPopup<PopupNotifyPVPChallenge>(showAction)) {
            // Without a user manager, or with no user generated, the offer is opened with a null
            // user.
            offer->ShowPopupChallengeBot(bots.empty() ? nullptr : bots.front());
            return;
        }
        engine::Log::Warning("ShowPopupController: the PvP challenge's offer is not loaded");
    }
    showAction();
}
