#include "sdk/AppsFlyerHelperScript.h"

#include "engine/core/Log.h"
#include "platform/services/Attribution.h"
#include "sdk/SDKManager.h"

namespace zentrik::sdk {

void AppsFlyerHelperScript::Awake() {
    if (Instance) return;
    Instance = GetComponent<AppsFlyerHelperScript>();
    dicMediaSource = {{"gg", "googleadwords_int"}, {"tik1", "bytedanceglobal_int"}, {"min", "mintegral_int"},
                      {"ret", "restricted"},       {"apl", "applovin_int"},         {"asa", "Apple Search Ads"},
                      {"fb", "Facebook Ads"},      {"mvis", "mobvista_int"},        {"uni", "unityads_int"},
                      {"tik2", "tiktokglobal_int"}, {"cpr", "af_cross_promotion"},  {"tap", "tapjoy_int"},
                      {"ir", "ironsource_int"}};
}

bool AppsFlyerHelperScript::checkSameSource(const std::string& alias) const {
    const SDKManager* sdk = SDKManager::Instance.get();
    if (alias.empty() || !sdk) return false;
    for (const auto& [key, source] : dicMediaSource) {
        if (key != alias) continue;
        const std::string& media = sdk->mediaSource;
        return media.size() >= source.size() && media.compare(media.size() - source.size(), source.size(), source) == 0;
    }
    return false;
}

void AppsFlyerHelperScript::logPurchase(const std::string& sku, const std::string& value, const std::string& currency) {
    engine::Log::Debug("AF logPurchase=" + sku + "-va=" + value);
    platform::services::Attribution::Current().SendEvent(
        "af_purchase", {{"af_content_id", sku}, {"af_currency", currency}, {"af_revenue", value}});
}

} // namespace zentrik::sdk
