#pragma once
// The player's resource balances and level counters, kept straight in the
// preference store (through PlayerPrefsBase, keys unchanged). Nothing is
// cached in memory except the common level counter: every read goes to the
// store and every add is written at once, so a grant survives the game being
// killed right after it.
//
// Keys:
//   "game_res_" + lower-case RES_type name + "_0"   balance of that kind
//   "game_res_lv_cm"                                  common level counter (default 1)
//   "game_res_lv_" + lower-case Level_type name       counter of that track (default 1)
//   "game_res_level"                                  level counter of the old layout
//
// Main thread only; a delayed add waits on the main-thread action queue.

#include <functional>
#include <string>
#include <string_view>

#include "core/RES_type.h"
#include "engine/loop/Routine.h"
#include "sdk/Level_type.h"

namespace zentrik::sdk {

class GameRes {
public:
    GameRes() = delete;

    // Called with (balance before, balance before + value) just before an add
    // is written; the second number is not clamped at 0.
    using AddResCallback = std::function<void(int oldValue, int newValue)>;

    static constexpr const char* kPrefixRes = "game_res_";
    static constexpr const char* kSuffixRes = "_0";
    static constexpr const char* kKeyLevelCommon = "game_res_lv_cm";
    static constexpr const char* kPrefixLevel = "game_res_lv_";
    static constexpr const char* kKeyLevelOld = "game_res_level";
    // Read as the default of a balance to tell a missing value from a stored
    // one; a balance stored as exactly this number therefore reads as missing.
    static constexpr int kUnsetMarker = -100000234;
    static constexpr int kDefaultLevel = 1;

    // The cached common level counter; -1 until first read.
    static inline int lvCommon = -1;

    // The balance of a kind. When nothing is stored, a non-zero default is
    // stored and returned (so a later read with another default finds it);
    // a default of 0 is returned without storing.
    static int GetRes(RES_type type, int df);
    static int getRes(RES_type type, int df);
    // The balance under "game_res_" + nameRes.
    static int getRes(std::string_view nameRes, int defaultva);

    // Adds value to a balance and returns whether the balance covered it
    // (old >= -value); an add that would go below 0 stores 0. With delayTime
    // > 0 the add happens after that many seconds of game time, on the
    // main-thread action queue, and the call returns true at once.
    // desUpdate and isLog are for the callers' own logging.
    static bool AddRes(RES_type type, int value, std::string_view desUpdate = "", int defaultva = 0,
                       bool isLog = true, float delayTime = 0.0f, AddResCallback cbAddRes = nullptr);
    static bool AddRes(std::string_view nameRes, int value, int defaultva = 0, std::string_view desUpdate = "",
                       bool isLog = true, float delayTime = 0.0f, AddResCallback cbAddRes = nullptr);

    // Whether a cost of -value can be paid from the balance (default 0).
    static bool isAddRes(RES_type type, int value);
    static bool isAddRes(std::string_view nameRes, int value);

    // The common level counter, read once from "game_res_lv_cm" and cached.
    static int LevelCommon();

    // `Common` or an empty name: the common counter; else the track counter.
    static int GetLevel(Level_type type);
    static int GetLevel(std::string_view nameLevel);
    static void SetLevel(Level_type type, int value);
    static void SetLevel(std::string_view nameLevel, int value);
    // The common counter + 1, then (for a track) the track counter + 1.
    static void IncreaseLevel(Level_type type);
    static void IncreaseLevel(std::string_view nameLevel);

    // Moves the level of the old layout onto the normal track when it is
    // higher there; run once at start-up.
    static void transLevelOld2New();

    // The balance name of a kind: lower-case member name + "_0".
    static std::string ResName(RES_type type);
    // The track name of a level type: lower-case member name.
    static std::string LevelName(Level_type type);

private:
    static int ReadRes(const std::string& key, int defaultValue);
    static bool ApplyAdd(const std::string& key, int value, int defaultValue, const AddResCallback& cbAddRes);
    // Waits delayTime seconds of game time, then adds.
    static engine::Routine DelayedAdd(std::string key, int value, int defaultValue, float delayTime,
                                      AddResCallback cbAddRes);
    static bool QueueDelayedAdd(std::string key, int value, int defaultValue, float delayTime,
                                AddResCallback cbAddRes);
};

} // namespace zentrik::sdk
