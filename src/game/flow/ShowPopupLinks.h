#pragma once
// What the popup sequence asks of the screens and managers that have not
// joined the game yet: the introductions of the daily challenge and the PvP
// challenge, the seasonal battle pass and its join popup, the gold fly-in of
// the win screen, the journey rewards, the level-challenge popups, the
// suggested event's join popups, the pack manager's offer bookkeeping, the
// win screen and the booster packs offered after a loss. Each piece sets its
// links when it comes in; the sequence skips a step whose links are unset
// (its feature is not in the game), so the rest of the sequence still runs.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "shop/PackType.h"

class ShowPopupLinks {
public:
    ShowPopupLinks() = delete;

    // --- Daily challenge: its introduction state (0 not introduced, 1 the
    // unlock popup was shown, 2 its tutorial was shown) and the unlock popup,
    // opened without a close action. The step runs only with the state links.
    static inline std::function<int()> dailyChallengeStatus;
    static inline std::function<void(int status)> setDailyChallengeStatus;
    static inline std::function<void()> showDailyChallengeUnlock;

    // --- PvP challenge: how often the player has started a challenge search
    // (0 until the first), the planning of the day's notifications, and the
    // unlock popup, opened without a close action. The step runs only with
    // the count link.
    static inline std::function<int()> pvpChallengeCountPlayTutorial;
    static inline std::function<void()> pvpChallengeSetUpNotify;
    static inline std::function<void()> showPVPChallengeModeUnlock;

    // --- Seasons and the battle pass. Unset tests answer false, an unset
    // start time 0.
    static inline std::function<bool()> isHalloweenTime;
    static inline std::function<bool()> isNoelTime;
    static inline std::function<bool(int eventId)> isEventPlayed;
    static inline std::function<bool()> battlePassCanActiveImmediate;
    static inline std::function<bool()> battlePassCanActive;
    static inline std::function<std::int64_t()> battlePassTimeActive;
    static inline std::function<void()> battlePassActive;
    static inline std::function<void()> battlePassClose;
    // Opens the seasonal join popup; onClose runs when it closes.
    static inline std::function<void(std::function<void()> onClose)> showPopupJoinBattlePass;

    // --- The gold won on the last win screen flies into the menu's counters,
    // then onDone runs. Unset: nothing to fly, the sequence goes on.
    static inline std::function<void(std::function<void()> onDone)> visualFlyGold;

    // --- Journey: it runs and has rewards to claim; the journey page's
    // one-shot action, run once it has shown and granted them.
    static inline std::function<bool()> journeyHasRewardToClaim;
    static inline std::function<void(std::function<void()> action)> journeySetOnShowAction;

    // --- Level challenge: the notice on the menu (no close action; the
    // sequence ends with it) and the gift popup of a won challenge (opened
    // and set up; onClose runs when it closes). Without the gift popup the
    // win sequence goes straight to the win screen.
    static inline std::function<void()> showNotificationLevelChallenge;
    static inline std::function<void(std::function<void()> onClose)> showReceiveGiftLevelChallenge;

    // --- Suggested event: whether some active event has join popups to
    // show, and showing them one after another, then onDone.
    static inline std::function<bool()> hasPopupSuggestedEvent;
    static inline std::function<void(std::function<void()> onDone)> showPopupSuggestedEvent;

    // --- The pack manager's offer bookkeeping beyond ActivePack and
    // ShowPopupPromo: start one pack's window, whether an offer is live, its
    // purchases, whether offers wait to be shown, and showing the waiting
    // offers one at a time (onCloseAll runs once when none is left). Unset:
    // no offer is live, none was bought, none waits; showing runs onCloseAll
    // at once.
    static inline std::function<void(master::PackType type)> packActivePack;
    static inline std::function<bool(master::PackType type)> packIsActive;
    static inline std::function<int(master::PackType type)> packGetNumOfPurchase;
    static inline std::function<bool()> packHasWaitingPromo;
    static inline std::function<void(const std::string& where, std::function<void()> onCloseAll)> packShowPromo;

    // --- After a final loss: start the window of the pack of every booster
    // unlocked at the player's level of which the player owns none.
    static inline std::function<void()> activeBoosterPack;

    // --- The win screen, shown with its battle-pass visual 1 s later; it
    // does not continue the sequence.
    static inline std::function<void()> showWinScreen;

    // Forgets every link (tests).
    static void Clear() {
        dailyChallengeStatus = {};
        setDailyChallengeStatus = {};
        showDailyChallengeUnlock = {};
        pvpChallengeCountPlayTutorial = {};
        pvpChallengeSetUpNotify = {};
        showPVPChallengeModeUnlock = {};
        isHalloweenTime = {};
        isNoelTime = {};
        isEventPlayed = {};
        battlePassCanActiveImmediate = {};
        battlePassCanActive = {};
        battlePassTimeActive = {};
        battlePassActive = {};
        battlePassClose = {};
        showPopupJoinBattlePass = {};
        visualFlyGold = {};
        journeyHasRewardToClaim = {};
        journeySetOnShowAction = {};
        showNotificationLevelChallenge = {};
        showReceiveGiftLevelChallenge = {};
        hasPopupSuggestedEvent = {};
        showPopupSuggestedEvent = {};
        packActivePack = {};
        packIsActive = {};
        packGetNumOfPurchase = {};
        packHasWaitingPromo = {};
        packShowPromo = {};
        activeBoosterPack = {};
        showWinScreen = {};
    }
};
