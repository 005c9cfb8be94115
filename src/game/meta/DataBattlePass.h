#pragma once
// The player's record of the current battle pass, kept in the enciphered file
// "data_battlepass.bpas": when the pass started, the points gathered, the
// per-track state (absent until a first claim or unlock), the bonus bank and
// the two premium promotions shown. A new record is all zero, false or absent.
//
// Its JSON carries, after the fields, the read-only members "Progress" and
// "TimeActive" (copies of progress and timeActive); reading ignores them.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/JsonFields.h"
#include "engine/core/Saturating.h"
#include "meta/DataGiftBattlePass.h"

class DataBattlePass {
public:
    std::int64_t timeActive = 0; // start of the pass, Unix ms UTC; 0 before any pass
    std::int32_t progress = 0;   // points of the current pass
    std::optional<std::vector<DataGiftBattlePass>> dataGift;
    bool isClaimBonusBank = false;
    bool isShowPremium1 = false;
    bool isShowPremium2 = false;

    std::int32_t Progress() const { return progress; }
    std::int64_t TimeActive() const { return timeActive; }

    // The track's tier was claimed (false for a track or tier never touched).
    bool IsClaimGift(EGiftBattlePass track, std::int16_t index) const {
        const DataGiftBattlePass* entry = Entry(track);
        if (!entry || !entry->stateClaim) return false;
        for (const auto& pair : *entry->stateClaim)
            if (pair.Key == index) return pair.Value != 0;
        return false;
    }
    // The track's entry is unlocked (false without one).
    bool IsUnLockGift(EGiftBattlePass track) const {
        const DataGiftBattlePass* entry = Entry(track);
        return entry && entry->isUnlock;
    }
    // Marks the track's tier claimed; a track without an entry gets one
    // that is not unlocked (a later unlock flips that same entry).
    void ClaimGift(EGiftBattlePass track, std::int16_t index) {
        DataGiftBattlePass& entry = EntryOrNew(track, false);
        if (!entry.stateClaim) entry.stateClaim.emplace();
        for (auto& pair : *entry.stateClaim)
            if (pair.Key == index) {
                pair.Value = 1;
                return;
            }
        entry.stateClaim->push_back({1, index});
    }
    // Unlocks the track's entry, adding it when the track has none.
    void UnLockGift(EGiftBattlePass track) { EntryOrNew(track, true).isUnlock = true; }
    // The stored points may be any number; the sum stops at the ends of the range.
    void AddProgress(std::int16_t points) { progress = engine::SaturatingAdd(progress, std::int32_t{points}); }
    void ActiveBattlePass(std::int64_t time) { timeActive = time; }
    bool IsClaimBonusBank() const { return isClaimBonusBank; }
    void ClaimBonusBank() { isClaimBonusBank = true; }
    // State 0 is the first premium promotion, any other the second.
    bool IsShowPremium(std::uint8_t state) const { return state == 0 ? isShowPremium1 : isShowPremium2; }
    void SetShowPremium(std::uint8_t state) { (state == 0 ? isShowPremium1 : isShowPremium2) = true; }

private:
    // The first entry of the track, or null.
    const DataGiftBattlePass* Entry(EGiftBattlePass track) const {
        if (!dataGift) return nullptr;
        for (const DataGiftBattlePass& entry : *dataGift)
            if (entry.type == track) return &entry;
        return nullptr;
    }
    DataGiftBattlePass& EntryOrNew(EGiftBattlePass track, bool unlocked) {
        if (!dataGift) dataGift.emplace();
        for (DataGiftBattlePass& entry : *dataGift)
            if (entry.type == track) return entry;
        DataGiftBattlePass& entry = dataGift->emplace_back();
        entry.type = track;
        entry.isUnlock = unlocked;
        return entry;
    }
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataBattlePass& record) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "timeActive", record.timeActive);
    JsonFields::Write(j, "progress", record.progress);
    JsonFields::Write(j, "dataGift", record.dataGift);
    JsonFields::Write(j, "isClaimBonusBank", record.isClaimBonusBank);
    JsonFields::Write(j, "isShowPremium1", record.isShowPremium1);
    JsonFields::Write(j, "isShowPremium2", record.isShowPremium2);
    JsonFields::Write(j, "Progress", record.Progress());
    JsonFields::Write(j, "TimeActive", record.TimeActive());
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataBattlePass& record) {
    JsonFields::ExpectObject(j, "DataBattlePass");
    JsonFields::Read(j, "timeActive", record.timeActive);
    JsonFields::Read(j, "progress", record.progress);
    JsonFields::Read(j, "dataGift", record.dataGift);
    JsonFields::Read(j, "isClaimBonusBank", record.isClaimBonusBank);
    JsonFields::Read(j, "isShowPremium1", record.isShowPremium1);
    JsonFields::Read(j, "isShowPremium2", record.isShowPremium2);
}
