/*
 * Holds the tuning values of one remote document and converts them to and from JSON. The class is
 * plain data with no checks of its own. nlohmann's conversions find the two template functions by
 * argument-dependent lookup, so they must stay in the same namespace as the class. Both go through
 * JsonFields one member at a time with the same key texts on each side, so a new value needs a
 * field, a Write and a Read.
 */
#pragma once
// The game-tuning document (remote "cf_game_config", file "game_config.xxie").
// A new document holds nothing usable: an empty unlock text, zeros and absent
// lists, so every look-up of ConfigManager answers its built-in default until
// a remote document fills a value.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/JsonFields.h"

// The lists are optionals, so an absent list can be told from an empty one. The numbers carry no
// such mark: a zero may mean either that the document sent zero or that it sent nothing.
class DataGameConfig {
public:
    // "feature:level" pairs joined by ",".
    std::string levelUnlockFeature;
    std::int32_t countAdsRewardWin = 0;
    std::int32_t countAdsRewardLose = 0;
    std::int32_t countLevelNoBooster = 0;
    std::optional<std::vector<std::int32_t>> arrayReviveGold;
    std::int32_t countAdsRewardUnLockSlot = 0;
    // The JSON key repeats this spelling exactly; changing it in one of the two functions alone
    // would stop written documents from reading back.
    std::optional<std::vector<std::int32_t>> arrayCompeleteLevelGold;
    std::int32_t countAdsBonusTime = 0;
    float lowFPSThreshold = 0.0f;
    std::int32_t levelActiveAdsWinx2 = 0;
    std::int32_t timeFreeze = 0;
    // [seconds added by an ad, seconds added by a ticket]
    std::optional<std::vector<std::int32_t>> timeBonusLevel;
    // Nothing here checks the length of this list or of those after it, so a reader has to test
    // both that a list is present and that it is long enough before indexing it.
    std::optional<std::vector<std::int32_t>> unlockSlotByAds;
    std::optional<std::vector<std::int32_t>> unlockSlotByTicket;
    std::optional<std::vector<std::int32_t>> unlockSlotByGold;
    std::optional<std::vector<std::int32_t>> reviveTimeByAds;
    std::optional<std::vector<std::int32_t>> reviveByTicket;
    std::optional<std::vector<std::int32_t>> reviveTimeByTicket;
    std::optional<std::vector<std::int32_t>> reviveByGold;
    std::optional<std::vector<std::int32_t>> reviveTimeByGold;
    std::optional<std::vector<std::int32_t>> buyBoosterByAds;
    std::optional<std::vector<std::int32_t>> buyBoosterByTicket;
    std::optional<std::vector<std::int32_t>> buyBoosterByGold;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataGameConfig& c) {
    // Assigning an empty object drops whatever j held before. The template serves both
    // nlohmann::json and ordered_json; only the latter keeps the order of the writes below.
    j = BasicJsonType::object();
    JsonFields::Write(j, "levelUnlockFeature", c.levelUnlockFeature);
    JsonFields::Write(j, "countAdsRewardWin", c.countAdsRewardWin);
    JsonFields::Write(j, "countAdsRewardLose", c.countAdsRewardLose);
    JsonFields::Write(j, "countLevelNoBooster", c.countLevelNoBooster);
    JsonFields::Write(j, "arrayReviveGold", c.arrayReviveGold);
    JsonFields::Write(j, "countAdsRewardUnLockSlot", c.countAdsRewardUnLockSlot);
    JsonFields::Write(j, "arrayCompeleteLevelGold", c.arrayCompeleteLevelGold);
    JsonFields::Write(j, "countAdsBonusTime", c.countAdsBonusTime);
    JsonFields::Write(j, "lowFPSThreshold", c.lowFPSThreshold);
    JsonFields::Write(j, "levelActiveAdsWinx2", c.levelActiveAdsWinx2);
    JsonFields::Write(j, "timeFreeze", c.timeFreeze);
    JsonFields::Write(j, "timeBonusLevel", c.timeBonusLevel);
    JsonFields::Write(j, "unlockSlotByAds", c.unlockSlotByAds);
    JsonFields::Write(j, "unlockSlotByTicket", c.unlockSlotByTicket);
    JsonFields::Write(j, "unlockSlotByGold", c.unlockSlotByGold);
    JsonFields::Write(j, "reviveTimeByAds", c.reviveTimeByAds);
    JsonFields::Write(j, "reviveByTicket", c.reviveByTicket);
    JsonFields::Write(j, "reviveTimeByTicket", c.reviveTimeByTicket);
    JsonFields::Write(j, "reviveByGold", c.reviveByGold);
    JsonFields::Write(j, "reviveTimeByGold", c.reviveTimeByGold);
    JsonFields::Write(j, "buyBoosterByAds", c.buyBoosterByAds);
    JsonFields::Write(j, "buyBoosterByTicket", c.buyBoosterByTicket);
    JsonFields::Write(j, "buyBoosterByGold", c.buyBoosterByGold);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataGameConfig& c) {
    // The shape check comes first because the reads below look fields up by key, which needs an
    // object.
    JsonFields::ExpectObject(j, "DataGameConfig");
    // The reads fill the object passed in, which get<DataGameConfig>() has just built with the
    // defaults above.
    JsonFields::Read(j, "levelUnlockFeature", c.levelUnlockFeature);
    JsonFields::Read(j, "countAdsRewardWin", c.countAdsRewardWin);
    JsonFields::Read(j, "countAdsRewardLose", c.countAdsRewardLose);
    JsonFields::Read(j, "countLevelNoBooster", c.countLevelNoBooster);
    JsonFields::Read(j, "arrayReviveGold", c.arrayReviveGold);
    JsonFields::Read(j, "countAdsRewardUnLockSlot", c.countAdsRewardUnLockSlot);
    JsonFields::Read(j, "arrayCompeleteLevelGold", c.arrayCompeleteLevelGold);
    JsonFields::Read(j, "countAdsBonusTime", c.countAdsBonusTime);
    JsonFields::Read(j, "lowFPSThreshold", c.lowFPSThreshold);
    JsonFields::Read(j, "levelActiveAdsWinx2", c.levelActiveAdsWinx2);
    JsonFields::Read(j, "timeFreeze", c.timeFreeze);
    JsonFields::Read(j, "timeBonusLevel", c.timeBonusLevel);
    JsonFields::Read(j, "unlockSlotByAds", c.unlockSlotByAds);
    JsonFields::Read(j, "unlockSlotByTicket", c.unlockSlotByTicket);
    JsonFields::Read(j, "unlockSlotByGold", c.unlockSlotByGold);
    JsonFields::Read(j, "reviveTimeByAds", c.reviveTimeByAds);
    JsonFields::Read(j, "reviveByTicket", c.reviveByTicket);
    JsonFields::Read(j, "reviveTimeByTicket", c.reviveTimeByTicket);
    JsonFields::Read(j, "reviveByGold", c.reviveByGold);
    JsonFields::Read(j, "reviveTimeByGold", c.reviveTimeByGold);
    JsonFields::Read(j, "buyBoosterByAds", c.buyBoosterByAds);
    JsonFields::Read(j, "buyBoosterByTicket", c.buyBoosterByTicket);
    JsonFields::Read(j, "buyBoosterByGold", c.buyBoosterByGold);
}
