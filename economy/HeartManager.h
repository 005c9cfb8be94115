#pragma once
// The player's hearts: the switch that turns them on, the cap and the end of
// an unlimited-hearts period. The balance itself is the resource `Heart`,
// read with MAX_HEART as its default, so a new player starts with a full set.
//
// Preferences:
//   "cf_enable_heart"     int, default 0: hearts are on when above 0 (remote)
//   "max_heart_in_game"   int, default 5: the cap and the balance of a new player
//   "infinity_end_time"   decimal text of infinityEndTime, default "0"
//
// Main thread only.

#include <cstdint>

#include "core/Singleton.h"

class HeartManager : public Singleton<HeartManager> {
    COMPONENT(, HeartManager)
public:
    static constexpr const char* kKeyEnableHeart = "cf_enable_heart";
    static constexpr const char* kKeyMaxHeart = "max_heart_in_game";
    static constexpr const char* kKeyInfinityEndTime = "infinity_end_time";
    static constexpr int kDefaultMaxHeart = 5;

    // Unix ms at which unlimited hearts end; in the past when none run.
    static inline std::int64_t infinityEndTime = 0;

    static bool IsActiveHeart();
    static int CF_EnableHeart();
    static void CF_EnableHeart(int value);
    static int MAX_HEART();
    static void MAX_HEART(int value);
    static std::int64_t InfinityEndTime();
    // Stores the end and writes it as decimal text to its preference.
    static void InfinityEndTime(std::int64_t value);
};
