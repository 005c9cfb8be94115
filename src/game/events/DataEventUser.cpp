/*
 * Reads and updates the player's record of one event. Gift calls go through a tier map and then
 * the tier's own gift map, so Init must run after a load before any of them. Boss counts and pack
 * purchases are short lists scanned directly and need no Init. Reading something absent gives
 * false or 0 and creates nothing, while writing creates whatever is missing.
 */
#include "events/DataEventUser.h"

void DataEventUser::Init() {
    dicGiftState.clear();
    if (!giftState) return;
    for (std::size_t i = 0; i < giftState->size(); ++i) {
        DataEventGiftUser& tier = (*giftState)[i];
        // The first record of a tier wins; a repeated one is skipped before its own Init, so its
        // gifts are never looked up.
        if (dicGiftState.contains(tier.type)) continue;
        tier.Init();
        dicGiftState.emplace(tier.type, i);
    }
}

const DataEventGiftUser* DataEventUser::Tier(EEventGiftName tier) const {
    auto found = dicGiftState.find(tier);
    return found == dicGiftState.end() || !giftState ? nullptr : &(*giftState)[found->second];
}

// Only state 1 counts as claimed; a missing tier, a missing gift or another value gives false.
bool DataEventUser::IsClaim(EEventGiftName tier, std::int16_t index) const {
    const DataEventGiftUser* record = Tier(tier);
    const StateGiftEvent* gift = record ? record->Find(index) : nullptr;
    return gift && gift->state == 1;
}

int DataEventUser::GetAmountUsed(EEventGiftName tier, std::int16_t index) const {
    const DataEventGiftUser* record = Tier(tier);
    const StateGiftEvent* gift = record ? record->Find(index) : nullptr;
    return gift ? gift->amountUsed : 0;
}

// Gives the gift's state, creating the list, the tier and the gift as needed. Use the reference at
// once, as a later call that adds a gift or tier may move it.
StateGiftEvent& DataEventUser::State(EEventGiftName tier, std::int16_t index) {
    if (!giftState) giftState.emplace();
    auto found = dicGiftState.find(tier);
    if (found == dicGiftState.end()) {
        DataEventGiftUser record;
        record.type = tier;
        record.Init();
        giftState->push_back(std::move(record));
        // The position is taken after the push, so the first tier maps to 0 and the second to 1.
        found = dicGiftState.emplace(tier, giftState->size() - 1).first;
    }
    return (*giftState)[found->second].Get(index);
}

// Existing values stay untouched, because State only fills in what is missing.
void DataEventUser::SetDefaultGift(EEventGiftName tier, std::int16_t index) { State(tier, index); }

void DataEventUser::SetGiftState(EEventGiftName tier, std::int16_t index, std::uint8_t value) {
    State(tier, index).state = value;
}

// With add, 2 used and a value of 3 gives 5; without it the result is 3. A new gift counts from
// its default amount.
void DataEventUser::SetAmountUsed(EEventGiftName tier, std::int16_t index, int value, bool add) {
    StateGiftEvent& gift = State(tier, index);
    gift.amountUsed = add ? gift.amountUsed + value : value;
}

int DataEventUser::GetCountAttackGuildBossDaily(std::int16_t boss) const {
    if (!guildBoss || !guildBoss->countAttackBossDaily) return 0;
    for (const auto& pair : *guildBoss->countAttackBossDaily)
        if (pair.Key == boss) return pair.Value;
    return 0;
}

void DataEventUser::SetCountAttackGuildBossDaily(std::int16_t boss, int value, bool add) {
    if (!guildBoss) guildBoss.emplace();
    if (!guildBoss->countAttackBossDaily) guildBoss->countAttackBossDaily.emplace();
    for (auto& pair : *guildBoss->countAttackBossDaily) {
        if (pair.Key != boss) continue;
        pair.Value = add ? pair.Value + value : value;
        return;
    }
    // A boss without an entry starts at value whether or not add is set, as adding to nothing
    // gives the same number.
    KeyValue<std::int16_t, std::int32_t> pair;
    pair.Key = boss;
    pair.Value = value;
    guildBoss->countAttackBossDaily->push_back(pair);
}

int DataEventUser::GetDameAttackBossGuild() const { return guildBoss ? guildBoss->dameAttack : 0; }

void DataEventUser::SetDameAttackBossGuild(int value, bool add) {
    if (!guildBoss) guildBoss.emplace();
    guildBoss->dameAttack = add ? guildBoss->dameAttack + value : value;
}

std::int16_t DataEventUser::GetPurchasePackEvent(master::PackType type) const {
    if (!purchaseEvent) return 0;
    for (const DataEventPack& pack : *purchaseEvent)
        if (pack.type == type) return pack.purchase;
    return 0;
}

void DataEventUser::SetPurchasePackEvent(master::PackType type, std::int16_t count, bool add) {
    if (!purchaseEvent) purchaseEvent.emplace();
    for (DataEventPack& pack : *purchaseEvent) {
        if (pack.type != type) continue;
        // The sum is computed as int and then narrowed, so it has to stay within 16 bits to be
        // stored unchanged.
        pack.purchase = static_cast<std::int16_t>(add ? pack.purchase + count : count);
        return;
    }
    purchaseEvent->push_back(DataEventPack{.type = type, .purchase = count});
}
