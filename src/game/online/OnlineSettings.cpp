/*
 * Checks remote addresses for https and clears the server settings.
 */
#include "online/OnlineSettings.h"

#include <cctype>

#include "engine/core/Log.h"

bool OnlineSettings::IsHttps(std::string_view address) {
    constexpr std::string_view kScheme = "https://";
    if (address.size() < kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(address[i])) != kScheme[i]) return false;
    return true;
}

// Empty means no address: an unset value gives it silently, a non-https one with a warning that
// names the key but not the address.
std::string OnlineSettings::RemoteAddress(std::string_view key, const std::string& value) {
    if (value.empty()) return {};
    if (IsHttps(value)) return value;
    engine::Log::Warning("OnlineSettings: the address of \"" + std::string(key) +
                         "\" is not https://; nothing is sent to it");
    return {};
}

void OnlineSettings::Reset() {
    logServer.clear();
    gameServer.clear();
    appServer.clear();
    timePage.clear();
    probePage.clear();
    ingestionServer.clear();
    ingestionApiKey.clear();
    abTestServer.clear();
    assetServer.clear();
    socketServer.clear();
    graphServer.clear();
}
