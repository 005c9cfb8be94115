#pragma once
// The player's record of one scheduled event: progress, what was collected
// today, claimed gifts per tier, packs bought and a guild-boss tally. The
// tier map is rebuilt after every load (Init), never read from a file.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/JsonFields.h"
#include "events/DataEventGiftUser.h"
#include "events/DataEventGuildBoss.h"
#include "events/DataEventPack.h"
#include "events/EEventGiftName.h"
#include "shop/PackType.h"

class DataEventUser {
public:
    std::string id;
    std::int16_t idCollection = 0;
    bool unlockVip = false;
    std::int32_t progress = 0;
    std::uint8_t hasView = 0;
    // Progress collected today.
    std::int16_t collectDaily = 0;
    // Unix ms of the last rewarded ad watched for the event.
    std::int64_t lastTimeWatchAds = 0;
    std::optional<std::vector<DataEventPack>> purchaseEvent;
    std::optional<std::vector<DataEventGiftUser>> giftState;
    std::optional<DataEventGuildBoss> guildBoss;

    // Tier → index into `giftState`; set by Init.
    std::map<EEventGiftName, std::size_t> dicGiftState;

    void Init();
    bool IsClaim(EEventGiftName tier, std::int16_t index) const;
    int GetAmountUsed(EEventGiftName tier, std::int16_t index) const;
    // Creates the tier's record and the gift's state when missing.
    void SetDefaultGift(EEventGiftName tier, std::int16_t index);
    void SetGiftState(EEventGiftName tier, std::int16_t index, std::uint8_t value);
    void SetAmountUsed(EEventGiftName tier, std::int16_t index, int value, bool add);
    int GetCountAttackGuildBossDaily(std::int16_t boss) const;
    void SetCountAttackGuildBossDaily(std::int16_t boss, int value, bool add);
    int GetDameAttackBossGuild() const;
    void SetDameAttackBossGuild(int value, bool add);
    std::int16_t GetPurchasePackEvent(master::PackType type) const;
    void SetPurchasePackEvent(master::PackType type, std::int16_t count, bool add);

private:
    const DataEventGiftUser* Tier(EEventGiftName tier) const;
    StateGiftEvent& State(EEventGiftName tier, std::int16_t index);
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataEventUser& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "id", d.id);
    JsonFields::Write(j, "idCollection", d.idCollection);
    JsonFields::Write(j, "unlockVip", d.unlockVip);
    JsonFields::Write(j, "progress", d.progress);
    JsonFields::Write(j, "hasView", d.hasView);
    JsonFields::Write(j, "collectDaily", d.collectDaily);
    JsonFields::Write(j, "lastTimeWatchAds", d.lastTimeWatchAds);
    JsonFields::Write(j, "purchaseEvent", d.purchaseEvent);
    JsonFields::Write(j, "giftState", d.giftState);
    JsonFields::Write(j, "guildBoss", d.guildBoss);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataEventUser& d) {
    JsonFields::ExpectObject(j, "DataEventUser");
    JsonFields::Read(j, "id", d.id);
    JsonFields::Read(j, "idCollection", d.idCollection);
    JsonFields::Read(j, "unlockVip", d.unlockVip);
    JsonFields::Read(j, "progress", d.progress);
    JsonFields::Read(j, "hasView", d.hasView);
    JsonFields::Read(j, "collectDaily", d.collectDaily);
    JsonFields::Read(j, "lastTimeWatchAds", d.lastTimeWatchAds);
    JsonFields::Read(j, "purchaseEvent", d.purchaseEvent);
    JsonFields::Read(j, "giftState", d.giftState);
    JsonFields::Read(j, "guildBoss", d.guildBoss);
}
