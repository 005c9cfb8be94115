#pragma once
// The popup that opens each booster tutorial. It keeps, as preferences that
// the remote configuration sets, how many boosters a booster tutorial gives
// ("cf_number_booster_add_tutorial", 1 when unset) and the timing table of
// the tutorials' hints ("cf_key_value_booster_tutorial": entries separated by
// ",", each "booster:time to hint:time to cancel:ropes that must remain:most
// ropes left").
//
// Main thread only.

#include <string>
#include <string_view>

#include "engine/core/Component.h"

class UITutorialBoosterPopup : public engine::Component {
    COMPONENT(, UITutorialBoosterPopup)
public:
    static constexpr const char* kKeyNumberBoosterAddTutorial = "cf_number_booster_add_tutorial";
    static constexpr int kDefaultNumberBoosterAddTutorial = 1;
    static constexpr const char* kKeyValueBooster = "cf_key_value_booster_tutorial";
    static constexpr const char* kDefaultValueBooster = "0:-1:5,1:30:15,2:60:45:2.4:10,3:60:45:0:3";

    // Boosters given by each booster tutorial.
    static int NumberBoosterAddTutorial();
    static void NumberBoosterAddTutorial(int value);
    // The hint timing table's text.
    static std::string ValueBooster();
    static void ValueBooster(std::string_view value);
};
