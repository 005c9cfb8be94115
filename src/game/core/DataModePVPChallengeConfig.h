#pragma once
// The PvP-challenge document (remote "cf_pvp_challenge", file
// "pvp_challenge_mode_config.ttw"). A numeric field of 0 leaves its getter
// at the built-in value; a non-zero activeModePVP switches the mode off.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DataTimeFramePvPChallenge.h"
#include "core/JsonFields.h"

class DataModePVPChallengeConfig {
public:
    std::int32_t activeModePVP = 0;
    std::int32_t maxNumberOfPlaysPerDay = 0;
    std::int32_t maxWinPVPChallenge = 0;
    std::int32_t maxLosePVPChallenge = 0;
    std::int32_t ratioWinPVPChallenge = 0;
    std::int32_t levelWinFirstPVPChallenge = 0;
    // The mode's level order as CSV text.
    std::string cfLevelOrderPVPChallenge;
    std::optional<std::vector<DataTimeFramePvPChallenge>> timeNotiInDay;
    std::int32_t dayNoti1 = 0;
    std::int32_t dayNoti2 = 0;
    std::int32_t dayNoti3 = 0;
    std::int32_t timeReturnResult = 0;       // seconds
    std::int32_t timeShowPopupNotifyBot = 0; // seconds
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataModePVPChallengeConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "activeModePVP", c.activeModePVP);
    JsonFields::Write(j, "maxNumberOfPlaysPerDay", c.maxNumberOfPlaysPerDay);
    JsonFields::Write(j, "maxWinPVPChallenge", c.maxWinPVPChallenge);
    JsonFields::Write(j, "maxLosePVPChallenge", c.maxLosePVPChallenge);
    JsonFields::Write(j, "ratioWinPVPChallenge", c.ratioWinPVPChallenge);
    JsonFields::Write(j, "levelWinFirstPVPChallenge", c.levelWinFirstPVPChallenge);
    JsonFields::Write(j, "cfLevelOrderPVPChallenge", c.cfLevelOrderPVPChallenge);
    JsonFields::Write(j, "timeNotiInDay", c.timeNotiInDay);
    JsonFields::Write(j, "dayNoti1", c.dayNoti1);
    JsonFields::Write(j, "dayNoti2", c.dayNoti2);
    JsonFields::Write(j, "dayNoti3", c.dayNoti3);
    JsonFields::Write(j, "timeReturnResult", c.timeReturnResult);
    JsonFields::Write(j, "timeShowPopupNotifyBot", c.timeShowPopupNotifyBot);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataModePVPChallengeConfig& c) {
    JsonFields::ExpectObject(j, "DataModePVPChallengeConfig");
    JsonFields::Read(j, "activeModePVP", c.activeModePVP);
    JsonFields::Read(j, "maxNumberOfPlaysPerDay", c.maxNumberOfPlaysPerDay);
    JsonFields::Read(j, "maxWinPVPChallenge", c.maxWinPVPChallenge);
    JsonFields::Read(j, "maxLosePVPChallenge", c.maxLosePVPChallenge);
    JsonFields::Read(j, "ratioWinPVPChallenge", c.ratioWinPVPChallenge);
    JsonFields::Read(j, "levelWinFirstPVPChallenge", c.levelWinFirstPVPChallenge);
    JsonFields::Read(j, "cfLevelOrderPVPChallenge", c.cfLevelOrderPVPChallenge);
    JsonFields::Read(j, "timeNotiInDay", c.timeNotiInDay);
    JsonFields::Read(j, "dayNoti1", c.dayNoti1);
    JsonFields::Read(j, "dayNoti2", c.dayNoti2);
    JsonFields::Read(j, "dayNoti3", c.dayNoti3);
    JsonFields::Read(j, "timeReturnResult", c.timeReturnResult);
    JsonFields::Read(j, "timeShowPopupNotifyBot", c.timeShowPopupNotifyBot);
}
