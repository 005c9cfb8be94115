#pragma once
// An interstitial override for a range of the player's active days: the gap
// between interstitials (deltaTime, ms, when above 1000; above 99,999,999 no
// interstitial shows) and the show opportunities per interstitial
// (deltaCall, when above 0; above 999,999 none shows).

#include <string>
#include <string_view>

namespace zentrik::sdk {

class DayActiveCondition {
public:
    int dayStart = 0;
    int dayEnd = 0;
    int deltaCall = 0;

    int deltaTime() const { return deltaTime_; }
    void set_deltaTime(int ms) { deltaTime_ = ms; }
    // The gap given in seconds.
    void setDeltaTime(int seconds);
    // Copies the range and both values of other, when given.
    void fromOther(const DayActiveCondition* other);

    // Reads "dayStart,dayEnd,seconds,deltaCall"; a text shorter than 4
    // characters or without exactly four parts changes nothing, and a part
    // that does not read stays 0.
    void fromStringData(std::string_view data);
    // The text form read by fromStringData; "" when dayEnd < 1. A gap of
    // 999 ms or less is cleared to 0 first.
    std::string toString();

private:
    int deltaTime_ = 0;
};

} // namespace zentrik::sdk
