#pragma once
// The battle pass's manager, a feature manager under the game manager: the
// one owner of the player's pass record ("data_battlepass.bpas",
// enciphered). It answers whether a pass runs, starts passes (binding a
// pass that starts in an open, switched-on and not yet played season to
// that season) and closes them, and adds the points of a won level. The
// pass runs from its start for the definition's duration while the gate
// level ("cf_level_active_battlepass", 0 or less: off) allows.
//
// Main thread only.

#include "flow/IManagerComposition.h"
#include <cstdint>

#include "engine/core/Component.h"
#include "events/SpecialEventType.h"
#include "meta/DB_BattlePass.h"
#include "meta/DataBattlePass.h"
#include "meta/EGiftBattlePass.h"

class BattlePassManager : public engine::Component, public IManagerComposition {
    COMPONENT(, BattlePassManager)
public:
    std::string GetName() override { return "BattlePassManager"; }
    static constexpr const char* kKeyCurrentEvent = "current_battle_pass_event";
    static constexpr const char* kKeyLastTimeActive = "last_time_active_battlepass";
    static constexpr const char* kKeyFirstGuideClickInfo = "is_first_guide_click_info_battlepass";
    static constexpr const char* FILE_BATTLEPASS = "data_battlepass.bpas";
    // Points counted for each physics rope pulled off the board.
    static inline int POINT_CLAIM = 5;
    // The progress before the latest AddProgress (the saved progress at load).
    static inline std::int32_t LastProgress = 0;

    // Rest days after a pass's duration before the next normal pass may start.
    std::int32_t dayLoopActiveBattlePass = 3;
    // The record of the current pass.
    DataBattlePass data;

    // The seasonal event of the current pass.
    SpecialEventType currentEvent() const;
    void currentEvent(SpecialEventType value);
    // Start of the most recent pass (Unix ms UTC; 0 when none was ever started).
    static std::int64_t lastTimeActiveBattlePass();
    static void lastTimeActiveBattlePass(std::int64_t value);

    // A copy of the definition with the season's duration during a seasonal pass.
    DB_BattlePass GetDBBattlePass() const;
    std::int32_t Progress() const { return data.progress; }
    std::int64_t TimeActive() const { return data.timeActive; }
    // The gate allows and now lies in [start, start + duration).
    bool IsActiveBattlePass() const;
    // Unless a pass runs: binds the season, stamps the start, saves, and
    // notifies active_battlepass.
    void ActiveBattlePass();
    // A new empty record replaces the current one (its progress and claims
    // are gone) and is saved.
    void CloseBattlePass();
    // A normal pass may start: none was ever started, or the gate allows, no
    // pass runs and the pass's days plus the rest days have passed since the
    // last start (UTC calendar dates).
    bool CanActiveBattlePass() const;
    // A seasonal pass may start: none was ever started, or the gate allows
    // and no pass runs.
    bool CanActiveBattlePassImmediate() const;
    // Adds a won level's points and saves.
    void AddProgress(std::int16_t points);
    // Unlocks the gift track (the premium track once its pack is bought) and saves.
    void UnLockGift(EGiftBattlePass track);
    bool IsUnLockGift(EGiftBattlePass track) const { return data.IsUnLockGift(track); }
    bool IsClaimGift(EGiftBattlePass track, std::int16_t index) const { return data.IsClaimGift(track, index); }
    // Marks the tier's gift claimed and saves; the caller grants it.
    void ClaimGift(EGiftBattlePass track, std::int16_t index);
    bool IsClaimBonusBank() const { return data.IsClaimBonusBank(); }
    // Marks the bonus bank claimed and saves; the caller grants it.
    void ClaimBonusBank();
    // The premium promotion shown (state 0 the first, any other the second).
    bool IsShowPremium(std::uint8_t state) const { return data.IsShowPremium(state); }
    void SetShowPremium(std::uint8_t state);
    // The pass screen's first-time guide was shown.
    static bool IsVisualFirstInfo();
    static void SetVisualFirstInfo();
    // Some reached tier has a free gift, or (premium bought) a premium gift,
    // waiting to be claimed.
    bool HasNoti() const;

protected:
    void Awake() override;

private:
    bool GateOpen() const;
    // The running pass's duration in seconds (the season's for a seasonal pass).
    std::int64_t DurationSeconds() const;
    void Save() const;
};

// The battle pass's manager of the game manager, or null.
BattlePassManager* TheBattlePassManager();
