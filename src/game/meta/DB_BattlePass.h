#pragma once
// The battle-pass definition: the tiers in order (a tier's index is its
// position), how long one pass runs and the contents of the bonus bank behind
// the last tier. It arrives as the remote document "cf_battle_pass" and is
// kept in the file "battle_pass_config.cgh". A new definition has no tiers,
// duration 0 and no bonus bank (the lists are absent, written as null).

#include <cstdint>
#include <optional>
#include <vector>

#include "core/DataResource.h"
#include "core/JsonFields.h"
#include "meta/DB_GiftBattlePass.h"

class DB_BattlePass {
public:
    std::optional<std::vector<DB_GiftBattlePass>> db_Gift;
    std::int64_t timeActive = 0; // seconds
    std::optional<std::vector<DataResource>> gift_bonus_bank;

    // A copy (seasonal passes) can change its duration without touching the source.

    std::int64_t TimeActive() const { return timeActive; }
    void TimeActive(std::int64_t value) { timeActive = value; }
    // The tiers, or none.
    const std::vector<DB_GiftBattlePass>& Db_Gift() const { return db_Gift ? *db_Gift : kNoTiers; }
    // The bonus bank, or none.
    const std::vector<DataResource>& GiftBonusBank() const { return gift_bonus_bank ? *gift_bonus_bank : kNoLines; }

private:
    static inline const std::vector<DB_GiftBattlePass> kNoTiers{};
    static inline const std::vector<DataResource> kNoLines{};
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DB_BattlePass& pass) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "db_Gift", pass.db_Gift);
    JsonFields::Write(j, "timeActive", pass.timeActive);
    JsonFields::Write(j, "gift_bonus_bank", pass.gift_bonus_bank);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DB_BattlePass& pass) {
    JsonFields::ExpectObject(j, "DB_BattlePass");
    JsonFields::Read(j, "db_Gift", pass.db_Gift);
    JsonFields::Read(j, "timeActive", pass.timeActive);
    JsonFields::Read(j, "gift_bonus_bank", pass.gift_bonus_bank);
}
