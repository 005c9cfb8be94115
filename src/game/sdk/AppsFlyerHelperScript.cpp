#include "sdk/AppsFlyerHelperScript.h"

#include "sdk/SDKManager.h"

namespace zentrik::sdk {

void AppsFlyerHelperScript::Awake() {
    if (!Instance) Instance = this;
    dicMediaSource = {
        {"gg", "googleadwords_int"}, {"min", "mintegral_int"},       {"apl", "applovin_int"},
        {"fb", "Facebook Ads"},      {"uni", "unityads_int"},        {"cpr", "af_cross_promotion"},
        {"ir", "ironsource_int"},    {"tik1", "bytedanceglobal_int"}, {"ret", "restricted"},
        {"asa", "Apple Search Ads"}, {"mvis", "mobvista_int"},       {"tik2", "tiktokglobal_int"},
        {"tap", "tapjoy_int"},
    };
}

bool AppsFlyerHelperScript::checkSameSource(const std::string& alias) const {
    const SDKManager* sdk = SDKManager::Instance.get();
    if (alias.empty() || !sdk) return false;
    for (const auto& [shortName, source] : dicMediaSource)
        if (shortName == alias) return sdk->mediaSource.ends_with(source);
    return false;
}

} // namespace zentrik::sdk
