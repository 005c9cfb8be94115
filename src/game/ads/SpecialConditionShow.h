#pragma once
// A step-list and gap override that applies while a counter (sessions or
// play time) lies in [startCon, endCon): the interstitial gap when
// deltal4Show is above 1, and the interstitial and rewarded step lists when
// their texts are longer than 3 characters.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace zentrik::sdk {

class SpecialConditionShow {
public:
    int startCon = 0;
    int endCon = 0;
    int deltal4Show = 0;
    std::string stepFull;
    std::string stepGift;

    SpecialConditionShow() = default;
    explicit SpecialConditionShow(const nlohmann::json& data) { fromStringData(data); }

    // Reads "start", "end", "delta", "full" and "gift" where present; a value
    // of the wrong kind stops the reading there, with a log line.
    void fromStringData(const nlohmann::json& data);
    // The entry as one JSON object without spaces; a step text is written
    // only when it is longer than 3 characters.
    std::string toJsonOb() const;
};

} // namespace zentrik::sdk
