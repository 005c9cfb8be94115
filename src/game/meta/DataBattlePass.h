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

    // The track's entry is unlocked (false without one).
    bool IsUnLockGift(EGiftBattlePass track) const {
        if (!dataGift) return false;
        for (const DataGiftBattlePass& entry : *dataGift)
            if (entry.type == track) return entry.isUnlock;
        return false;
    }
    // Unlocks the track's entry, adding it when the track has none.
    void UnLockGift(EGiftBattlePass track) {
        if (!dataGift) dataGift.emplace();
        for (DataGiftBattlePass& entry : *dataGift)
            if (entry.type == track) {
                entry.isUnlock = true;
                return;
            }
        DataGiftBattlePass entry;
        entry.type = track;
        entry.isUnlock = true;
        dataGift->push_back(entry);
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
