#pragma once
// Hands the game's own remote settings of one configuration activation to
// their managers, key by key in a fixed order, and then announces that the
// remote data is in. A key whose text is empty is skipped, so its manager
// keeps its value; a setter that fails on its value is logged and the
// remaining keys still apply.
//
// Main thread only.

#include <functional>
#include <map>
#include <string>

namespace zentrik::sdk {

class FIRParserOtherConfig {
public:
    FIRParserOtherConfig() = delete;

    // An activated configuration: each key's value in its text form.
    using ActivatedValues = std::map<std::string, std::string, std::less<>>;

    // Reads the activated configuration of the remote-configuration client.
    static void parserInGameConfig();
    static void parserInGameConfig(const ActivatedValues& values);
};

} // namespace zentrik::sdk
