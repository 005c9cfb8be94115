/*
 * Keeps balances and level counters in PlayerPrefsBase under keys built from a prefix and a name.
 * The enum forms turn their type into a name first, and every balance path ends in ReadRes or
 * ApplyAdd, including a delayed add once its wait is over. The common level counter also has a
 * copy in lvCommon, which SetLevel updates together with the store.
 */
#include "sdk/GameRes.h"

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/text/Utf.h"
#include "sdk/MainThreadDispatcher.h"
#include "sdk/PlayerPrefsBase.h"

namespace zentrik::sdk {

namespace {

// The name is appended as given, with no "_0" suffix, so a caller of the string overloads reaches
// an enum's balance only by passing the full ResName text.
std::string BalanceKey(std::string_view name) { return std::string(GameRes::kPrefixRes).append(name); }

std::string TrackKey(std::string_view name) { return std::string(GameRes::kPrefixLevel).append(name); }

} // namespace

std::string GameRes::ResName(RES_type type) {
    return engine::ToLowerInvariant(engine::EnumToString(type)) + kSuffixRes;
}

std::string GameRes::LevelName(Level_type type) { return engine::ToLowerInvariant(engine::EnumToString(type)); }

int GameRes::ReadRes(const std::string& key, int defaultValue) {
    const int stored = PlayerPrefsBase::Instance().getInt(key, kUnsetMarker);
    if (stored != kUnsetMarker) return stored;
    if (defaultValue == 0) return 0;
    PlayerPrefsBase::Instance().setInt(key, defaultValue);
    return defaultValue;
}

int GameRes::GetRes(RES_type type, int df) { return ReadRes(BalanceKey(ResName(type)), df); }

int GameRes::getRes(RES_type type, int df) { return GetRes(type, df); }

int GameRes::getRes(std::string_view nameRes, int defaultva) { return ReadRes(BalanceKey(nameRes), defaultva); }

// With 5 stored, adding -3 reports (5, 2), stores 2 and returns true; adding -8 reports (5, -3),
// stores 0 and returns false. An uncovered cost still empties the balance, so callers that must
// keep it ask isAddRes first.
bool GameRes::ApplyAdd(const std::string& key, int value, int defaultValue, const AddResCallback& cbAddRes) {
    const int oldValue = ReadRes(key, defaultValue);
    // A sum of two balances stays a 32-bit balance instead of wrapping.
    const int newValue = engine::SaturatingAdd(oldValue, value);
    // The store still holds the old balance here and newValue is already fixed, so a change the
    // callback makes to this same key is overwritten by the setInt below.
    if (cbAddRes) cbAddRes(oldValue, newValue);
    // The negation is done in 64 bits because the lowest int has no positive counterpart in 32
    // bits.
    const bool covered = static_cast<std::int64_t>(oldValue) >= -static_cast<std::int64_t>(value);
    PlayerPrefsBase::Instance().setInt(key, covered ? newValue : 0);
    return covered;
}

// Key and callback are taken by value so that the coroutine owns them after the caller has
// returned. The balance is read only after the wait: 10 stored, +5 delayed and 4 spent meanwhile
// gives 11.
engine::Routine GameRes::DelayedAdd(std::string key, int value, int defaultValue, float delayTime,
                                   AddResCallback cbAddRes) {
    co_await engine::WaitForSeconds(delayTime);
    ApplyAdd(key, value, defaultValue, cbAddRes);
}

bool GameRes::QueueDelayedAdd(std::string key, int value, int defaultValue, float delayTime,
                              AddResCallback cbAddRes) {
    MainThreadDispatcher* queue = nullptr;
    try {
        queue = &MainThreadDispatcher::Instance();
    } catch (const std::exception& e) {
        // A grant must not be lost for want of a queue: add it now instead.
        engine::Log::Error("GameRes: cannot delay the add to \"" + key + "\" (" + e.what() + "); adding at once");
        return ApplyAdd(key, value, defaultValue, cbAddRes);
    }
    // The moves come only after the queue was obtained, so the fallback above still has its key
    // and callback intact.
    queue->Enqueue(DelayedAdd(std::move(key), value, defaultValue, delayTime, std::move(cbAddRes)));
    return true;
}

bool GameRes::AddRes(RES_type type, int value, std::string_view desUpdate, int defaultva, bool isLog,
                     float delayTime, AddResCallback cbAddRes) {
    return AddRes(ResName(type), value, defaultva, desUpdate, isLog, delayTime, std::move(cbAddRes));
}

bool GameRes::AddRes(std::string_view nameRes, int value, int defaultva, std::string_view desUpdate, bool isLog,
                     float delayTime, AddResCallback cbAddRes) {
    std::string key = BalanceKey(nameRes);
    if (delayTime > 0.0f) return QueueDelayedAdd(std::move(key), value, defaultva, delayTime, std::move(cbAddRes));
    return ApplyAdd(key, value, defaultva, cbAddRes);
}

bool GameRes::isAddRes(RES_type type, int value) { return isAddRes(ResName(type), value); }

bool GameRes::isAddRes(std::string_view nameRes, int value) {
    // The default of 0 stores nothing, so this check leaves a missing balance missing.
    return static_cast<std::int64_t>(getRes(nameRes, 0)) >= -static_cast<std::int64_t>(value);
}

int GameRes::LevelCommon() {
    if (lvCommon < 0) lvCommon = PlayerPrefsBase::Instance().getInt(kKeyLevelCommon, kDefaultLevel);
    return lvCommon;
}

int GameRes::GetLevel(Level_type type) {
    if (type == Level_type::Common) return LevelCommon();
    return GetLevel(LevelName(type));
}

int GameRes::GetLevel(std::string_view nameLevel) {
    if (nameLevel.empty()) return LevelCommon();
    return PlayerPrefsBase::Instance().getInt(TrackKey(nameLevel), kDefaultLevel);
}

void GameRes::SetLevel(Level_type type, int value) {
    // Common must go through the empty name: its LevelName, "common", would lead to a separate
    // track key that LevelCommon does not read.
    if (type == Level_type::Common) {
        SetLevel(std::string_view{}, value);
        return;
    }
    SetLevel(LevelName(type), value);
}

void GameRes::SetLevel(std::string_view nameLevel, int value) {
    if (nameLevel.empty()) {
        lvCommon = value;
        PlayerPrefsBase::Instance().setInt(kKeyLevelCommon, value);
        return;
    }
    // A track must not be named "cm": its key would equal kKeyLevelCommon and this write would
    // bypass lvCommon.
    PlayerPrefsBase::Instance().setInt(TrackKey(nameLevel), value);
}

void GameRes::IncreaseLevel(Level_type type) {
    SetLevel(Level_type::Common, LevelCommon() + 1);
    if (type != Level_type::Common) SetLevel(type, GetLevel(type) + 1);
}

void GameRes::IncreaseLevel(std::string_view nameLevel) {
    SetLevel(Level_type::Common, LevelCommon() + 1);
    if (!nameLevel.empty()) SetLevel(nameLevel, GetLevel(nameLevel) + 1);
}

void GameRes::transLevelOld2New() {
    const int oldLevel = PlayerPrefsBase::Instance().getInt(kKeyLevelOld, kDefaultLevel);
    // The strict comparison makes a repeated run harmless: an old level of 12 raises a normal
    // track of 1 to 12, and the next run finds them equal.
    if (oldLevel > GetLevel(Level_type::Normal)) SetLevel(Level_type::Normal, oldLevel);
}

} // namespace zentrik::sdk
