#pragma once
// One tier of the battle pass: the cumulative points at which it is reached
// and the gifts of its free and premium tracks.

#include <cstdint>

#include "core/JsonFields.h"
#include "meta/DB_GroupGift.h"
#include "meta/EGiftBattlePass.h"

class DB_GiftBattlePass {
public:
    std::int16_t require = 0;
    DB_GroupGift freeGifts;
    DB_GroupGift premiumGifts;

    // The premium gift for Premium, the free gift for any other track.
    const DB_GroupGift& GetGroupGift(EGiftBattlePass type) const {
        return type == EGiftBattlePass::Premium ? premiumGifts : freeGifts;
    }
    std::int16_t Require() const { return require; }
    const DB_GroupGift& FreeGifts() const { return freeGifts; }
    const DB_GroupGift& PremiumGifts() const { return premiumGifts; }
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DB_GiftBattlePass& tier) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "require", tier.require);
    JsonFields::Write(j, "freeGifts", tier.freeGifts);
    JsonFields::Write(j, "premiumGifts", tier.premiumGifts);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DB_GiftBattlePass& tier) {
    JsonFields::ExpectObject(j, "DB_GiftBattlePass");
    JsonFields::Read(j, "require", tier.require);
    JsonFields::Read(j, "freeGifts", tier.freeGifts);
    JsonFields::Read(j, "premiumGifts", tier.premiumGifts);
}
