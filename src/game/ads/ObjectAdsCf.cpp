#include "ads/ObjectAdsCf.h"

#include <array>

#include "ads/AdsConfigText.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Utf.h"
#include "sdk/SDKManager.h"

namespace zentrik::sdk {

namespace {

using engine::PlayerPrefs;

constexpr const char* kDefaultFullRw = "-1,2,5,90,90,240";

} // namespace

ObjectAdsCf::ObjectAdsCf(std::string_view code, std::string_view media)
    : countrycode(code), mediaCampain(media.empty() ? "default" : engine::ToLowerInvariant(media)) {}

void ObjectAdsCf::loadFromPlayerPrefs() {
    maskAdsStatus = PlayerPrefs::GetInt("cf_mask_ads_status", 15);
    bnSessionShow = PlayerPrefs::GetInt("cf_bn_sesion_show", 1);
    bnTimeStartShow = PlayerPrefs::GetInt("cf_bn_tstart_show", 0);

    fullTotalOfday = PlayerPrefs::GetInt("cf_fullTotalOfday", 200);
    fullLevelStart = PlayerPrefs::GetInt("cf_fullLevelStart", 15);
    fullSessionStart = PlayerPrefs::GetInt("cf_fullSessionStart", 1);
    fullTimeStart = PlayerPrefs::GetInt("cf_fullTimeStart", 0);
    fullDefaultNumover = PlayerPrefs::GetInt("cf_fulldefaultnumover", 1);
    fullIntervalnumover = PlayerPrefs::GetString("cf_fullNumover", "");
    parserIntervalnumoverShow(fullIntervalnumover, true);
    fullImgDeltatime = PlayerPrefs::GetInt("cf_fullImgDeltatime", 90000);
    fullShowPlaying = PlayerPrefs::GetInt("cf_fullShowPlaying", 0);
    cfFullRw = PlayerPrefs::GetString("cf_fullrw", kDefaultFullRw);
    parserFullRw(cfFullRw);
    fullDeltaLose = PlayerPrefs::GetInt("cf_full_deltalose", 1);
    parserDayActive(PlayerPrefs::GetString("cf_full_dayactive", ""));

    OpenAdShowat = PlayerPrefs::GetInt("cf_open_ad_showat", 1);
    OpenAdIsShowFirstOpen = PlayerPrefs::GetInt("cf_open_ad_show_firstopen", 1);
    OpenAdTimeShowStart = PlayerPrefs::GetInt("cf_open_ad_timestart", 0);
    OpenadLvshow = PlayerPrefs::GetInt("cf_open_ad_level_show", 10000000);
}

void ObjectAdsCf::saveAllConfig() {
    PlayerPrefs::SetInt("cf_mask_ads_status", maskAdsStatus);
    PlayerPrefs::SetInt("cf_open_ad_showat", OpenAdShowat);
    PlayerPrefs::SetInt("cf_open_ad_show_firstopen", OpenAdIsShowFirstOpen);
    PlayerPrefs::SetInt("cf_open_ad_timestart", OpenAdTimeShowStart);
    PlayerPrefs::SetInt("cf_open_ad_level_show", OpenadLvshow);

    PlayerPrefs::SetInt("cf_bn_sesion_show", bnSessionShow);
    PlayerPrefs::SetInt("cf_bn_tstart_show", bnTimeStartShow);

    PlayerPrefs::SetInt("cf_fullTotalOfday", fullTotalOfday);
    PlayerPrefs::SetInt("cf_fullLevelStart", fullLevelStart);
    PlayerPrefs::SetInt("cf_fullSessionStart", fullSessionStart);
    PlayerPrefs::SetInt("cf_fullTimeStart", fullTimeStart);
    PlayerPrefs::SetInt("cf_fulldefaultnumover", fullDefaultNumover);
    PlayerPrefs::SetInt("cf_fullShowPlaying", fullShowPlaying);
    PlayerPrefs::SetString("cf_fullNumover", fullIntervalnumover);
    PlayerPrefs::SetInt("cf_fullImgDeltatime", fullImgDeltatime);
    PlayerPrefs::SetString("cf_fullrw", cfFullRw);
    PlayerPrefs::SetInt("cf_full_deltalose", fullDeltaLose);
    PlayerPrefs::SetString("cf_full_dayactive", dayActiveToString());
}

void ObjectAdsCf::parserIntervalnumoverShow(std::string_view data, bool isFull) {
    std::vector<IntervalLevelShowfull>& list = isFull ? fullListIntervalShow : clListIntervalShow;
    list.clear();
    for (const std::string& piece : SplitText(data, ';', true)) {
        IntervalLevelShowfull entry;
        if (entry.fromStringData(piece) && entry.deltal4Show >= 0) list.push_back(entry);
    }
}

void ObjectAdsCf::parserFullRw(std::string_view data) {
    const std::vector<std::string> parts = SplitText(data, ',', true);
    if (parts.size() <= 5) return;
    const std::array<int*, 6> fields{&fullRwType,      &fullRwNumSession,  &fullRwNumTotal,
                                     &fullRwTimeStart, &fullRwTimeSession, &fullRwDeltatime};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto value = ParseInt(parts[i]);
        if (!value) {
            engine::Log::Info("travok: ObjectAdsCf parserFullStepLevelShow ex=\"" + parts[i] +
                              "\" is not a decimal number");
            return;
        }
        *fields[i] = *value;
    }
}

void ObjectAdsCf::parserDayActive(std::string_view data) {
    fullDayActiveCon.clear();
    const SDKManager* sdk = SDKManager::Instance.get();
    for (const std::string& piece : SplitText(data, ';', false)) {
        if (piece.size() <= 3) continue;
        DayActiveCondition entry;
        entry.fromStringData(piece);
        fullDayActiveCon.push_back(entry);
        if (sdk && entry.dayStart <= sdk->activeDay && sdk->activeDay <= entry.dayEnd)
            fullDayActiveIdx = static_cast<int>(fullDayActiveCon.size()) - 1;
    }
}

const DayActiveCondition* ObjectAdsCf::getDayImpact() const {
    if (fullDayActiveIdx < 0 || fullDayActiveIdx >= static_cast<int>(fullDayActiveCon.size())) return nullptr;
    return &fullDayActiveCon[static_cast<std::size_t>(fullDayActiveIdx)];
}

std::string ObjectAdsCf::dayActiveToString() {
    std::string text;
    for (std::size_t i = 0; i < fullDayActiveCon.size(); ++i) {
        if (i > 0) text += ';';
        text += fullDayActiveCon[i].toString();
    }
    return text;
}

} // namespace zentrik::sdk
