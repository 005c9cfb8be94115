#pragma once
// The player's hearts: the switch that turns them on, the cap and the end of
// an unlimited-hearts period. The balance itself is the resource `Heart`,
// read with MAX_HEART as its default, so a new player starts with a full set.
//
// A classic level costs a heart while hearts are on and no unlimited period
// runs; hearts come back one per recovery interval up to the cap, also for
// the time the game was closed.
//
// Preferences:
//   "cf_enable_heart"     int, default 0: hearts are on when above 0 (remote)
//   "cf_gold_buy_heart"   int, default 60: the gold price of a heart (remote)
//   "max_heart_in_game"   int, default 5: the cap and the balance of a new player
//   "infinity_end_time"   decimal text of infinityEndTime, default "0"
//   "cf_recover_time_heart" int, default 1500: seconds per refilled heart (remote)
//   "last_heart_time_long" decimal text of lastTimeAddHeart, default "0"
//
// Main thread only.

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "economy/DataHeartReceive.h"
#include "engine/event/Event.h"
#include "engine/event/Reactive.h"

class HeartManager : public Singleton<HeartManager> {
    COMPONENT(, HeartManager)
public:
    static constexpr const char* kKeyEnableHeart = "cf_enable_heart";
    static constexpr const char* kKeyMaxHeart = "max_heart_in_game";
    static constexpr const char* kKeyInfinityEndTime = "infinity_end_time";
    static constexpr int kDefaultMaxHeart = 5;
    static constexpr const char* kKeyRecoverTimeHeart = "cf_recover_time_heart";
    static constexpr const char* kKeyLastTimeAddHeart = "last_heart_time_long";
    static constexpr int kDefaultRecoverTimeHeart = 1500;
    static constexpr const char* kKeyFull = "full";
    static constexpr const char* kKeyGoldBuyHeart = "cf_gold_buy_heart";
    static constexpr int kDefaultGoldBuyHeart = 60;
    // The resource the game server is asked for once logged in: hearts.
    static constexpr int kHeartResourceId = 2;

    // Unix ms at which unlimited hearts end; in the past when none run.
    static inline std::int64_t infinityEndTime = 0;
    // Unix ms at which the running refill interval started; 0: none runs.
    static inline std::int64_t lastTimeAddHeart = 0;

    // Raised with true when a heart sent by another player has arrived.
    static inline engine::Event<bool> OnReceiveHeartDone;

    // Hearts other players sent; the heart counter shows how many sent them.
    engine::Reactive<DataHeartReceive> HeartReceive;
    // The creation-time listeners are registered once.
    bool hasRegisterEvent = false;
    // The game-server login listener.
    engine::EventToken subLogGame = engine::kNoEventToken;

    static bool IsActiveHeart();
    static int CF_EnableHeart();
    static void CF_EnableHeart(int value);
    static int MAX_HEART();
    static void MAX_HEART(int value);
    static std::int64_t InfinityEndTime();
    // Stores the end and writes it as decimal text to its preference.
    static void InfinityEndTime(std::int64_t value);
    static int CF_RecoverTimeHeart();
    static void CF_RecoverTimeHeart(int value);
    static std::int64_t LastTimeAddHeart();
    // Stores the refill clock and writes it as decimal text to its preference.
    static void LastTimeAddHeart(std::int64_t value);
    static int CF_GoldBuyHeart();
    static void CF_GoldBuyHeart(int value);

    // timeCurrent plus the given seconds, minutes, hours and days, in ms.
    static std::int64_t AddTime(std::int64_t timeCurrent, int secon, int mini, int hour, int day);
    // A stored time: its decimal text, 0 (with a log line) when it is not one.
    static std::int64_t ParseStoredTime(const std::string& key, const std::string& text);

    // The heart counter's countdown: the unlimited time left ("4m:7s",
    // "2h:30m"), the localised "full" at the cap, else the time to the next
    // heart ("24:59", "01:05:09"); "00:00" when that heart is due.
    std::string GetTimeRemaningText() const;

    // Hearts for the time the game was closed: one per whole interval since
    // the refill clock, up to the cap.
    void RefillClosedTime();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Keeps the refill clock in step with every change of the balance.
    void OnAddHeart(int oldValue, int newValue, bool hasAnimation);
    static std::int64_t Now();
    // Asks the game server for the hearts it holds for the player.
    static void RequestHeartResource();

    engine::EventToken subReceiveHeart_ = engine::kNoEventToken;
    engine::EventToken subAddHeart_ = engine::kNoEventToken;
};
