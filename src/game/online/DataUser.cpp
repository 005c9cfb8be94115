#include "online/DataUser.h"
#include "engine/device/SystemInfo.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"

#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Guid.h"

namespace {

// Generated names carry a number from 0 up to (not including) this.
constexpr int kUserNameNumberLimit = 10'000'000;

} // namespace

std::string DataUser::getNewUserId() { return engine::Format("{0}_{1}", "android", engine::NewGuid()); }

std::string DataUser::getNewUserName() {
    return engine::Format("User#{0:0000}", engine::Random::Range(0, kUserNameNumberLimit));
}

std::string DataUser::CheckedCountry(const std::string& country) {
    if (!country.empty() && country != zentrik::sdk::GameHelper::CountryDefault) return country;
    zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get();
    std::string deviceCountry = helper ? helper->countryCode() : std::string();
    return deviceCountry.empty() ? std::string(zentrik::sdk::GameHelper::CountryDefault) : deviceCountry;
}

void DataUser::CheckBaseInfor() {
    zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get();
    country = CheckedCountry(country);
    ver_app = kVerApp;
    zentrik::sdk::FIRhelper* analytics = zentrik::sdk::FIRhelper::Instance.get();
    gcm_id = analytics ? analytics->gcm_id : std::string();
    std::string adsId = helper ? helper->AdsIdentify() : std::string();
    device_id = adsId.size() > kMinAdsIdLength ? adsId : engine::SystemInfo::deviceUniqueIdentifier();
}

void DataUser::GenerateBaseInfor() {
    player_uuid = getNewUserId();
    if (name.empty()) name = getNewUserName();
    platform = "ANDROID";
}
