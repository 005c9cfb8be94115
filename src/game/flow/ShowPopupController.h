#pragma once
// Shows popups one after another. A first-in-first-out list of actions,
// each opening one popup (or playing one visual) and handing showAction on
// as that popup's close action, so the next one runs only when the previous
// popup has closed. On this list it builds the sequence of every arrival at
// the main menu (start of the game, return from a level) and the sequence
// after a won level, and it paces the offer packs put on the player's way.
// It also carries the small hooks the level flow calls on a loss, a retry,
// a level start and the win screen's exit.
//
// The queue is emptied by every new sequence, by the start of a level and
// by an offer-pack purchase (which drops whatever was still queued). A level
// start also closes what the queue had opened and left open, so no menu
// popup stays over or under a level.
//
// Main thread only.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Ref.h"
#include "flow/StateBackToMenu.h"
#include "shop/PackType.h"
#include "ui/PopupUI.h"

class ShowPopupController {
public:
    ShowPopupController() = delete;

    // The event intros by display priority (a lower number first).
    enum class EventPopupIntro : std::int32_t { TeamBattle = 0, TeamAdventure = 1, BalloonRise = 2, Archery = 3, LavaQuest = 4 };

    static constexpr const char* kKeyCountShowPackIAP = "count_show_pack_iap";
    static constexpr const char* kKeyLastLevelShowPackIAP = "last_level_show_pack_iap";
    static constexpr const char* kKeyCountShowPackPrefix = "count_show_pack_";
    static constexpr const char* kKeyCountShowPopupEventRace = "count_show_popup_event_race";
    static constexpr const char* kKeyCountShowPopupEventRace2 = "count_show_popup_event_race_2";
    static constexpr const char* kKeyCountShowPopupBuildingQuest = "count_show_popup_building_quest";
    static constexpr const char* kKeyTutorialDecorate = "key_tutorial_decorate_1";
    // Remove-ads offers are considered only below this level.
    static constexpr int maxLevelShowPackAds = 500;
    // Levels that are a multiple of this one never see remove-ads offers.
    static constexpr int kLevelStepWithoutAdsOffer = 5;

    // The queue of actions.
    static inline std::deque<std::function<void()>> listAction;
    // The popups the queued actions opened, in the order they opened.
    static inline std::vector<engine::Ref<PopupUI>> listPopupShown;
    // The start-up sequence already ran because of a new day.
    static inline bool isShowNewDay = false;
    static inline std::map<EventPopupIntro, int> DictPriorityPopupIntro = {
        {EventPopupIntro::TeamBattle, 1}, {EventPopupIntro::TeamAdventure, 2}, {EventPopupIntro::BalloonRise, 3},
        {EventPopupIntro::Archery, 4},    {EventPopupIntro::LavaQuest, 5}};
    // The intro's priority, 100 when it has none.
    static int GetPriority(EventPopupIntro intro);

    // --- Preferences ---
    // Offer-pack passes at the level of the last queued offer (see the pack pacing).
    static int CountShowPackIAP();
    static void CountShowPackIAP(int value);
    // The level at which an offer pack was last queued (1 when never).
    static int LastLevelShowPackIAP();
    static void LastLevelShowPackIAP(int value);
    // The show counter of a pack type, shared with the pack components.
    static int CountShowPack(master::PackType type);
    static void CountShowPack(master::PackType type, int value);
    static int countShowPopupEventRace();
    static void countShowPopupEventRace(int value);
    static int countShowPopupEventRace2();
    static void countShowPopupEventRace2(int value);
    // Raised by the home-building screens on a completed quest.
    static int CountShowPopupBuildingQuest();
    static void CountShowPopupBuildingQuest(int value);
    static bool IsTutorialDecorate();
    static void IsTutorialDecorate(bool value);

    // Runs the next queued action; nothing when the queue is empty.
    static void showAction();
    // A level start: empties the queue and closes the popups it opened that
    // are still open (their close actions then find the queue empty).
    static void ClearQueue();

    // Builds and starts the menu sequence of an arrival at the main menu.
    static void OnBackToMenu(StateBackToMenu state);
    // Start-up hooks, called in this order once per launch: together they
    // run the menu sequence exactly once.
    static void OnNewDay();
    static void OnOpenGame();
    // Builds and starts the sequence after a won level.
    static void ShowPopupOnWinGame();
    // Queues the offer packs due at the player's level; onDone ends the
    // sequence. position and isShowStepLevelEventRace are not read.
    static void ShowAvailablePopup(int position, std::function<void()> onDone, bool isShowStepLevelEventRace,
                                   int countShowPack, int countShowPackAds, bool isShowAction);
    // A level finally lost: offer the packs of the boosters the player lacks.
    static void OnLose();
    // The settings popup's replay: the same, after 30 s or more on the stage.
    static void OnRetry();
    // The tutorial driver's level-load completion: onDone runs at once.
    static void OnStartLevel(std::function<void()> onDone);
    // The settings popup's and the win screen's return to the menu: nothing.
    static void OnBackToMenu(std::function<void()> onDone);
    static void OnNext();
    // The journey step of the menu sequence.
    static void ClaimRewardJourney();
    // The PvP challenge's step of the menu sequence: a due result (the win or
    // lose popup), else a bot's offer when one may be shown, else the next step.
    static void onShowNotifyPVPChallenge();

    // The remove-ads level list ("cf_level_show_pack_ads") names the level:
    // the text is split on commas and each entry, spaces trimmed, compared as
    // a whole number. Empty entries are skipped; an entry that is no number is
    // skipped with a warning.
    static bool CheckShowPackAds(int level);
    static bool CheckShowPackAds(int level, std::string_view levelList);
    // The special-pack counter has come round: N mod F = 0 (F = 0: N = 0).
    static bool CheckShowPack();
    // N := N + min(v, F - N mod F): the counter never passes the next
    // multiple of F; with F of 0 or less it is set to 0.
    static int AdvanceCount(int count, int value, int frequency);

    // Back to the state of a new launch (tests).
    static void Reset();

private:
    static void activeBattlePass();
    static void advanceCountShowPack(master::PackType type, int value, int frequency);
};

ENUM_NAMES(ShowPopupController::EventPopupIntro, {ShowPopupController::EventPopupIntro::TeamBattle, "TeamBattle"},
           {ShowPopupController::EventPopupIntro::TeamAdventure, "TeamAdventure"},
           {ShowPopupController::EventPopupIntro::BalloonRise, "BalloonRise"},
           {ShowPopupController::EventPopupIntro::Archery, "Archery"},
           {ShowPopupController::EventPopupIntro::LavaQuest, "LavaQuest"});
