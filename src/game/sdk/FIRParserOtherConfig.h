#pragma once
// Hands the game's own remote settings of one configuration activation to
// their managers, key by key, and then announces that the remote data is
// in. A key whose text is empty is skipped, so its manager keeps its value.
//
// Main thread only.

#include <functional>
#include <map>
#include <string>

namespace zentrik::sdk {

class FIRParserOtherConfig {
public:
    FIRParserOtherConfig() = delete;

    // The activated configuration: each key's value in its text form.
    using ActivatedValues = std::map<std::string, std::string, std::less<>>;

    static void parserInGameConfig(const ActivatedValues& values);
};

} // namespace zentrik::sdk
