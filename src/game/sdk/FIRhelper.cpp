#include "sdk/FIRhelper.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <variant>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/io/AtomicFile.h"
#include "level_data/cache/DownLoadUtil.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "platform/services/Analytics.h"
#include "platform/services/CustomAnalytics.h"
#include "shop/InappHelper.h"
#include "shop/InappUtil.h"

namespace zentrik::sdk {

namespace {

using platform::services::AnalyticsParameter;
using platform::services::AnalyticsParams;
using platform::services::AnalyticsValue;

// The client's parameter of one map entry: doubles and floats as doubles,
// 32- and 64-bit integers as 64-bit integers, anything else as its text.
AnalyticsParameter::Value ToParameterValue(const AnalyticsValue& value) {
    if (const auto* d = std::get_if<double>(&value)) return *d;
    if (const auto* f = std::get_if<float>(&value)) return static_cast<double>(*f);
    if (const auto* i = std::get_if<std::int32_t>(&value)) return static_cast<std::int64_t>(*i);
    if (const auto* l = std::get_if<std::int64_t>(&value)) return *l;
    return platform::services::ToText(value);
}

std::vector<AnalyticsParameter> ToParameters(const AnalyticsParams& params) {
    std::vector<AnalyticsParameter> out;
    out.reserve(params.size());
    for (const auto& [name, value] : params) out.push_back({name, ToParameterValue(value)});
    return out;
}

} // namespace

void FIRhelper::Awake() {
    if (Instance) return;
    Instance = this;
}

void FIRhelper::logEvent(std::string_view eventName) { logEvent(eventName, AnalyticsParams{}); }

void FIRhelper::logEvent(std::string_view eventName, const AnalyticsParams& params) {
    if (Instance && Instance->statusInitFir == 1) {
        platform::services::Analytics::Current().LogEvent(eventName, ToParameters(params));
        engine::Log::Debug(std::string("travok: fir log event=").append(eventName));
    } else {
        listWaitLog.push_back({std::string(eventName), "", params});
        engine::Log::Debug(std::string("travok: fir memlog=").append(eventName));
    }
    platform::services::CustomAnalytics::Current().CustomEvent(eventName, params);
}

void FIRhelper::checkGroupTier(std::string_view countryCode) {
    const std::string code = engine::ToUpperInvariant(countryCode);
    if (GroupTier1Code.find(code) != std::string::npos)
        IdxTier = 0;
    else if (GroupTier2Code.find(code) != std::string::npos)
        IdxTier = 1;
    else
        IdxTier = 2;

    if (engine::PlayerPrefs::GetInt(kKeyThresholdTroas, 0) < 1) {
        ValueDailyAdRevenew = TroasTier[static_cast<std::size_t>(IdxTier)];
        engine::Log::Info(engine::Format("travok: fir check troas get from group IdxTroasTier={0} countrycode={1}",
                                         IdxTier, code));
    } else {
        engine::Log::Info(engine::Format(
            "travok: fir check troas has va from remote IdxTroasTier={0} countrycode={1}", IdxTier, code));
    }
}

void FIRhelper::getListSkuApp() {
    const std::string link = engine::PlayerPrefs::GetString(kKeyLinkInapp, "");
    if (link.size() < kShortestLinkInapp || link.rfind(kLinkInappDoneMark, 0) == 0) return;
    const std::string url = link.substr(kLinkInappMarkLength);
    const std::string downloaded = DownLoadUtil::pathCache() + "/" + kCatalogueDownloadName;
    DownLoadUtil::downloadText(url, downloaded, [url, downloaded](int state) {
        if (state != 1) {
            engine::Log::Info("travok: fir getListSkuApp download failed " + url);
            return;
        }
        const auto bytes = engine::ReadFile(downloaded, InappHelper::kMaxFileBytes);
        std::error_code ec;
        std::filesystem::remove(downloaded, ec);
        const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
        std::map<std::string, InappCountryOb> all;
        if (!InappUtil::parserDataSkus(text, all) || !all.contains("default")) {
            // The store keeps the catalogue it has.
            engine::Log::Error("travok: fir getListSkuApp the downloaded catalogue is unusable " + url);
            return;
        }
        const std::string folder = engine::Application::persistentDataPath() + "/files/";
        std::filesystem::create_directories(folder, ec);
        const std::string target = engine::Application::persistentDataPath() + InappHelper::kCatalogueFile;
        if (!engine::WriteFileAtomic(target, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})) {
            engine::Log::Error("travok: fir getListSkuApp cannot write " + target);
            return;
        }
        engine::PlayerPrefs::SetString(kKeyLinkInapp, std::string(kLinkInappDoneMark) + url);
    });
}

} // namespace zentrik::sdk
